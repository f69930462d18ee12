// The seven-day event by taps across midnights: day tabs open as the event reaches them, every task
// and milestone pays once however its button is reached, and the boxes summon what they hold.
#include <map>

#include "engine/core/random.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/daily/daily_fixture.h"
#include "ui/sevenday/TQ_DailyTask_7.h"
#include "ui/sevenday/TQ_DailyTask_7_Item.h"
#include "ui/summon/TQ_SummonResultUI.h"

namespace daily_test {
namespace {

constexpr int kSignTask = 51007001;    // day 1: signed in, claimable at once
constexpr int kKillTask = 51007002;    // day 1: 300 kills
constexpr int kSummonTask = 51007003;  // day 1: 35 equipment summons

// Days passed to these helpers are zero-based tab indexes, while the saved DayIndex runs one
// ahead: it reads 3 when tabs 0 to 2 are open. Page() looks the page up at each call, so a test
// can go on using it after a Restart.
class SevenDayTest : public DailyTest {
protected:
    // 320 kills stand against a goal of 300, so the first day starts with a full task besides the
    // sign-in. The key is the counter's name followed by the zero-based day.
    void Prepare(TQ_SaveInfo& info) override { info.DailyTask_7["kill_enemy_count0"] = 320; }
    TQ_DailyTask_7& Page() { return PageOf<TQ_DailyTask_7>(); }
    void Open() {
        ASSERT_TRUE(game.Tap("DailyTask_7"));
        game.Run(0.6);
    }
    // Searches the rows of every day, skipping empty slots. ADD_FAILURE does not end the test, so
    // an unknown id still has to return a row, and the first one of day 0 serves.
    TQ_DailyTask_7_Item& Row(int id) {
        for (int day = 0; day < TQ_DailyTask_7::kDays; ++day) {
            for (const auto& row : Page().DayRows(day)) {
                if (row && row->Index == id) return *row;
            }
        }
        ADD_FAILURE() << "no row " << id;
        return *Page().DayRows(0).front();
    }
    // The second reward entry is the gem amount, returned as text because GemsPlus adds amounts
    // held as strings. An id missing from the table throws at the first at().
    std::string TaskGems(int id) {
        return std::to_string(engine::Single<TQ_ReadJsonMgr>().taskConfigDatas.at(id).rewards.at(1));
    }
    // The jump only moves the clock; the game needs the 1.2 seconds that follow to notice the new
    // date and refresh.
    void NextDay() {
        game.JumpClock(engine::TimeSpan::FromDays(1));
        game.Run(1.2);
    }
    bool DayOpen(int day) { return Page().DayBtns[static_cast<std::size_t>(day)]->interactable; }
};

TEST_F(SevenDayTest, DayTabsOpenAsTheEventReachesThemAndStayInRangeWhenTheClockGoesBack) {
    Open();
    EXPECT_EQ(Page().ShownDay(), 0);
    EXPECT_TRUE(DayOpen(0));
    EXPECT_FALSE(DayOpen(1));
    EXPECT_TRUE(Page().RedDotDay[0]->ActiveSelf()) << "the sign-in task waits on the first day";
    // The result of the tap is left unchecked on purpose: whether or not the press reaches the
    // locked tab, only the shown day matters.
    TapNode(Page().DayBtns[1]->GetNode());
    EXPECT_EQ(Page().ShownDay(), 0) << "a locked day stays shut";
    for (int day = 1; day < 3; ++day) NextDay();
    EXPECT_EQ(Save().DayIndex, 3);
    for (int day = 0; day < TQ_DailyTask_7::kDays; ++day) {
        EXPECT_EQ(DayOpen(day), day < 3) << day;
        EXPECT_EQ(Page().DayLock[static_cast<std::size_t>(day)]->ActiveSelf(), day >= 3) << day;
        // A dot needs an open day as well as a claimable task, so the locked days show none.
        EXPECT_EQ(Page().RedDotDay[static_cast<std::size_t>(day)]->ActiveSelf(), day < 3)
            << "each open day signs";
    }
    ASSERT_TRUE(TapNode(Page().DayBtns[2]->GetNode()));
    EXPECT_EQ(Page().ShownDay(), 2);

    // Two days forward and five back leave the clock three days before the start of the test.
    game.JumpClock(engine::TimeSpan::FromDays(-5));
    game.Run(1.2);
    EXPECT_EQ(Save().DayIndex, 3) << "the event does not run backwards";
    // The value goes through a save and a restart so that the page meets it while opening, when it
    // picks the tab to show. Used unclamped, it would index far past the last tab.
    Save().DayIndex = 40;  // however far the stored day has run
    TQ_Mgr::Instance().Save();
    Restart();
    Open();
    EXPECT_EQ(Page().ShownDay(), TQ_DailyTask_7::kDays - 1) << "the last day's tab, not one past it";
}

TEST_F(SevenDayTest, ATaskPaysOnceByItsButtonOrByClaimAll) {
    Open();
    TQ_DailyTask_7_Item& sign = Row(kSignTask);
    TQ_DailyTask_7_Item& kills = Row(kKillTask);
    EXPECT_TRUE(sign.ClaimBtn->IsInteractable());
    EXPECT_EQ(kills.ProgressText->text, "320/300");
    EXPECT_FALSE(Row(kSummonTask).ClaimBtn->IsInteractable());
    const std::string before = Gems();
    const engine::Vec2 at = ScreenCentre(sign.ClaimBtn->GetNode());
    // All three presses are queued before the game steps, so they arrive together and no frame
    // passes in which the row could be redrawn as claimed.
    for (int tap = 0; tap < 3; ++tap) {
        game.World().GetInput().Down(0, at);
        game.World().GetInput().Up(0, at);
    }
    game.Step(1.0 / 30);
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, TaskGems(kSignTask)));
    EXPECT_EQ(Save().FinishDailyTask_7_Count, 1);

