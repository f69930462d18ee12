// Waves, the boss, the two ends of a fight and farming, on the level table that ships.
#include "battle/battle_fixture.h"
#include "battle/enemies/TQ_BossBase.h"

namespace battle::testing {
namespace {

using LevelFlow = BattleTest;

TEST_F(LevelFlow, WavesAdvanceOnTheLastKillOfEachAndPayEveryKill) {
    OpenDailyTasks();
    Start();
    const auto& rows = engine::Single<TQ_ReadJsonMgr>().levelConfigDatas[0];
    int kills = 0;
    for (int wave = 0; wave < 4; ++wave) {
        ASSERT_EQ(Save().Wave, wave);
        // Copied before the kills, because the last one brings in the next wave and changes what
        // Alive() returns.
        std::vector<TQ_EnemyBase*> units = Alive();
        // The ids are separated by semicolons, so two separators mean three units.
        std::size_t expected = std::count(rows[wave].UnitIDs.begin(), rows[wave].UnitIDs.end(), ';') + 1;
        ASSERT_EQ(units.size(), expected);
        // Last first: the order of kills does not matter, only the count.
        for (auto unit = units.rbegin(); unit != units.rend(); ++unit) {
            // Checked before each kill, so the wave must still be unchanged when only one unit is
            // left.
            EXPECT_EQ(Save().Wave, wave);
            (*unit)->Harm((*unit)->Hp(), false);
            (*unit)->Harm("1", false);  // a dead enemy ignores further hits
            ++kills;
        }
        // The last kill has already moved Save().Wave on, yet it is paid from the row of the wave
        // it belonged to.
        EXPECT_EQ(log.gold.back(), rows[wave].Reward);
    }
    EXPECT_EQ(Save().Wave, 4);
    // Row 4, after the four ordinary waves, is the boss alone.
    ASSERT_EQ(Alive().size(), 1u);
    EXPECT_NE(dynamic_cast<TQ_BossBase*>(Alive()[0]), nullptr);
    EXPECT_EQ(log.Count("ShowChallengeBoss"), 1);
    EXPECT_EQ(log.Count("RefreshUI"), 4);
    // One payment for each kill; a second one for the extra hit on a dead enemy would show here.
    EXPECT_EQ(static_cast<int>(log.gold.size()), kills);
    EXPECT_EQ(Save().DailyTask["kill_enemy_count"], kills);
}

TEST_F(LevelFlow, GoldOfAKillIsTheRowRewardTimesTheGoldBonus) {
    // The bonus is added to one, so 0.5 pays 1.5 times the row's reward.
    Save().TotalGoldAddition.Talent_Value = "0.5";
    Start(0, 1);
    // One kill is enough, since gold is paid for each unit and not for the cleared wave.
    Alive()[0]->Harm(Alive()[0]->Hp(), false);
    const auto& row = engine::Single<TQ_ReadJsonMgr>().levelConfigDatas[0][1];
    EXPECT_EQ(log.gold, (std::vector<std::string>{Lumo::GameTool::ProductString(row.Reward, "1.5")}));
}

TEST_F(LevelFlow, BeatingTheBossOpensTheNextLevelAndRecordsItOnce) {
    Start(0, 4);
    // Wounds the hero first, so that full hit points after the win show that winning heals.
    Hero().Harm("30", false);
    TQ_EnemyBase* boss = Alive()[0];
    boss->Harm(boss->Hp(), false);
    EXPECT_EQ(Save().Level, 1);
    EXPECT_EQ(Save().Wave, 0);
    EXPECT_EQ(Save().BossFinish, (std::vector<std::string>{"1000015"}));
    EXPECT_EQ(log.Count("RefreshLocks"), 1);
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp());
    EXPECT_EQ(Alive().size(), 2u) << "wave 0 of the next level";

