/*
 * Exercises the manager through the booted game: start-up, the stored record, balances, day
 * changes and advertisement levels. Hooks set on seams() note what the game asks to show, and Run
 * moves time on so that boot steps and the autosave, due every second, take place. info() is the
 * live record and StoredRecord() what was last written; the two differ while a reward is in
 * flight. Restart begins from the written text, so tests let an autosave pass before it when a
 * change has to survive.
 */
#include "game/mgr/TQ_Mgr.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <limits>

#include <boost/json.hpp>

#include "battle/camera/TQ_CameraCtr.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/render/text.h"
#include "framework/language/LanguageMgr.h"
#include "framework/manager/GameHost.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/GameFixture.h"
#include "game/guide/TQ_GuideCtr.h"

namespace {

using game_testing::GameTest;
using Lumo::CostType;

class MgrTest : public GameTest {
protected:
    // The stored record as a document.
    boost::json::object StoredRecord() {
        // parse throws on text that is not valid JSON, so a test must have let an autosave happen
        // before it asks for the stored record.
        return boost::json::parse(prefs().GetString(TQ_SaveInfo::kKey)).as_object();
    }
};

TEST_F(MgrTest, FirstStartChoosesTheLanguageByCountryAndKeepsIt) {
    // A country without a language of its own (FR) and no country at all both fall back to 1.
    const std::vector<std::pair<std::optional<std::string>, int>> countries{
        {"KR", 3}, {"TW", 2}, {"US", 1}, {"JP", 4}, {"CN", 0}, {"FR", 1}, {std::nullopt, 1}};
    for (const auto& [country, language] : countries) {
        SCOPED_TRACE(country.value_or("none"));
        // The language is chosen only when there is no record, so each round has to start from an
        // empty store. The country must be set before Restart, which reads it.
        prefs().Store().EraseAll();
        SetCountry(country);
        Restart();
        EXPECT_TRUE(info().IsFirsh);
        EXPECT_EQ(info().LanguageIndex, language);
        EXPECT_EQ(Lumo::LanguageMgr::Index(), language);
    }
    // Setting the index through LanguageMgr also writes it to the record; the run after it lets
    // the autosave store the choice.
    Lumo::LanguageMgr::SetIndex(4);  // chosen on the settings page
    EXPECT_EQ(info().LanguageIndex, 4);
    Run(1.0);

    // KR would choose 3 on a first start, so a remaining 4 shows that the stored choice wins.
    SetCountry("KR");
    Restart();
    EXPECT_EQ(info().LanguageIndex, 4);
    EXPECT_EQ(Lumo::LanguageMgr::Index(), 4);
}

TEST_F(MgrTest, TheBootReportsToTheLoadingPageAndStartsPlayInOrder) {
    std::vector<std::string> calls;
    std::vector<float> progress;
    // The hooks go in before Boot, as the boot itself calls them.
    seams().showLoading = [&](bool show) { calls.push_back(show ? "show loading" : "hide loading"); };
    seams().showLoadingProgress = [&](float fraction) { progress.push_back(fraction); };
    // The task chain starts once the fight has its hero, its first wave and a camera on them.
    seams().showTaskBar = [&] {
        const TQ_LevelCtr& level = mgr().LevelCtr();
        // "fight" is noted only if all three conditions hold at this moment. A step that came too
        // late leaves the entry out, and the comparison of the whole list below fails.
        if (level.Player() && !level.Enemys().empty() && mgr().CameraCtr().SlidingCamera())
            calls.push_back("fight");
        calls.push_back("task bar");
    };
    // Then the mine and hero controllers, the pages, and soon after them the tutorial.
    seams().showMainPages = [&] {
        if (Lumo::PoolMgr::PoolIsCreate("TQ_MineCtr") && Lumo::PoolMgr::PoolIsCreate("TQ_HeroCtr"))
            calls.push_back("mine and hero");
        calls.push_back("pages");
    };
    Boot();
    EXPECT_EQ(audio_.heard, (std::vector<std::string>{"bgm"}));
    Run(0.5);
    EXPECT_TRUE(mgr().GuideCtr().IsStarted());
    EXPECT_EQ(calls, (std::vector<std::string>{"show loading", "fight", "task bar", "mine and hero", "pages",
                                               "hide loading"}));
    // Vectors compare their floats exactly, so each reported fraction must be the same float as
    // the literal.
    EXPECT_EQ(progress, (std::vector<float>{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_TRUE(mgr().BootFinished());
}

TEST_F(MgrTest, ARecordMadeBeforeTheBootStepIsTheOneThatIsPlayed) {
    // LoadInfo runs before any boot step has had a frame. The later step must then notice the
    // existing record and neither replace nor reload it.
    PlaceManagers().LoadInfo();
    info().Gold = "5";
    const TQ_SaveInfo* made = mgr().Info.get();
    Run(2.0);
    EXPECT_TRUE(mgr().BootFinished());
    // Comparing addresses shows that the same object is in play, not a second one with equal
    // contents.
    EXPECT_EQ(mgr().Info.get(), made);
    EXPECT_EQ(info().Gold, "5");
}

TEST_F(MgrTest, TheFrameworkReadsBalancesLanguageAndCoveringPagesFromTheGame) {
    Boot();
    engine::Text& gold = world().CreateNode("Gold").Add<engine::Text>();
    engine::Text& ore = world().CreateNode("Ore").Add<engine::Text>();
    // Registering a label fills it at once with the current balance, before any change is made.
    Lumo::ViewMgr::AddText(CostType::Gold, gold);
    Lumo::ViewMgr::AddText(CostType::Ore, ore);
    EXPECT_EQ(gold.text, "0");
    mgr().ChangeCost(CostType::Gold, true, "12345.9", false);
    mgr().ChangeCost(CostType::Ore, 7, false);
    // Labels shorten large amounts to one decimal: 12345.9 is shown as 12.3k. After the flying
    // 1000 lands, 13345.9 becomes 13.3k.
    EXPECT_EQ(gold.text, "12.3k");
    EXPECT_EQ(ore.text, "7");
    const TQ_Mgr::CreditId flying = mgr().BeginCredit(CostType::Gold, "1000");
    EXPECT_EQ(Lumo::Host().Balance(CostType::Gold), "12345.9");  // the counter takes it on landing
    mgr().LandCredit(flying);
    EXPECT_EQ(gold.text, "13.3k");

    Lumo::LanguageMgr::SetIndex(2);
    EXPECT_EQ(info().LanguageIndex, 2);
    // The call goes in through the host interface and the result is read from TQ_Mgr, which shows
    // that the two are connected.
    Lumo::Host().ChangeOccludedMainWindowCount(1);
    EXPECT_EQ(TQ_Mgr::OccludedMainWindowCount(), 1);
}

TEST_F(MgrTest, ARuleTableThatDoesNotLoadStopsTheBootAndTheRecordIsKept) {
    Boot();
    info().EquipmentInfos[3].Level = 5;
    Run(1.0);
    // Taken after an autosave, so it holds the changed level and would differ from a fresh record
    // written over it.
    const std::string stored = prefs().GetString(TQ_SaveInfo::kKey);

    // A package whose equipment table is broken.
    const std::filesystem::path root =
        std::filesystem::temp_directory_path() / ("drovantil-broken-tables-" + std::to_string(::getpid()));
    // The process id in the folder name keeps test processes that run at the same time out of each
    // other's files.
    std::filesystem::create_directories(root / "zipconfig");
    for (const auto& entry :
         std::filesystem::directory_iterator(std::filesystem::path(CONTENT_DIR) / "zipconfig"))
        std::filesystem::copy_file(entry.path(), root / "zipconfig" / entry.path().filename(),
                                   std::filesystem::copy_options::overwrite_existing);
    // Opening the file this way empties the copy, and the text then breaks off in the middle of an
    // object. The other tables stay whole, so this one alone stops the boot.
    std::ofstream(root / "zipconfig" / "EquipmentConfigData.json") << "[{\"ID\": ";
    engine::Assets broken(root);
    // The new world has to be made after the switch of assets_, or it would still read the intact
    // package.
    assets_ = &broken;
    NewWorld();
    PlaceManagers();
    Run(3.0);
    EXPECT_TRUE(mgr().BootStopped());
    // With no record in memory there is nothing for an autosave to write. The three seconds run
    // above exceed the save interval, so the unchanged text further down is a real result.
    EXPECT_EQ(mgr().Info, nullptr);
    EXPECT_TRUE(world().GetConsole().ErrorCount() > 0);
    EXPECT_EQ(prefs().GetString(TQ_SaveInfo::kKey), stored);
    // The world goes before the folder and before the local assets it was built on, which end with
    // this function.
    world_.reset();
    std::filesystem::remove_all(root);
}

TEST_F(MgrTest, AutosaveWritesEverySecondAndARestartReadsIt) {
    Boot();
    mgr().ChangeCost(CostType::Gold, true, "250", false);
    // The first autosave comes a second after the boot: at 0.75 nothing is written yet, and at
    // 1.25 it has happened.
    Run(0.75);
    EXPECT_FALSE(Stored());
    Run(0.5);
    ASSERT_TRUE(Stored());
    EXPECT_EQ(StoredRecord().at("Gold"), "250");
    mgr().ChangeCost(CostType::Gold, true, "1", false);
    Run(1.0);
    EXPECT_EQ(StoredRecord().at("Gold"), "251");
    Restart();
    EXPECT_EQ(info().Gold, "251");
}

TEST_F(MgrTest, RewardsInFlightAreStoredAndLandOnce) {
    Boot();
    const TQ_Mgr::CreditId gems = mgr().BeginCredit(CostType::Gem, "50");
    mgr().BeginCredit(CostType::Gold, "7");
    EXPECT_EQ(info().Gem, "0");
    Run(1.0);
    // The stored record already counts rewards in flight, while the live one waits for the
    // landing. A stop in between therefore loses nothing.
    EXPECT_EQ(StoredRecord().at("Gem"), "50");
    EXPECT_EQ(info().Gem, "0");  // shown only when the chips land

    EXPECT_TRUE(mgr().LandCredit(gems));
    // A credit can land once. The second call reports false and adds nothing, so both the live and
    // the stored balance stay at 50 and not 100.
    EXPECT_FALSE(mgr().LandCredit(gems));
    EXPECT_EQ(info().Gem, "50");
    Run(1.0);
    EXPECT_EQ(StoredRecord().at("Gem"), "50");
    EXPECT_EQ(StoredRecord().at("Gold"), "7");

    // A stop while the gold still flies: the next start has it.
    Restart();
    // The gold never landed in the earlier session, yet its 7 was part of the stored balance.
    EXPECT_EQ(info().Gold, "7");
    EXPECT_EQ(info().Gem, "50");
}

TEST_F(MgrTest, DailyResetRunsOnceOnTheFirstAutosaveOfANewDay) {
    Boot();
    // The first autosave is due a second after the boot: just before midnight.
    clock_.Set(engine::DateTime::FromParts(2024, 5, 1, 23, 59, 58).AddSeconds(0.25));
    TQ_SaveInfo& record = info();
    record.IsFreeGem = false;
    record.IsHeroFreeAd = true;
    // The refill raises a count to 2 but takes nothing away: 0 and 1 become 2, while 5 stays. The
    // advertisement counts below are simply set to their daily values.
    record.KeyCount = {0, 5, 1, 2};
    record.AdCount = {0, 1, 0, 0};
    record.LookAdCount = {0, 1, 2};
    record.DailyTask["kill_enemy_count"] = 90;
    record.FinishDailyTask[51001001] = true;
    int pageRefreshes = 0;
    seams().refreshAfterDailyReset = [&] { ++pageRefreshes; };

    // The clock starts at 23:59:58.25, so this autosave falls at 23:59:59.25, still on the old
    // day. The next one, a second later, is past midnight and does the reset.
    Run(1.0);
    EXPECT_EQ(pageRefreshes, 0);
    Run(2.0);
    EXPECT_EQ(pageRefreshes, 1);
    EXPECT_TRUE(record.IsFreeGem);
    EXPECT_FALSE(record.IsHeroFreeAd);
    EXPECT_EQ(record.StudyAdCount, 4);
    EXPECT_EQ(record.KeyCount, (std::array<int, 4>{2, 5, 2, 2}));
    EXPECT_EQ(record.AdCount, (std::array<int, 4>{2, 2, 2, 2}));
    EXPECT_EQ(record.LookAdCount, (std::array<int, 3>{3, 3, 3}));
    EXPECT_TRUE(record.DailyTask.empty());
    EXPECT_TRUE(record.FinishDailyTask.empty());

    // Using up the keys again after the reset makes a second one visible: ten further seconds of
    // autosaves on the same day must leave the 0 alone.
    record.KeyCount[0] = 0;
    Run(10.0);
    EXPECT_EQ(pageRefreshes, 1);
    EXPECT_EQ(record.KeyCount[0], 0);
}

TEST_F(MgrTest, DaysAwayAdvanceTheSevenDayEventOnlyWhileItIsOpen) {
    for (bool open : {true, false}) {
        SCOPED_TRACE(open);
        prefs().Store().EraseAll();
        Restart();
        if (open) Open("SevenTask");
        info().DayIndex = 2;
        info().TimeRemaining = 29;
        Run(1.0);
        // The days pass between the last autosave and the restart, so they can be counted only
        // from the time kept in the record.
        clock_.Advance(engine::TimeSpan::FromDays(3));
        Restart();
        Run(1.0);
        // Three days away take an open event from day 2 to 5 and from 29 days left to 26. A closed
        // one goes back to its start, day 1 with 30 left.
        EXPECT_EQ(info().DayIndex, open ? 5 : 1);
        EXPECT_EQ(info().TimeRemaining, open ? 26 : 30);
    }
    // From the 5th of one month to the 5th of the next is a reset of that month's length.
    prefs().Store().EraseAll();
    // The day of the month is the same on both dates, so comparing day numbers alone would see no
    // change. February 2024 has 29 days, which moves the index from 1 to 30.
    clock_.Set(engine::DateTime::FromParts(2024, 2, 5, 9));
    Restart();
    Open("SevenTask");
    Run(1.0);
    clock_.Set(engine::DateTime::FromParts(2024, 3, 5, 9));
    Run(1.0);
    EXPECT_EQ(info().DayIndex, 1 + 29);
}

TEST_F(MgrTest, ClockSetBackResetsNothingAndBreaksNothing) {
    Boot();
    Open("SevenTask");
    clock_.Advance(engine::TimeSpan::FromDays(1));
    Run(1.0);
    ASSERT_EQ(info().DayIndex, 2);
    // This time must not move backwards with the clock. If it did, returning to the real date
    // would count the same days a second time.
    const engine::DateTime lastSeen = info().OnlineTime;
    // An emptied key count serves as a marker, since the next daily reset fills it to 2.
    info().KeyCount[0] = 0;

    clock_.Advance(engine::TimeSpan::FromDays(-3));
    Run(5.0);
    EXPECT_EQ(info().DayIndex, 2);
    EXPECT_EQ(info().TimeRemaining, 29);
    EXPECT_EQ(info().KeyCount[0], 0);
    EXPECT_EQ(info().OnlineTime, lastSeen);

    // The clock is back on the day last seen, which has been counted already; only the day after
    // it may advance the event.
    clock_.Advance(engine::TimeSpan::FromDays(3));
    Run(1.0);
    EXPECT_EQ(info().DayIndex, 2);  // the same day as before the clock went back
    clock_.Advance(engine::TimeSpan::FromDays(1));
    Run(1.0);
    EXPECT_EQ(info().DayIndex, 3);
    EXPECT_EQ(info().KeyCount[0], 2);
}

TEST_F(MgrTest, CurrenciesSpendOnlyWhatTheBalanceCoversAndStopAtTheLimit) {
    Boot();
    constexpr int kMost = std::numeric_limits<int>::max();
    std::vector<std::string>& sounds = audio_.heard;
    // Booting already played the background music, so the list is emptied before sounds are
    // compared.
    sounds.clear();
    info().Gold = "100";
    // A spend is all or nothing: 100.5 against 100 is refused and the balance is not drawn down to
    // 0.
    EXPECT_FALSE(mgr().ChangeCost(CostType::Gold, false, "100.5", true));
    EXPECT_EQ(info().Gold, "100");
    EXPECT_EQ(Toasts(), (std::vector<std::string>{Lumo::LanguageMgr::GetLanguage("NotProp")}));
    EXPECT_EQ(sounds, (std::vector<std::string>{"代币不足"}));
    EXPECT_TRUE(mgr().ChangeCost(CostType::Gold, false, "100", true));
    EXPECT_EQ(info().Gold, "0");
    EXPECT_EQ(sounds.back(), "属性升级按钮");
    // The text form of ChangeCost answers true for a currency it does not handle but changes
    // nothing, so the hoes stay at their starting 100.
    EXPECT_TRUE(mgr().ChangeCost(CostType::Hoe, true, "5", true));  // not a big-number currency
    EXPECT_EQ(info().HoeCount, 100);

    struct Case {
        CostType currency;
        int start, change;
        bool succeeds;
        int after;
    };
    // Gains stop at the largest int instead of wrapping: the limit less 5, plus 10, gives the
    // limit. Spending down to exactly 0 succeeds and one more is refused. The smallest int has no
    // positive counterpart, so code that flips its sign before comparing would overflow. A change
    // of 0 succeeds.
    const std::vector<Case> cases{
        {CostType::HeroSp, kMost - 5, 10, true, kMost},
        {CostType::Ore, kMost, kMost, true, kMost},
        {CostType::ExpCrystal, 3, -3, true, 0},
        {CostType::Hoe, 3, -4, false, 3},
        {CostType::Ore, 5, std::numeric_limits<int>::min(), false, 5},
        {CostType::Hoe, 7, 0, true, 7},
    };
    // Returns a reference, so the loop can both set the starting balance and read the result.
    // Everything not named falls to ExpCrystal, so a new currency in the cases needs its own line
    // here.
    auto balance = [&](CostType currency) -> int& {
        switch (currency) {
            case CostType::HeroSp: return info().HeroSp;
            case CostType::Ore: return info().OreCount;
            case CostType::Hoe: return info().HoeCount;
            default: return info().ExpCrystal;
        }
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.change);
        balance(c.currency) = c.start;
        sounds.clear();
        EXPECT_EQ(mgr().ChangeCost(c.currency, c.change, true), c.succeeds);
        EXPECT_EQ(balance(c.currency), c.after);
        // A spend, whether paid or refused, and a change of 0 make exactly one sound. Gains are
        // left unchecked.
        if (c.change <= 0) {
            EXPECT_EQ(sounds.size(), 1u);
        }
    }
    EXPECT_TRUE(mgr().ChangeCost(CostType::Gem, 5, true));  // not a counted currency
    EXPECT_EQ(info().Gem, "0");
}

TEST_F(MgrTest, OnlyAPaidAdvertisementRaisesTheAdVIPLevelByRunningTotal) {
    Boot();
    StartAds();
    const auto& levels = info().AdVIPInfos.AdVIPTypes;
    ASSERT_EQ(levels[0].Count, 3);
    // An advertisement closed early brings a message but no progress.
    EXPECT_FALSE(WatchAd(false));
    EXPECT_EQ(Toasts().back(), Lumo::LanguageMgr::GetLanguage("Skip ads, lose rewards."));
    EXPECT_EQ(info().AdVIPInfos.Progress, 0);
    EXPECT_TRUE(WatchAd());
    EXPECT_TRUE(WatchAd());
    EXPECT_EQ(info().AdVIPInfos.Level, 0);
    EXPECT_TRUE(WatchAd());
    EXPECT_EQ(info().AdVIPInfos.Level, 1);
    EXPECT_EQ(info().TotalAttack.AdVIPInfo, levels[1].AttrValue);
    EXPECT_EQ(info().TotalHp.AdVIPInfo, levels[1].HpValue);
    while (info().AdVIPInfos.Progress < levels[1].Count - 1) WatchAd();
    // Progress is a running total and does not restart at a new level, so the count in levels[1]
    // includes the first three advertisements. One short of it, the level must still be 1.
    EXPECT_EQ(info().AdVIPInfos.Level, 1);
    WatchAd();
    EXPECT_EQ(info().AdVIPInfos.Level, 2);

    // The list has 11 entries, so 10 is the last level. More progress must neither raise it nor
    // read an entry behind the end.
    info().AdVIPInfos.Level = 10;
    info().AdVIPInfos.Progress = 100000;
    WatchAd();
    EXPECT_EQ(info().AdVIPInfos.Level, 10);
    EXPECT_EQ(info().TotalAttack.AdVIPInfo, levels[10].AttrValue);
}

}  // namespace