    // The expected total is worked out from the rows before claiming, since afterwards they no
    // longer tell which were full. The sign-in is already ended and is skipped; it is in the count
    // as 1, so the kills bring it to at least 2.
    std::string due = Gems();
    int claimed = Save().FinishDailyTask_7_Count;
    for (const auto& row : Page().DayRows(0)) {
        if (row->IsEnd() || !row->ClaimBtn->IsInteractable()) continue;
        due = GemsPlus(due, TaskGems(row->Index));
        ++claimed;
    }
    ASSERT_GE(claimed, 2) << "the kills are among the full tasks";
    ASSERT_TRUE(game.Tap("TQ_DailyTask_7/Popup/ClaimAll"));
    game.Run(kFlight);
    EXPECT_EQ(Gems(), due) << "claim all pays every full task of the day";
    EXPECT_EQ(Save().FinishDailyTask_7_Count, claimed);
    EXPECT_TRUE(kills.IsEnd());
    EXPECT_FALSE(Page().ClaimAll->IsInteractable());
    EXPECT_FALSE(Page().RedDotDay[0]->ActiveSelf());
    // ClaimDel is called directly, so the state of the button cannot be what stops this second
    // payment.
    kills.ClaimDel();
    sign.ClaimBtn->Click();
    game.Run(kFlight);
    EXPECT_EQ(Save().FinishDailyTask_7_Count, claimed) << "claimed tasks pay nothing more";
    // A higher sibling index is further down the list. The kill task has the lower id, so only its
    // being claimed can place it below the unclaimed summon task.
    EXPECT_GT(kills.GetNode().SiblingIndex(), Row(kSummonTask).GetNode().SiblingIndex())
        << "claimed rows sink";
}

TEST_F(SevenDayTest, TheMilestoneBarAndItsPrizesPayOnce) {
    // One task short of the full 70, and set before the page opens so that it draws from this
    // value. The bar then stands at 69/70 - 0.05, about 0.936, and the last milestone stays
    // locked.
    Save().FinishDailyTask_7_Count = 69;
    Open();
    EXPECT_FLOAT_EQ(Page().Progress->fillAmount, 69.0f / 70 - 0.05f);
    for (int i = 0; i < 7; ++i) {
        EXPECT_EQ(Page().AwardBtns[static_cast<std::size_t>(i)]->IsInteractable(), i < 6)
            << "milestone " << i;
    }
    EXPECT_TRUE(Page().AwardBtns[6]->GetNode().FindDeep("Lock")->ActiveSelf());
    const std::string before = Gems();
    ASSERT_TRUE(TapNode(Page().AwardBtns[0]->GetNode()));
    TapNode(Page().AwardBtns[0]->GetNode());
    // Raises the click event itself, without a press that has to land on the button.
    Page().AwardBtns[0]->onClick.Invoke();
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, engine::Single<TQ_ReadJsonMgr>().sevenTaskConfigDatas[0].count));
    EXPECT_TRUE(Save().AwardDailyTask_7[0]);
    EXPECT_TRUE(Page().AwardBtns[0]->GetNode().FindDeep("Finish")->ActiveSelf());

    const int equip = Save().SummonEquipCount, skill = Save().SummonSkillCount, pet = Save().SummonPetCount;
    // This milestone is a box. Its counters are compared straight after the tap, with the reveal
    // still up, so the summons must be recorded when the box opens and not when the reveal closes.
    ASSERT_TRUE(TapNode(Page().AwardBtns[2]->GetNode()));
    EXPECT_EQ(Save().SummonEquipCount, equip + 15);
    EXPECT_EQ(Save().SummonSkillCount, skill + 10);
    EXPECT_EQ(Save().SummonPetCount, pet + 10);
    TQ_SummonResultUI& reveal = PageOf<TQ_SummonResultUI>();
    EXPECT_TRUE(reveal.IsShown()) << "the box's prizes are revealed";
    EXPECT_FALSE(reveal.IsShowSummonBtn) << "and offer no summon after them";
    Page().AwardBtns[2]->onClick.Invoke();
    EXPECT_EQ(Save().SummonEquipCount, equip + 15) << "a box opens once";

    // The count changes behind the open page, so ChangeUI has to redraw it. At 70 the bar is
    // exactly full, without the 0.05 taken off at 69.
    Save().FinishDailyTask_7_Count = 70;
    Page().ChangeUI();
    EXPECT_FLOAT_EQ(Page().Progress->fillAmount, 1);
}