    // The same boss again: nothing new is recorded and no lock is refreshed.
    Save().Level = 0;
    Level().Rechallenge();
    Alive()[0]->Harm(Alive()[0]->Hp(), false);
    EXPECT_EQ(Save().BossFinish.size(), 1u);
    EXPECT_EQ(log.Count("RefreshLocks"), 1);
}

TEST_F(LevelFlow, AfterTheLastLevelThatLevelRepeats) {
    // Taken from the table's size, so the test still holds when levels are added.
    int last = static_cast<int>(engine::Single<TQ_ReadJsonMgr>().levelConfigDatas.size()) - 1;
    Start(last, 4);
    Alive()[0]->Harm(Alive()[0]->Hp(), false);
    // Moving on would give an index one past the table, so the level stays and only the wave
    // starts over.
    EXPECT_EQ(Save().Level, last);
    EXPECT_EQ(Save().Wave, 0);
    EXPECT_FALSE(Alive().empty());
}

TEST_F(LevelFlow, AHeroDeathEndsTheFightOnceAndSendsTheLevelBackToFarming) {
    Start(0, 4);
    Hero().Harm("1000000", false);
    ASSERT_TRUE(Hero().GetIsDie());
    EXPECT_TRUE(Level().IsFail());
    // The wave is reset at the moment of the loss, before the fade has finished.
    EXPECT_EQ(Save().Wave, 0);
    // The time bar running out as well changes nothing.
    Level().BossFail();
    EXPECT_EQ(log.Count("Tip:Fail"), 1);
    EXPECT_EQ(log.Count("FadeOut"), 1);

    // While the screen fades, a kill does not move the wave and the boss button does nothing.
    Run(0.5);
    TQ_EnemyBase* boss = Alive()[0];
    // The boss outlives the hero, so this kill would win the level if the loss did not already
    // hold.
    boss->Harm(boss->Hp(), false);
    Level().Rechallenge();
    EXPECT_EQ(Save().Level, 0);
    EXPECT_EQ(Save().Wave, 0);
    EXPECT_TRUE(Level().IsFail());

    // With the 0.5 s above this makes 1.6 s, enough for the fade to end and the level to restart.
    Run(1.1);
    // IsBossFail covers the time from the loss to the restart. IsFail is the separate farming
    // flag, which Rechallenge clears.
    EXPECT_FALSE(Level().IsBossFail());
    EXPECT_EQ(log.Count("SetLevelState2"), 1);
    EXPECT_EQ(log.Count("FadeIn"), 1);
    EXPECT_FALSE(Hero().GetIsDie());
    EXPECT_EQ(Hero().Hp(), Hero().MaxHp());
    EXPECT_EQ(Alive().size(), 2u) << "wave 0 again";
    EXPECT_EQ(Save().Level, 0);
    // The boss killed during the fade was not recorded as beaten.
    EXPECT_EQ(Save().BossFinish.size(), 0u);
}

TEST_F(LevelFlow, TheTimeBarRunningOutLosesTheBossFight) {
    Start(0, 4);
    Level().BossFail();  // the HUD's time bar has run out
    EXPECT_FALSE(Hero().GetIsDie());
    EXPECT_TRUE(Level().IsFail());
    // This second cause falls within the same loss, so there is one message and one restart, and
    // the restart revives the hero.
    Hero().Harm("1000000", false);  // and then the hero falls as well
    Run(1.6);
    EXPECT_EQ(log.Count("Tip:Fail"), 1);
    EXPECT_EQ(log.Count("SetLevelState2"), 1);
    EXPECT_FALSE(Hero().GetIsDie());
    EXPECT_EQ(Save().Wave, 0);
    EXPECT_EQ(Alive().size(), 2u);
}

TEST_F(LevelFlow, FarmingRepeatsTheLastWaveUntilTheBossIsChallenged) {
    Start();
    // Losing in an ordinary wave leads to farming just as losing to the boss does.
    Hero().Harm("1000000", false);
    Run(1.6);
    // Taken after the restart, so that only refreshes caused by farming or the challenge are
    // compared.
    int refreshes = log.Count("RefreshUI");
    const auto& rows = engine::Single<TQ_ReadJsonMgr>().levelConfigDatas[0];
    // Four rounds clear waves 0 to 3, and the other two repeat the last one. Save().Wave reads 4
    // meanwhile, though the units and the reward come from row 3.
    for (int round = 0; round < 6; ++round) KillWave();
    EXPECT_EQ(Save().Wave, 4);
    EXPECT_EQ(Alive().size(), 4u) << "the last wave's four units, not the boss";
    for (TQ_EnemyBase* enemy : Alive()) EXPECT_EQ(dynamic_cast<TQ_BossBase*>(enemy), nullptr);
    EXPECT_EQ(log.gold.back(), rows[3].Reward);
    EXPECT_EQ(log.Count("RefreshUI"), refreshes) << "farm waves leave the HUD alone";

    Level().Rechallenge();
    EXPECT_FALSE(Level().IsFail());
    ASSERT_EQ(Alive().size(), 1u);
    EXPECT_NE(dynamic_cast<TQ_BossBase*>(Alive()[0]), nullptr);
    EXPECT_EQ(log.Count("RefreshUI"), refreshes + 1);
    EXPECT_EQ(log.Count("ShowChallengeBoss"), 1);
}

TEST_F(LevelFlow, InterstitialsFollowFightsFromTheLevelShownAsTen) {
    Start(8, 4);
    // The level just fought decides, not the one it opens: index 8 is shown as nine, so this win
    // asks for no ad although the level is now 9.
    KillWave();  // won level index 8: the new level is 9
    Run(1.5);
    EXPECT_EQ(log.Count("Interstitial"), 0);
    // The win reset the wave to 0; this puts the save back at the boss.
    Save().Wave = 4;
    Level().Rechallenge();
    KillWave();  // won level index 9
    Run(1.5);
    EXPECT_EQ(log.Count("Interstitial"), 1);

    Save().Level = 8;
    Level().Rechallenge();
    Hero().Harm("1000000", false);
    // Longer than the fade, so the hero is alive again before the next challenge.
    Run(3);
    EXPECT_EQ(log.Count("Interstitial"), 1) << "a loss at index 8 asks for none";
    Save().Level = 9;
    Level().Rechallenge();
    Hero().Harm("1000000", false);
    Run(3);
    EXPECT_EQ(log.Count("Interstitial"), 2);

    // Not while a page covers the main screen.
    TQ_Mgr::OccludedMainWindowCount() = 1;
    // A loss keeps the level at 9, so the covering page is the only difference from the case
    // before.
    Level().Rechallenge();
    Hero().Harm("1000000", false);
    Run(3);
    EXPECT_EQ(log.Count("Interstitial"), 2);
}

TEST_F(LevelFlow, BackFromADungeonTheSavedWaveResumesWithAFreshTimeBar) {
    Start(0, 4);
    Level().ClearEnemys();
    Level().SetDungeon(true);
    int refreshes = log.Count("RefreshUI");
    // The saved wave is still 4, so the boss comes back, and the HUD refresh restarts its time
    // bar.
    Level().RecoverLevel();
    EXPECT_FALSE(Level().IsDungeon());
    ASSERT_EQ(Alive().size(), 1u);
    EXPECT_NE(dynamic_cast<TQ_BossBase*>(Alive()[0]), nullptr);
    EXPECT_EQ(log.Count("RefreshUI"), refreshes + 1);
    EXPECT_EQ(log.Count("SetModeState0"), 1);
}

TEST_F(LevelFlow, ALossInADungeonLeavesTheLevelAsItWasAndPaysLampChestsOnly) {
    Start(2, 3);
    for (bool withChests : {false, true}) {
        Level().ClearEnemys();
        Level().SetDungeon(true);
        Level().LampReward = withChests ? std::vector<std::string>{"box"} : std::vector<std::string>{};
        Hero().Harm("1000000", false);
        EXPECT_FALSE(Level().IsFail()) << "no farming after a dungeon";
        // A loss in the level itself would have set the wave to 0.
        EXPECT_EQ(Save().Wave, 3);
        Run(1.6);
        EXPECT_FALSE(Level().IsDungeon());
        // The log runs on over both passes: the first, without chests, adds nothing here.
        EXPECT_EQ(log.Count("LampReward"), withChests ? 1 : 0);
        // Still 1 after the second pass, because a loss with chests reports the reward in place of
        // the failure.
        EXPECT_EQ(log.Count("DungeonFailed"), 1);
        EXPECT_EQ(Alive().size(), 4u) << "the level's wave 3 again";
        EXPECT_FALSE(Hero().GetIsDie());
    }
}

}  // namespace
}  // namespace battle::testing
