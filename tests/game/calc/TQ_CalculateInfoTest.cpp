/*
 * Checks how the calculators combine a save record's attributes into damage, health, attack speed,
 * combat power, chances and pickaxe figures. The first test reads a new game through the calls
 * without a record; the others edit the fixture's record and pass it in. Edits pile up within a
 * test, so later expectations rest on earlier lines. Numbers kept as text are compared as exact
 * strings.
 */
#include "game/calc/TQ_CalculateInfo.h"

#include <gtest/gtest.h>

#include "game/GameFixture.h"

namespace {

using game_testing::GameTest;
using Calc = TQ_CalculateInfo;

class CalculateInfoTest : public GameTest {
protected:
    // Booting in the constructor gives each test its own started game before its body touches
    // info().
    CalculateInfoTest() { Boot(); }
};

TEST_F(CalculateInfoTest, NewGameFightsWithItsBaseAttributes) {
    EXPECT_EQ(Calc::CalculateDamage(), info().UpgradeInfos[0].Value);
    EXPECT_EQ(Calc::CalculateHp(), info().UpgradeInfos[1].Value);
    EXPECT_EQ(Calc::CalculateHpRecovery(), info().UpgradeInfos[2].Value);
    EXPECT_FLOAT_EQ(Calc::CalculateAttackSpeed(), 1.0f);  // BaseAttackSpeed "1"
    EXPECT_EQ(Calc::CalculateCombat(), "110");            // 10 x 1 + 100
    EXPECT_EQ(Calc::CalculateGoldAddition(), "1");
    EXPECT_EQ(Calc::CalculatePickaxeLimit(), 60);
    EXPECT_DOUBLE_EQ(Calc::CalculatePickaxeChargeSpeed(), 10.0);
    EXPECT_DOUBLE_EQ(Calc::CalculateResearchSpeed(), 1.0);
    EXPECT_FLOAT_EQ(Calc::CalculateSkillCDProp(), 1.0f);
}

TEST_F(CalculateInfoTest, PartsAddUpByTheirFormulas) {
    TQ_SaveInfo& record = info();
    record.UpgradeInfos[0].Value = "10";
    record.TotalAttack.BaseAttackProp = "0.5";
    EXPECT_EQ(Calc::CalculateDamage(record), "15");
    record.TotalAttack.Weapon_TakeAttribute = "0.2";
    // The map's entries are summed whatever their keys: 0.12 + 0.08 = 0.2.
    record.TotalAttack.Study_Value = {{0, "0.12"}, {4, "0.08"}};
    record.CollectionIntensify.ATK = "10";
    EXPECT_EQ(Calc::CalculateDamage(record), "42");  // (10 + 10) x 1.5 x (1 + 0.2 + 0.2)

    record.TotalHp.Armor_TakeAttribute = "1";
    record.CollectionIntensify.HP = "50";
    EXPECT_EQ(Calc::CalculateHp(record), "300");  // (100 + 50) x 2
    record.UpgradeInfos[5].Value = "1.5";
    record.TotalAttackSpeed.Talent_Value = "0.1";
    // The bonus passed in joins the record's own before multiplying: 1.5 x (1 + 0.1 + 0.4) = 2.25.
    EXPECT_FLOAT_EQ(Calc::CalculateAttackSpeed(record, 0.4f), 2.25f);
    EXPECT_EQ(Calc::CalculateCombat(record, 0.4f), "394.5");  // 42 x 2.25 + 300

    record.UpgradeInfos[4].Value = "1.5";
    record.TotalCritDmg.OwnAttribute_HeroSkill = "0.2";
    record.CollectionIntensify.CRI_ATK = "0.05";
    // Critical damage is a plain sum, 1.5 + 0.2 + 0.05, with no multiplier.
    EXPECT_EQ(Calc::CalculateCritDmg(record), "1.75");
    record.TotalSkillCDProp.Blessings = "0.2";
    // Cooldown bonuses are taken off 1: 1 - 0.2.
    EXPECT_FLOAT_EQ(Calc::CalculateSkillCDProp(record), 0.8f);

    record.TotalPickaxeLimit.Study_Value = {{2, "2"}, {9, "0.7"}};
    // The fraction is dropped, not rounded: 60 + 2 + 0.7 gives 62.
    EXPECT_EQ(Calc::CalculatePickaxeLimit(record), 62);
    record.TotalPickaxeChargeSpeed.Study_Value = {{3, "0.25"}};
    // The bonus divides the time, 10 / 1.25 = 8; taking off a quarter would give 7.5.
    EXPECT_DOUBLE_EQ(Calc::CalculatePickaxeChargeSpeed(record), 8.0);
}

TEST_F(CalculateInfoTest, ChancesCompareAFreshDrawWithTheChance) {
    TQ_SaveInfo& record = info();
    record.UpgradeInfos[3].Value = "0";
    record.UpgradeInfos[6].Value = "1";
    record.UpgradeInfos[7].Value = "0.25";
    // The draw must be strictly below the chance, so a chance of 0 fails even on a draw of 0.
    for (float draw : {0.0f, 0.5f, 1.0f}) EXPECT_FALSE(Calc::CalculateCrit(record, draw));
    EXPECT_TRUE(Calc::CalculateDoubleShots(record, 0.999f));
    EXPECT_FALSE(Calc::CalculateDoubleShots(record, 1.0f));
    EXPECT_TRUE(Calc::CalculateTripleShots(record, 0.2f));
    EXPECT_FALSE(Calc::CalculateTripleShots(record, 0.25f));
}

}  // namespace