// A player who keeps up with the event: every day's tab opens at its midnight and pays all ten tasks by
// claim all, and the seven milestones then pay their gems and open their three boxes.
class SevenDaysThroughTest : public SevenDayTest {
protected:
    // Replaces the base preparation, whose kill counter is among those filled here.
    void Prepare(TQ_SaveInfo& info) override {
        const char* counted[] = {"kill_enemy_count",
                                 "watch_ad_count",
                                 "earn_placement_rewards",
                                 "open_fly_box",
                                 "receive_blessings",
                                 "destroy_mine_lattice",
                                 "complete_research",
                                 "strengthen_slm_level",
                                 "all_summon1",
                                 "all_summon2",
                                 "all_summon3",
                                 "use_designated_itemId1",
                                 "use_designated_itemId2",
                                 "use_designated_itemId3"};
        for (int day = 0; day < TQ_DailyTask_7::kDays; ++day) {
            // The day is appended to the name, so "all_summon1" on day 0 becomes "all_summon10".
            // Each day has its own counters, and 9999 is meant to exceed every goal.
            for (const char* counter : counted) info.DailyTask_7[counter + std::to_string(day)] = 9999;
        }
        // Seven bosses, from 1000205 to 1000505 in steps of 50.
        for (int boss = 1000205; boss <= 1000505; boss += 50) info.BossFinish.push_back(std::to_string(boss));
        for (TQ_UpgradeInfo& row : info.UpgradeInfos) row.Level = std::max(row.Level, 100);
        info.DungeonLevel = {5, 5, 5, 0};
    }
    // Hurries the reveal of a box with a tap and closes it by its button.
    void CloseReveal() {
        game.Run(0.6);
        // A short reveal may be over by now, and then there is nothing to skip.
        if (PageOf<TQ_SummonResultUI>().IsRevealing()) {
            ASSERT_TRUE(game.Tap("TQ_SummonResultUI/SkipCatcher"));
        }
        game.Run(0.3);
        ASSERT_TRUE(game.Tap("TQ_SummonResultUI/Close"));
        game.Run(0.6);
        ASSERT_FALSE(Shown("TQ_SummonResultUI"));
    }
};

