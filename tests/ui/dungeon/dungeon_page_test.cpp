// The dungeons, played by taps: enter with a key, beat the ten lords and take the reward at "Yes";
// run away; a run that ends once however its endings crowd together; a reward kept in the stored
// record while its popup waits; and a run that the dungeon page, opened during it, cannot change.
#include "battle/dungeon/TQ_DungeonTargets.h"
#include "engine/render/text.h"
#include "framework/tool/GameTool.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/dungeon/dungeon_fixture.h"

namespace {

constexpr int kLords = 10;

constexpr int kFeudalLord = 0, kGoldMine = 1, kMagicLamp = 3;

class DungeonPageTest : public dungeon_test::DungeonTest {
protected:
    const ZonesAttPowerConfigData& Zone(int difficulty) {
        return engine::Single<TQ_ReadJsonMgr>().zonesAttPowerConfigDatas.at(difficulty);
    }
    std::string BossReward(int difficulty) { return Zone(difficulty).BossReward.at(1); }
    void Win(int dungeon) {
        for (int round = 0; round < (dungeon == kFeudalLord ? kLords : 1); ++round) {
            KillTargets();
            game.Run(0.1);
        }
        ASSERT_EQ(Level().Run().phase, TQ_DungeonRun::Phase::Won);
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

// The game stops while the reward popup waits for "Yes": the entry has gone, and the stored record
// holds the reward, once.
TEST_F(DungeonPageTest, AWinWaitingForYesIsInTheStoredRecord) {
    struct Case {
        int dungeon;
        bool paysGems;  // else gold
    };
    for (const Case& c : {Case{kFeudalLord, true}, Case{kGoldMine, false}}) {
        SCOPED_TRACE(testing::Message() << "dungeon " << c.dungeon);
        auto balance = [&] { return std::string(c.paysGems ? Save().Gem : Save().Gold); };
        const std::string before = balance();
        const std::string reward = TQ_OtherUI::RewardAmount(static_cast<DungeonType>(c.dungeon), 0);
        Enter(c.dungeon);
        Win(c.dungeon);
        ASSERT_TRUE(Shown("RewardYesBtn"));
        // The time limit's call and the hero's fall after the win end nothing more.
        Level().ChallengeDungeonFail();
        KillHero();
        game.Run(2);
        EXPECT_EQ(Level().Run().phase, TQ_DungeonRun::Phase::Won);
        game.Run(1.5);
        Restart();
        EXPECT_EQ(balance(), Lumo::GameTool::AdditionString(before, reward, 1));
        EXPECT_EQ(Save().KeyCount[c.dungeon], 1);
        EXPECT_FALSE(Level().IsDungeon());
        EXPECT_FALSE(Shown("RewardYesBtn"));
    }
}

// During a gold-mine run the player opens its popup, picks the next difficulty and presses enter:
// nothing starts, and the win pays and unlocks by the difficulty the run was entered at.
TEST_F(DungeonPageTest, ADifficultyPickedDuringARunChangesNeitherItsRewardNorWhatItUnlocks) {
    Save().DungeonIndex[kGoldMine] = 1;
    Save().DungeonLevel[kGoldMine] = 2;
    const std::string gold = Save().Gold;
    Enter(kGoldMine);
    ASSERT_TRUE(Level().IsDungeon());
    OpenDungeon(kGoldMine);
    ASSERT_TRUE(game.Tap("right"));
    EXPECT_EQ(Save().DungeonIndex[kGoldMine], 2);
    ASSERT_TRUE(game.Tap("EntrancesBtn"));
    game.Run(0.5);
    EXPECT_EQ(Level().Run().difficulty, 1) << "no run starts during a run";
    ASSERT_TRUE(game.Tap("OpenClose"));
    game.Run(0.5);
    Win(kGoldMine);
    game.Run(0.6);
    const std::string reward = Zone(1).GoldReward.at(1);
    EXPECT_EQ(PageOf<TQ_OtherUI>().RewardCount->text, Lumo::GameTool::NumFormat(reward));
    EXPECT_EQ(Save().DungeonLevel[kGoldMine], 2) << "a difficulty below the highest unlocks nothing";
    EXPECT_EQ(Save().DungeonIndex[kGoldMine], 2);
    ASSERT_TRUE(game.Tap("RewardYesBtn"));
    game.Run(0.5);
    EXPECT_EQ(std::string(Save().Gold), Lumo::GameTool::AdditionString(gold, reward, 1)) << "in full";
}

// The lamp's popup, opened during a trial, shows the first difficulty for the next trial; the trial
// itself climbs on from where it was.
TEST_F(DungeonPageTest, ALampTrialClimbsOnWhenItsPopupIsOpenedDuringIt) {
    Enter(kMagicLamp);
    for (int passed = 0; passed < 2; ++passed) {
        KillTargets();
        game.Run(0.2);
    }
    ASSERT_EQ(Save().DungeonIndex[kMagicLamp], 2);
    OpenDungeon(kMagicLamp);
    EXPECT_EQ(PageOf<TQ_OtherUI>().Level->text, "1");
    ASSERT_TRUE(game.Tap("OpenClose"));
    game.Run(0.5);
    KillTargets();
    game.Run(0.2);
    EXPECT_EQ(Save().DungeonIndex[kMagicLamp], 3);
    EXPECT_EQ(Level().Run().zone.LampHPPower, Zone(3).LampHPPower);
    std::size_t chests = 0;
    for (int row = 1; row <= 3; ++row) chests += Zone(row).LampReward.size();
    EXPECT_EQ(Level().LampReward.size(), chests) << "each difficulty passed leaves its chests once";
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
