// The gold mine, the goblin village and the lamp trial played by taps: entered with a key or an
// advertisement, won, run away from, timed out and lost; the level the hero left is the level it
// comes back to.
#include <algorithm>

#include "battle/dungeon/TQ_MagicLampTrialBase.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "game/save/TableText.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "platform/local/house_ad_card.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/dungeon/TQ_RewardItem.h"
#include "ui/dungeon/dungeon_fixture.h"
#include "ui/upgrade/TQ_UpgradeItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace {

constexpr int kFeudalLord = 0;
constexpr int kGoldMine = 1;
constexpr int kGoblinVillage = 2;
constexpr int kMagicLamp = 3;
constexpr int kGoblinRounds = 5;
constexpr int kLampLevelsPassed = 3;
constexpr double kLossFade = 2;  // seconds: the loss fades out before the run is left

class DungeonRunsTest : public dungeon_test::DungeonTest {
protected:
    struct LevelAsLeft {
        int level, wave;
    };
    LevelAsLeft Left() { return {Save().Level, Save().Wave}; }
    void ExpectBackAt(const LevelAsLeft& left) {
        EXPECT_FALSE(Level().IsDungeon());
        EXPECT_EQ(Save().Level, left.level);
        EXPECT_EQ(Save().Wave, left.wave);
        EXPECT_TRUE(Shown("TQ_TaskUI")) << "the task bar is back";
    }
    const ZonesAttPowerConfigData& Zone(int difficulty) {
        return engine::Single<TQ_ReadJsonMgr>().zonesAttPowerConfigDatas.at(difficulty);
    }
    double TimeLimit(int dungeon) {
        return engine::Single<TQ_ReadJsonMgr>().dungeonConfigDatas.at(dungeon).front().LastTime;
    }
    std::string TextOf(std::string_view name) {
        engine::Node* node = game.Find(name);
        const engine::Text* label = node ? node->Get<engine::Text>() : nullptr;
        return label ? label->GetText() : std::string();
    }
    // The hero is healed after every blow, so that the clock and nothing else ends the run.
    void OutlastTheClock(int dungeon) {
        constexpr double kHealEvery = 0.05;  // seconds
        for (double time = 0; time <= TimeLimit(dungeon) + 1; time += kHealEvery) {
            if (TQ_PlayerBase* hero = Level().Player()) hero->AddHp(hero->MaxHp());
            game.Run(kHealEvery);
        }
    }
    // The counts on the cells of the chest popup, in their order.
    std::vector<int> ChestCells() {
        std::vector<int> counts;
        for (engine::Node* cell : PageOf<TQ_OtherUI>().Content->Children()) {
            const auto* item = cell->Get<TQ_RewardItem>();
            if (item && cell->ActiveSelf()) counts.push_back(table_text::ToInt(item->Count->text));
        }
        return counts;
    }
    TQ_MagicLampTrialBase& Lamp() {
        auto* lamp = dynamic_cast<TQ_MagicLampTrialBase*>(Level().Enemys().at(0).Get());
        EXPECT_NE(lamp, nullptr);
        return *lamp;
    }
    void CloseDungeonPage() {
        if (Shown("OpenClose")) {
            EXPECT_TRUE(game.Tap("OpenClose"));
        }
        if (Shown("OtherClose")) {
            EXPECT_TRUE(game.Tap("OtherClose"));
        }
        game.Run(0.6);
    }
};

TEST_F(DungeonRunsTest, TheGoldMineWonPaysItsGoldAtYesAndTheLevelResumes) {
    Save().DungeonIndex[kGoldMine] = 1;
    Save().DungeonLevel[kGoldMine] = 1;
    const LevelAsLeft left = Left();
    const std::string gold = Save().Gold;
    Enter(kGoldMine);
    ASSERT_TRUE(Level().IsDungeon());
    EXPECT_TRUE(Shown("TQ_DungeonUI"));
    KillTargets();
    game.Run(1);
    EXPECT_EQ(Save().KeyCount[kGoldMine], 1) << "the entry is spent at the win";
    EXPECT_EQ(std::string(Save().Gold), gold) << "the gold is paid at Yes";
    ASSERT_TRUE(game.Tap("RewardYesBtn"));
    game.Run(0.5);
    EXPECT_EQ(std::string(Save().Gold), Lumo::GameTool::AdditionString(gold, Zone(1).GoldReward.at(1), 1));
    ExpectBackAt(left);
}

TEST_F(DungeonRunsTest, FiveGoblinRoundsWithTheirHousePayCrystals) {
    const LevelAsLeft left = Left();
    const int crystals = Save().ExpCrystal;
    Enter(kGoblinVillage);
    ASSERT_TRUE(Level().IsDungeon());
    for (int round = 0; round < kGoblinRounds; ++round) {
        ASSERT_EQ(Level().Run().phase, TQ_DungeonRun::Phase::Fighting) << "round " << round;
        KillTargets();
        game.Run(0.2);
    }
    EXPECT_EQ(Level().Run().phase, TQ_DungeonRun::Phase::Won);
    EXPECT_EQ(Save().ExpCrystal, crystals + table_text::ToInt(Zone(0).VillageReward.at(1)));
    ASSERT_TRUE(game.Tap("RewardYesBtn"));
    game.Run(0.5);
    EXPECT_EQ(Save().KeyCount[kGoblinVillage], 1);
    ExpectBackAt(left);
}

