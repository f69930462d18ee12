// The dungeons, played by taps: enter with a key, beat the ten lords and take the reward at "Yes";
// run away; and a run that ends once however its endings crowd together.
#include "battle/dungeon/TQ_DungeonTargets.h"
#include "framework/tool/GameTool.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/dungeon/dungeon_fixture.h"

namespace {

constexpr int kLords = 10;

class DungeonPageTest : public dungeon_test::DungeonTest {
protected:
    std::string BossReward(int difficulty) {
        return engine::Single<TQ_ReadJsonMgr>().zonesAttPowerConfigDatas.at(difficulty).BossReward.at(1);
    }
};

TEST_F(DungeonPageTest, TenLordsWinTheRewardOfTheDifficultyEnteredPaidOnceAtYes) {
    Save().DungeonLevel[0] = 3;
    Save().DungeonIndex[0] = 2;
    const int keys = Save().KeyCount[0];
    Enter(0);
    ASSERT_TRUE(Level().IsDungeon());
    for (int lord = 0; lord < kLords; ++lord) {
        KillTargets();
        game.Run(0.1);
    }
    EXPECT_EQ(Level().Run().phase, TQ_DungeonRun::Phase::Won);
    EXPECT_EQ(Save().KeyCount[0], keys - 1) << "the entry is spent at the win";
    EXPECT_EQ(Save().DungeonIndex[0], 3);
    const std::string gems = Save().Gem;
    // Meanwhile another dungeon's popup is opened: the win still pays the lord's difficulty 3.
    TQ_OtherUI::Index() = 1;
    game.Run(1);
    ASSERT_TRUE(game.Tap("RewardYesBtn"));
    game.Run(0.5);
    EXPECT_EQ(Save().Gem, Lumo::GameTool::AdditionString(gems, BossReward(2), 1));
    EXPECT_FALSE(Level().IsDungeon());
    EXPECT_FALSE(game.Tap("RewardYesBtn")) << "the popup has closed";
}

TEST_F(DungeonPageTest, RunningAwaySpendsNothingAndEndsTheRunOnce) {
    const int keys = Save().KeyCount[0];
    const int wave = Save().Wave;
    Enter(0);
    ASSERT_TRUE(Level().IsDungeon());
    ASSERT_TRUE(game.Tap("runAwayBtn"));
    game.Run(0.5);
    EXPECT_FALSE(Level().IsDungeon());
    EXPECT_EQ(Save().KeyCount[0], keys);
    EXPECT_EQ(Save().Wave, wave);
    // The time limit's call after the run has ended changes nothing.
    Level().ChallengeDungeonFail();
    EXPECT_FALSE(Level().IsDungeon());
}

TEST_F(DungeonPageTest, TheLossFadeIsNotOvertakenByAWinOrTheRunAwayButton) {
    Enter(0);
    ASSERT_TRUE(Level().IsDungeon());
    Level().Player()->Harm("1000000000", false);
    // The lord dies and the time runs out while the loss fades: neither ends the run again.
    KillTargets();
    Level().ChallengeDungeonFail();
    EXPECT_EQ(Level().Run().phase, TQ_DungeonRun::Phase::Losing);
    EXPECT_FALSE(Level().ChallengeDungeon(DungeonType::GoldMine)) << "no run starts during the fade";
    game.Run(2);
    EXPECT_FALSE(Level().IsDungeon());
    EXPECT_EQ(Save().KeyCount[0], 2) << "a lost run spends nothing";
}

}  // namespace
