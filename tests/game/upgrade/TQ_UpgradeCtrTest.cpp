/*
 * Checks the three things a player can raise: attributes bought with gold, talents bought with
 * hero points, and research that costs ore and time. Each test sets up the save, calls the
 * controller, and compares both what was gained and what was spent, since a refused call must cost
 * nothing. Research also depends on the clock: its end time is stored at the start, and it
 * completes while the game runs or at the next boot.
 */
#include "game/upgrade/TQ_UpgradeCtr.h"

#include <gtest/gtest.h>

#include "framework/tool/GameTool.h"
#include "game/GameFixture.h"

namespace {

using game_testing::GameTest;
using Lumo::GameTool;

class UpgradeCtrTest : public GameTest {
protected:
    UpgradeCtrTest() { Boot(); }
    TQ_UpgradeCtr& upgrades() { return mgr().UpgradeCtr(); }
    // Gives the tables in writable form, so a test can change a rule in place before using it.
    TQ_ReadJsonMgr& rules() { return world().Single<TQ_ReadJsonMgr>(); }
};

TEST_F(UpgradeCtrTest, LevelsPastTheCostTableGrowByTheLastRate) {
    const int rows = static_cast<int>(rules().goldConsumeConfigDatas.size());
    // 1 followed by 40 zeros: gold is decimal text and may exceed the built-in integers.
    info().Gold = "1" + std::string(40, '0');
    TQ_UpgradeInfo& attack = info().UpgradeInfos[0];
    // The attribute starts at level 1 and pays from row 0, so the cost row is Level - 1.
    EXPECT_EQ(TQ_UpgradeCtr::GetCurrentCost(0), TQ_UpgradeCtr::GetCost(0, 0));
    // The level equals the row count, so the last row, rows - 1, still applies. Growth starts one
    // level later.
    attack.Level = rows;
    const std::string last = TQ_UpgradeCtr::GetCost(0, rows - 1), rate = TQ_UpgradeCtr::GetRate(0, rows - 1);
    ASSERT_EQ(TQ_UpgradeCtr::GetCurrentCost(0), last);

    const std::string valueBefore = attack.Value;
    ASSERT_TRUE(upgrades().Upgrade(0, TQ_UpgradeCtr::GetCurrentCost(0)));
    EXPECT_EQ(attack.Level, rows + 1);
    EXPECT_EQ(attack.Value, GameTool::AdditionString(valueBefore, TQ_UpgradeCtr::GetIncrease(0), 1));
    const std::string once = GameTool::ProductString(last, rate);
    EXPECT_EQ(TQ_UpgradeCtr::GetCurrentCost(0), once);
    ASSERT_TRUE(upgrades().Upgrade(0, TQ_UpgradeCtr::GetCurrentCost(0)));
    // The rate compounds: two levels past the table cost last * rate * rate.
    EXPECT_EQ(TQ_UpgradeCtr::GetCurrentCost(0), GameTool::ProductString(once, rate));
    EXPECT_FALSE(attack.IsMax);

    // Indices outside the attributes, on either side, answer "0" and can't be upgraded.
    EXPECT_EQ(TQ_UpgradeCtr::GetCost(8, 0), "0");
    EXPECT_EQ(TQ_UpgradeCtr::GetIncrease(-1), "0");
    EXPECT_FALSE(upgrades().Upgrade(8, "1"));
}

TEST_F(UpgradeCtrTest, AZeroCostEndsTheAttributeAndNothingMoreIsSpent) {
    info().Gold = "1000000000";
    TQ_UpgradeInfo& crit = info().UpgradeInfos[3];
    crit.Level = 90;  // the cost row of level 91 is "0"
    // This purchase is paid from row 89. The next cost is "0", which marks the end of the
    // attribute, not a free level.
    ASSERT_TRUE(upgrades().Upgrade(3, TQ_UpgradeCtr::GetCurrentCost(3)));
    EXPECT_EQ(crit.Level, 91);
    EXPECT_TRUE(crit.IsMax);
    const std::string gold = info().Gold;
    // The gold would cover a price of 5, so only IsMax can refuse this.
    EXPECT_FALSE(upgrades().Upgrade(3, "5"));
    EXPECT_EQ(info().Gold, gold);
    EXPECT_EQ(crit.Level, 91);

    info().Gold = "3";
    EXPECT_FALSE(upgrades().Upgrade(0, "8"));
    EXPECT_EQ(info().UpgradeInfos[0].Level, 1);
}

TEST_F(UpgradeCtrTest, TalentsRaiseTheirPartAndAResetGivesEverythingBack) {
    TQ_TalentInfo& attack = info().TalentInfos[0];  // "AttackProp:0.02:0.05", 1 point a level
    info().HeroSp = 30;
    std::vector<std::string> values, parts;
    for (int i = 0; i < 3; ++i) {
        ASSERT_TRUE(upgrades().UpgradeTalent(0));
        values.push_back(attack.AttrValue);
        parts.push_back(info().TotalAttack.Talent_Value);
    }
    // The first level gives the third field of the talent text, 0.05, and each later one adds the
    // second field: 0.07, then 0.09.
    EXPECT_EQ(values, (std::vector<std::string>{"0.05", "0.07", "0.09"}));
    EXPECT_EQ(parts, (std::vector<std::string>{"0.05", "0.07", "0.09"}));
    ASSERT_TRUE(upgrades().UpgradeTalent(4));  // "BaseAttackProp:0.02:0.05", 2 points
    EXPECT_EQ(info().TotalAttack.BaseAttackProp, "0.05");
    // Three levels at 1 point and one at 2 make 5 points: 30 - 5 = 25.
    EXPECT_EQ(info().HeroSp, 25);
    EXPECT_EQ(info().ConsumeHeroSp, 5);

    // The level is set by hand to the cap, without paying for it.
    attack.Level = attack.StageCount;
    EXPECT_FALSE(upgrades().UpgradeTalent(0));
    EXPECT_EQ(info().HeroSp, 25);

    upgrades().ResetTalent();
    // The refund is the 5 points recorded as spent, not a sum over levels; the level set by hand
    // would otherwise give back too much.
    EXPECT_EQ(info().HeroSp, 30);
    EXPECT_EQ(info().ConsumeHeroSp, 0);
    EXPECT_EQ(attack.Level, 0);
    // At level 0 the talent holds the value its first level will give, while its part in the
    // totals is 0.
    EXPECT_EQ(attack.AttrValue, "0.05");
    EXPECT_EQ(info().TotalAttack.Talent_Value, "0");
    EXPECT_EQ(info().TotalAttack.BaseAttackProp, "0");

    info().HeroSp = 0;
    EXPECT_FALSE(upgrades().UpgradeTalent(0));
    EXPECT_EQ(attack.Level, 0);
}

TEST_F(UpgradeCtrTest, ResearchThatCannotStartSpendsNothing) {
    info().OreCount = 1000;
    ASSERT_TRUE(upgrades().UpgradeStudy(0));
    const int ore = info().OreCount;
    EXPECT_EQ(ore, 1000 - 10);

    EXPECT_FALSE(upgrades().UpgradeStudy(0));  // one is running
    // Clears the running research by hand, so that each refusal below has its own cause.
    info().StudyIndex = -1;
    info().ResearchInfos.at("15002").IsMax = false;
    EXPECT_FALSE(upgrades().UpgradeStudy(3));  // waits on 15002
    info().ResearchInfos.at("15001").Level = 5;
    info().ResearchInfos.at("15001").IsMax = true;
    EXPECT_FALSE(upgrades().UpgradeStudy(0));   // finished
    EXPECT_FALSE(upgrades().UpgradeStudy(99));  // no such research
    info().OreCount = 5;
    EXPECT_FALSE(upgrades().UpgradeStudy(1));  // costs 11
    EXPECT_EQ(info().OreCount, 5);
    info().OreCount = ore;
    // None of the refused calls took the research slot.
    EXPECT_EQ(info().StudyIndex, -1);

    // Completing or skipping with none running changes nothing.
    const std::string before = info().ToJson();
    upgrades().StudyCompletion();
    upgrades().SkipStudyTime();
    EXPECT_EQ(info().ToJson(), before);
}

TEST_F(UpgradeCtrTest, ResearchRunsOnTheClockAndCompletesOnce) {
    // The speed bonus divides the time: 60 / (1 + 0.5) = 40 minutes. Both values must be set
    // before the start, when the end time is fixed.
    rules().researchConfigDatas[0].TimeCosts[0] = "60";
    info().TotalResearchSpeed.Study_Value[6] = "0.5";
    info().OreCount = 100;
    std::vector<std::string> gemTexts;
    seams().showStudyCountdown = [&](std::string_view gems, std::string_view) {
        gemTexts.emplace_back(gems);
    };
    ASSERT_TRUE(upgrades().UpgradeStudy(0));
    EXPECT_EQ(info().StudyTime, clock_.LocalNow().AddMinutes(40));

    // Stops 5 seconds before the end; so little time left rounds to 0 gems. The 10 seconds run
    // next cross the end.
    Run(40 * 60 - 5);
    EXPECT_EQ(info().StudyIndex, 0);
    EXPECT_FALSE(gemTexts.empty());
    EXPECT_EQ(gemTexts.back(), "0");
    Run(10);
    EXPECT_EQ(info().StudyIndex, -1);
    EXPECT_EQ(info().ResearchInfos.at("15001").Level, 1);
    EXPECT_EQ(info().TotalAttack.Study_Value.at(0), "0.04");
    // The repeating countdown must stop with the research.
    EXPECT_FALSE(mgr().UpgradeCtr().IsInvoking(TQ_UpgradeCtr::kCountDownCall));

    // The second level runs out while the game is closed and completes during the boot.
    rules().researchConfigDatas[0].TimeCosts[1] = "60";
    ASSERT_TRUE(upgrades().UpgradeStudy(0));
    // The research again takes 40 minutes, and one skip cuts 30 of them, leaving 10.
    upgrades().SkipStudyTime();
    EXPECT_EQ(info().StudyTime, clock_.LocalNow().AddMinutes(10));
    Run(1.0);
    // The clock passes the end time with no frame run in between, so the boot has to complete the
    // research.
    clock_.Advance(engine::TimeSpan::FromHours(2));
    Restart();
    EXPECT_EQ(info().StudyIndex, -1);
    EXPECT_EQ(info().ResearchInfos.at("15001").Level, 2);
    // Two levels at 0.04 each.
    EXPECT_EQ(info().TotalAttack.Study_Value.at(0), "0.08");
}

TEST(UpgradeCtrTexts, CountdownShowsTenGemsAMinuteAndTheClock) {
    using engine::TimeSpan;
    // Time is rounded to the nearest minute before the price: 39:20 counts as 39 and costs 390, 20
    // seconds cost nothing, 31 seconds cost 10.
    EXPECT_EQ(TQ_UpgradeCtr::StudyGemCount(TimeSpan::FromSeconds(39 * 60 + 20)), "390");
    EXPECT_EQ(TQ_UpgradeCtr::StudyGemCount(TimeSpan::FromSeconds(20)), "0");
    EXPECT_EQ(TQ_UpgradeCtr::StudyGemCount(TimeSpan::FromSeconds(31)), "10");
    EXPECT_EQ(TQ_UpgradeCtr::StudyingTime(TimeSpan::FromSeconds(39 * 60 + 20)), "00:39:20");
    // Whole days are dropped from the clock text: 26.5 hours show as 02:30:00.
    EXPECT_EQ(TQ_UpgradeCtr::StudyingTime(TimeSpan::FromHours(26.5)), "02:30:00");
}

}  // namespace