// Three levels passed, then the hero falls: the chests collected are opened and paid, hoes for the
// plain ones and chips for the rest, and the key goes.
TEST_F(DungeonRunsTest, TheLampTrialPaysItsChestsWhenTheHeroFalls) {
    const LevelAsLeft left = Left();
    const int hoes = Save().HoeCount;
    Enter(kMagicLamp);
    ASSERT_TRUE(Level().IsDungeon());
    EXPECT_EQ(Level().Run().difficulty, 0) << "every trial starts at the first difficulty";
    for (int passed = 0; passed < kLampLevelsPassed; ++passed) {
        KillTargets();
        game.Run(0.2);
    }
    EXPECT_EQ(Save().DungeonIndex[kMagicLamp], kLampLevelsPassed);
    const std::size_t chests = Level().LampReward.size();
    ASSERT_GT(chests, 0u);
    EXPECT_EQ(Save().LampRewardCount, static_cast<int>(chests));
    const int chips = Chips();
    KillHero();
    game.Run(kLossFade);
    ASSERT_TRUE(Shown("Reward2YesBtn"));
    EXPECT_EQ(TextOf("Chest2Count"), std::to_string(chests));
    EXPECT_EQ(Save().KeyCount[kMagicLamp], 1);
    // The first cell counts the hoes of the plain chests, the others the chips of the item chests,
    // one a chest, already in the record.
    const std::vector<int> cells = ChestCells();
    ASSERT_GE(cells.size(), 2u);
    EXPECT_EQ(cells.front(), Save().HoeCount - hoes);
    int shown = 0;
    for (std::size_t i = 1; i < cells.size(); ++i) shown += cells[i];
    const auto plain = std::count(Level().LampReward.begin(), Level().LampReward.end(),
                                  std::string(TQ_OtherUI::kPlainChest));
    EXPECT_GT(plain, 0) << "the trial passed a stage with a plain chest";
    EXPECT_GE(cells.front(), 3 * plain) << "three or four hoes a plain chest";
    EXPECT_EQ(shown, static_cast<int>(chests - plain));
    EXPECT_EQ(Chips(), chips + shown);
    // A stop before "Yes" keeps them, and spends the entry once.
    game.Run(1.5);
    Restart();
    EXPECT_EQ(Chips(), chips + shown);
    EXPECT_EQ(Save().KeyCount[kMagicLamp], 1);
    ExpectBackAt(left);
}

// A hit beyond the lamp's hit points passes a difficulty and the rest falls on the next one; the
// whole hit counts once towards the trial's damage and its best record.
TEST_F(DungeonRunsTest, AHitBeyondTheLampsHitPointsCarriesOverToTheNextDifficulty) {
    for (const char* beyond : {"50", "0"}) {
        SCOPED_TRACE(testing::Message() << "beyond " << beyond);
        Save().MagicLampTrial_HighestRecord = "0";
        Enter(kMagicLamp);
        ASSERT_TRUE(Level().IsDungeon());
        TQ_MagicLampTrialBase& lamp = Lamp();
        const std::string hit = Lumo::GameTool::AdditionString(lamp.Hp(), beyond, 1);
        lamp.Harm(hit, false);
        EXPECT_EQ(Save().DungeonIndex[kMagicLamp], 1);
        EXPECT_EQ(lamp.TotalDamage(), hit);
        EXPECT_EQ(std::string(Save().MagicLampTrial_HighestRecord), hit);
        EXPECT_EQ(lamp.Hp(), Lumo::GameTool::AdditionString(lamp.MaxHp(), beyond, 0));
        EXPECT_FALSE(lamp.GetIsDie());
        ASSERT_TRUE(game.Tap("runAwayBtn"));
        game.Run(kLossFade);
        CloseDungeonPage();
    }
}