TEST_F(SevenDaysThroughTest, SevenDaysOfTasksAndEveryMilestonePayOnce) {
    Open();
    std::string due = Gems();
    for (int day = 0; day < TQ_DailyTask_7::kDays; ++day) {
        if (day > 0) NextDay();
        ASSERT_TRUE(DayOpen(day)) << "day " << day + 1;
        ASSERT_TRUE(TapNode(Page().DayBtns[static_cast<std::size_t>(day)]->GetNode()));
        ASSERT_EQ(Page().ShownDay(), day);
        // Ten consecutive ids belong to each day: day 0 has 51007001 to 51007010, day 6 has
        // 51007061 to 51007070. The tab is chosen first because claim all pays the day on show.
        for (int p = day * 10 + 1; p <= day * 10 + 10; ++p) due = GemsPlus(due, TaskGems(51007000 + p));
        ASSERT_TRUE(game.Tap("TQ_DailyTask_7/Popup/ClaimAll")) << "day " << day + 1;
        game.Run(kFlight);
        EXPECT_EQ(Save().FinishDailyTask_7_Count, (day + 1) * 10) << "day " << day + 1;
        EXPECT_EQ(Gems(), due) << "day " << day + 1;
        EXPECT_FALSE(Page().RedDotDay[static_cast<std::size_t>(day)]->ActiveSelf());
    }
    EXPECT_FLOAT_EQ(Page().Progress->fillAmount, 1);

    const auto& milestones = engine::Single<TQ_ReadJsonMgr>().sevenTaskConfigDatas;
    ASSERT_EQ(milestones.size(), 7u);
    for (std::size_t i = 0; i < milestones.size(); ++i) {
        const auto& button = Page().AwardBtns[i];
        ASSERT_TRUE(button->IsInteractable()) << "milestone " << i;
        const int equip = Save().SummonEquipCount, skill = Save().SummonSkillCount,
                  partner = Save().SummonPetCount, chips = Chips();
        QuickTaps(button->GetNode());
        // Each summoned item adds one chip, so the growth in chips counts what was really handed
        // out, independently of the summon counters.
        const int drawn = Chips() - chips;
        if (milestones[i].isBox == 0) {
            game.Run(kFlight);
            // Only gem milestones raise the running total; boxes leave it as it was, so it stays
            // valid for the next gem milestone.
            due = GemsPlus(due, milestones[i].count);
            EXPECT_EQ(Gems(), due) << "milestone " << i;
            EXPECT_EQ(drawn, 0);
        } else if (milestones[i].itemId == "12000110") {
            EXPECT_EQ(Save().SummonEquipCount - equip, 15);
            EXPECT_EQ(Save().SummonSkillCount - skill, 10);
            EXPECT_EQ(Save().SummonPetCount - partner, 10);
            EXPECT_EQ(drawn, 35) << "one box, however quickly tapped";
        } else if (milestones[i].itemId == "12000111") {
            const int e = Save().SummonEquipCount - equip, k = Save().SummonSkillCount - skill,
                      a = Save().SummonPetCount - partner;
            EXPECT_TRUE(e >= 1 && e <= 105 && k >= 1 && k <= std::max(1, 104 - e) && a >= 1 &&
                        a <= std::max(1, 104 - k))
                << e << " " << k << " " << a;
            EXPECT_EQ(drawn, e + k + a);
        } else {
            // Any other box must be this one; an unknown item id fails here.
            EXPECT_EQ(milestones[i].itemId, "12000112");
            EXPECT_EQ(drawn, 150) << "fifty of the rarest of each kind";
        }
        // Only a box opens a reveal, and it must be gone before the next milestone is tapped.
        if (milestones[i].isBox != 0) {
            EXPECT_FALSE(PageOf<TQ_SummonResultUI>().IsShowSummonBtn);
            CloseReveal();
        }
        EXPECT_TRUE(Save().AwardDailyTask_7[i]);
        EXPECT_TRUE(button->GetNode().FindDeep("Finish")->ActiveSelf());
        EXPECT_FALSE(button->IsInteractable());
    }
    EXPECT_FALSE(Shown("RedDotDailyTask_7")) << "nothing left to claim";
    TQ_Mgr::Instance().Save();
    Restart();
    EXPECT_EQ(Save().FinishDailyTask_7_Count, 70);
}

// The mixed box: each count's bound uses the count before it, and a range with no integer gives 1.
TEST_F(SevenDayTest, EachCountOfTheMixedBoxStaysWithinTheBoundOfTheCountBeforeIt) {
    // Maps each first count to how often it came up, so its size is the number of distinct values.
    std::map<int, int> firsts;
    for (int draw = 0; draw < 20000; ++draw) {
        const auto [equip, skill, partner] = TQ_DailyTask_7::MixedBoxCounts();
        ASSERT_GE(equip, 1);
        ASSERT_LE(equip, 105);
        ASSERT_GE(skill, 1);
        // With 100 equipment the skills are at most 4; with 105 the bound would be -1 and is
        // raised to 1. The partner bound looks at the skills alone, so 105, 1 and 103 is a valid
        // draw of 209 in all.
        ASSERT_LE(skill, std::max(1, 104 - equip));
        ASSERT_GE(partner, 1);
        ASSERT_LE(partner, std::max(1, 104 - skill));
        ++firsts[equip];
    }
    // An even draw would give each value about 190 times in 20000, so a missing one points to the
    // range and not to chance.
    EXPECT_EQ(firsts.size(), 105u) << "every first count from 1 to 105 comes up";
}

}  // namespace
}  // namespace daily_test
