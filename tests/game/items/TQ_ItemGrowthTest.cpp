/*
 * Checks how chips buy item levels and how those levels feed the bonus totals in the record. The
 * plain test covers the price and text functions of TQ_ItemGrowth without a game; the others boot
 * one and go through TQ_SummonCtr. There AddChip puts chips on an item and Upgrade spends them,
 * adds the growth to the item's text values and brings the matching total up to date. An index of
 * -1 asks Upgrade to enhance all items of the kind.
 */
#include "game/items/TQ_ItemGrowth.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

#include "engine/core/random.h"
#include "framework/tool/GameTool.h"
#include "game/GameFixture.h"
#include "game/summon/TQ_SummonCtr.h"

namespace {

using game_testing::GameTest;
using Lumo::GameTool;

// strtod stops at the first character that does not belong to a number and gives 0 when there is
// none, so a malformed bonus shows up as a wrong sum, not as an exception.
double Number(const std::string& text) {
    return std::strtod(text.c_str(), nullptr);
}

// Works out a total independently of the game, over the half-open range from `from` up to but not
// including `to`. Items that are not owned add nothing, even though their records already carry a
// bonus value.
template <class Records>
double OwnedSum(const Records& records, int from, int to) {
    double sum = 0;
    for (int i = from; i < to; ++i) {
        const auto& record = records[static_cast<std::size_t>(i)];
        if (TQ_ItemGrowth::IsOwned(record.Level, record.Chip)) sum += Number(record.OwnAttribute);
    }
    return sum;
}

class ItemGrowthTest : public GameTest {
protected:
    ItemGrowthTest() { Boot(); }
    TQ_SummonCtr& summons() { return mgr().SummonCtr(); }
};

TEST(ItemLevelTest, EachLevelCostsTheChipsOfItsStepAndTheLastStepRepeats) {
    struct Case {
        int level, chips, cost;
    };
    // Level 2 with 5 chips covers its price of 4 with one to spare. Level 20 lies past the table
    // and pays the last price, 15, so 14 chips fail; a negative level is priced like level 0.
    for (const Case& c : {Case{0, 0, 2}, Case{1, 0, 3}, Case{2, 5, 4}, Case{7, 0, 13}, Case{8, 0, 15},
                          Case{20, 14, 15}, Case{-3, 0, 2}}) {
        EXPECT_EQ(TQ_ItemGrowth::ChipsForNextLevel(c.level), c.cost) << c.level;
        EXPECT_EQ(TQ_ItemGrowth::CanLevel(c.level, c.chips), c.chips >= c.cost) << c.level;
    }
    // Stored levels count from 0 and shown ones from 1.
    EXPECT_EQ(TQ_ItemGrowth::LevelText(0), "Lv.1");
    EXPECT_EQ(TQ_ItemGrowth::ChipText(3, 7), "7/6");
    // The fill is not capped at 1: level 3 costs 6 chips, so 9 chips give 1.5.
    EXPECT_FLOAT_EQ(TQ_ItemGrowth::ChipFill(3, 9), 1.5f);
    // Level 0 alone does not mean owned. A first chip makes the item owned, and so does a level
    // above 0 after the chips have been spent.
    EXPECT_FALSE(TQ_ItemGrowth::IsOwned(0, 0));
    EXPECT_TRUE(TQ_ItemGrowth::IsOwned(0, 1));
    EXPECT_TRUE(TQ_ItemGrowth::IsOwned(1, 0));
}

TEST_F(ItemGrowthTest, NineChipsOnANewWeaponBuyThreeLevelsAndTheirGrowth) {
    TQ_EquipmentInfo& weapon = info().EquipmentInfos[4];
    const std::string own = weapon.OwnAttribute, take = weapon.TakeAttribute;
    // The first three levels cost 2 + 3 + 4 = 9, so one Upgrade call must buy all three and leave
    // no chip.
    summons().AddChip(SummonType::equip, 4, 9);
    summons().Upgrade(SummonType::equip, 4);
    EXPECT_EQ(weapon.Level, 3);
    EXPECT_EQ(weapon.Chip, 0);
    // Repeats the addition once per level, as the values are compared as exact text and a single
    // step of three times the growth might be written differently.
    auto grown = [](const std::string& from, const std::string& step, int times) {
        std::string value = from;
        for (int i = 0; i < times; ++i) value = GameTool::AdditionString(value, step, 1);
        return value;
    };
    EXPECT_EQ(weapon.OwnAttribute, grown(own, weapon.OwnAttribute_Growth, 3));
    EXPECT_EQ(weapon.TakeAttribute, grown(take, weapon.TakeAttribute_Growth, 3));
    // No other weapon is owned here, so the total is this weapon's bonus alone. Weapons feed
    // attack only, which leaves the health part at "0".
    EXPECT_EQ(info().TotalAttack.OwnAttribute_Equip, weapon.OwnAttribute);
    EXPECT_EQ(info().TotalHp.OwnAttribute_Equip, "0");

    // Short of the next level's six chips, a second enhance changes nothing.
    summons().AddChip(SummonType::equip, 4, 5);
    summons().Upgrade(SummonType::equip, 4);
    EXPECT_EQ(weapon.Level, 3);
    EXPECT_EQ(weapon.Chip, 5);
}

TEST_F(ItemGrowthTest, PartnersAlsoGrowTheirAttackFactor) {
    TQ_PetInfo& pet = info().PetInfos[2];
    const std::string attack = pet.PetAttack;
    summons().AddChip(SummonType::partner, 2, 2);
    summons().Upgrade(SummonType::partner, 2);
    EXPECT_EQ(pet.Level, 1);
    // The attack step is taken from the partner's table row and applied once, because two chips
    // pay for exactly one level.
    EXPECT_EQ(pet.PetAttack, GameTool::AdditionString(attack, tables().partnerConfigDatas[2].PetAttackA, 1));
    EXPECT_EQ(info().TotalAttack.OwnAttribute_Pet, pet.OwnAttribute);
}

// Whatever chips arrive and whatever is enhanced, each total part is the sum of the owned bonuses of
// its kind: weapons, armour, skills, partners.
TEST_F(ItemGrowthTest, TotalsStayTheSumOfTheOwnedItemsBonuses) {
    // The fixed seed makes a failing sequence of draws repeat on the next run.
    engine::Random dice(11);
    const int equipment = static_cast<int>(info().EquipmentInfos.size());
    for (int round = 0; round < 400; ++round) {
        const auto kind = static_cast<SummonType>(dice.Int(0, 3));
        const int count = kind == SummonType::equip ? equipment : 20;
        const int index = dice.Int(0, count);
        summons().AddChip(kind, index, dice.Int(1, 12));
        // Enhancing only now and then lets chips pile up, so one call may buy several levels. The
        // -1 below mixes in enhancing the whole kind.
        if (dice.Int(0, 3) == 0) summons().Upgrade(kind, index);
        if (dice.Int(0, 20) == 0) summons().Upgrade(kind, -1);
    }
    const TQ_SaveInfo& save = info();
    // Index 31 is where weapons end and armour begins: the first part counts towards attack, the
    // rest towards health. The tolerance absorbs the difference between repeated text additions
    // and a sum of doubles.
    EXPECT_NEAR(Number(save.TotalAttack.OwnAttribute_Equip), OwnedSum(save.EquipmentInfos, 0, 31), 1e-6);
    EXPECT_NEAR(Number(save.TotalHp.OwnAttribute_Equip), OwnedSum(save.EquipmentInfos, 31, equipment), 1e-6);
    EXPECT_NEAR(Number(save.TotalAttack.OwnAttribute_Skill),
                OwnedSum(save.SkillInfos, 0, static_cast<int>(save.SkillInfos.size())), 1e-6);
    EXPECT_NEAR(Number(save.TotalAttack.OwnAttribute_Pet),
                OwnedSum(save.PetInfos, 0, static_cast<int>(save.PetInfos.size())), 1e-6);
}

TEST_F(ItemGrowthTest, EnhanceAllOfEquipmentLevelsOnlyTheKindThePageShows) {
    summons().AddChip(SummonType::equip, 2, 9);
    summons().AddChip(SummonType::equip, 40, 9);
    // Three chips pay the first price of 2 and leave 1, too little for the next price of 3. Entry
    // 40 turns its 9 chips into three levels.
    summons().AddChip(SummonType::equip, 61, 3);
    // The equipment page has not been shown: it stands on armour.
    summons().Upgrade(SummonType::equip, -1);
    // Entry 2 is a weapon and could afford three levels as well, so level 0 proves that the page's
    // kind was respected.
    EXPECT_EQ(info().EquipmentInfos[2].Level, 0);
    EXPECT_EQ(info().EquipmentInfos[40].Level, 3);
    EXPECT_EQ(info().EquipmentInfos[61].Level, 1);
    EXPECT_EQ(info().EquipmentInfos[61].Chip, 1);
    EXPECT_EQ(info().TotalHp.OwnAttribute_Equip,
              GameTool::AdditionString(info().EquipmentInfos[40].OwnAttribute,
                                       info().EquipmentInfos[61].OwnAttribute, 1));
}

TEST_F(ItemGrowthTest, TheEquippedTakeBonusIsACopyThatLaterLevelsLeave) {
    TQ_EquipmentInfo& weapon = info().EquipmentInfos[0];
    summons().AddChip(SummonType::equip, 0, 1);
    info().WeaponIndex = 0;
    // The test equips the weapon by hand, writing both the index and the copied bonus. Upgrade is
    // then the only thing that could alter the copy.
    info().TotalAttack.Weapon_TakeAttribute = weapon.TakeAttribute;
    const std::string copied = weapon.TakeAttribute;
    // Together with the chip from the start this makes 5, the price of two levels (2 + 3).
    summons().AddChip(SummonType::equip, 0, 4);
    summons().Upgrade(SummonType::equip, 0);
    EXPECT_EQ(weapon.Level, 2);
    EXPECT_NE(weapon.TakeAttribute, copied);
    EXPECT_EQ(info().TotalAttack.Weapon_TakeAttribute, copied);
}

}  // namespace