// A hero with 250 hit-point levels bought outlasts the lamp's clock: the trial ends at its time limit
// with the hero standing, and the chests it collected are not paid. Hit points come from the value
// that each level bought adds to; the level itself is only a count.
TEST_F(DungeonRunsTest, TheLampTrialRunsOutOfTimeWithAHeroThatOutlastsIt) {
    constexpr int kHpRow = 1, kHpLevels = 250;
    Save().Gold = "100000000000";
    TQ_UpgradeItem& row = *PageOf<TQ_UpgradeUI>().GetUpgradeItem(kHpRow);
    const engine::Vec2 finger = ScreenCentre(row.UpgradeBtn->GetNode());
    game.World().GetInput().Down(0, finger);
    ASSERT_TRUE(game.RunUntil([&] { return Save().UpgradeInfos[kHpRow].Level >= kHpLevels; }, 30));
    Release(finger);
    game.Run(0.5);
    const LevelAsLeft left = Left();
    const int hoes = Save().HoeCount;
    const int chips = Chips();
    Enter(kMagicLamp);
    ASSERT_TRUE(Level().IsDungeon());
    const engine::DateTime entered = game.Clock().LocalNow();
    ASSERT_TRUE(game.RunUntil([&] { return !Level().IsDungeon(); }, TimeLimit(kMagicLamp) + 2));
    EXPECT_NEAR((game.Clock().LocalNow() - entered).TotalSeconds(), TimeLimit(kMagicLamp), 1.5);
    EXPECT_GT(Save().LampRewardCount, 0) << "chests were collected on the way";
    ExpectBackAt(left);
    EXPECT_FALSE(Shown("Reward2YesBtn"));
    EXPECT_EQ(Save().KeyCount[kMagicLamp], 2);
    EXPECT_EQ(Save().HoeCount, hoes);
    EXPECT_EQ(Chips(), chips);
    EXPECT_EQ(PageOf<TQ_OtherUI>().Level->text, "1") << "its popup opens again at the first difficulty";
}

// Running away, the clock running out and the hero's death end a run with nothing paid or spent;
// a lamp trial run away from with chests in hand pays none of them.
TEST_F(DungeonRunsTest, EveryOtherEndingPaysAndSpendsNothing) {
    enum class Ending { RunAway, Time, Death };
    struct Case {
        int dungeon;
        Ending ending;
    };
    const Case cases[] = {
        {kFeudalLord, Ending::Time},    {kFeudalLord, Ending::Death},    {kGoldMine, Ending::RunAway},
        {kGoldMine, Ending::Time},      {kGoldMine, Ending::Death},      {kGoblinVillage, Ending::RunAway},
        {kGoblinVillage, Ending::Time}, {kGoblinVillage, Ending::Death}, {kMagicLamp, Ending::RunAway},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << "dungeon " << c.dungeon << " ending " << static_cast<int>(c.ending));
        const LevelAsLeft left = Left();
        const int crystals = Save().ExpCrystal;
        const int hoes = Save().HoeCount;
        const int keys = Save().KeyCount[c.dungeon];
        Enter(c.dungeon);
        ASSERT_TRUE(Level().IsDungeon());
        if (c.dungeon == kMagicLamp) KillTargets();  // a chest or more in hand
        switch (c.ending) {
            case Ending::RunAway: ASSERT_TRUE(game.Tap("runAwayBtn")); break;
            case Ending::Time: OutlastTheClock(c.dungeon); break;
            case Ending::Death:
                KillHero();
                game.Run(kLossFade);
                break;
        }
        ExpectBackAt(left);
        EXPECT_FALSE(Shown("RewardYesBtn")) << "no reward";
        EXPECT_EQ(Save().KeyCount[c.dungeon], keys);
        EXPECT_EQ(Save().ExpCrystal, crystals);
        EXPECT_EQ(Save().HoeCount, hoes);
        game.Run(kLossFade);
        EXPECT_FALSE(Shown("Reward2YesBtn"));
        // The dungeon's popup opens again over the page; it is closed before the next case.
        CloseDungeonPage();
    }
}

// With no key left an entry is an advertisement: watched to its end it starts the run and spends one
// of the day's advertisements at the win; skipped, nothing starts and nothing is spent.
TEST_F(DungeonRunsTest, AnAdvertisementEntersWhenWatchedAndNotWhenSkipped) {
    for (int dungeon : {kFeudalLord, kGoldMine, kGoblinVillage, kMagicLamp}) {
        SCOPED_TRACE(testing::Message() << "dungeon " << dungeon);
        Save().KeyCount[dungeon] = 0;
        OpenDungeon(dungeon);
        ASSERT_TRUE(game.Tap("EntrancesBtn"));
        WatchAd(1);
        EXPECT_FALSE(Level().IsDungeon()) << "a skipped advertisement enters nothing";
        EXPECT_EQ(Save().AdCount[dungeon], 2);
        ASSERT_TRUE(game.Tap("EntrancesBtn"));
        WatchAd(platform::HouseAdCard::kRewardSeconds + 0.2);
        ASSERT_TRUE(Level().IsDungeon());
        ASSERT_TRUE(game.Tap("runAwayBtn"));
        game.Run(kLossFade);
        EXPECT_FALSE(Level().IsDungeon());
        EXPECT_EQ(Save().AdCount[dungeon], 2) << "a run left unwon spends nothing";
        CloseDungeonPage();
    }
    // A watched entry won spends an advertisement.
    OpenDungeon(kGoldMine);
    ASSERT_TRUE(game.Tap("EntrancesBtn"));
    WatchAd(platform::HouseAdCard::kRewardSeconds + 0.2);
    ASSERT_TRUE(Level().IsDungeon());
    KillTargets();
    game.Run(1);
    EXPECT_EQ(Save().AdCount[kGoldMine], 1);
    ASSERT_TRUE(game.Tap("RewardYesBtn"));
}

}  // namespace
