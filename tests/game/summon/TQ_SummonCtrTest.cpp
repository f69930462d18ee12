/*
 * Follows a summon from a roll to a quality, from the quality to an item index, and from there to
 * chips, owned bonuses and the summon level. The fixture boots a game, and its tests edit the
 * loaded table rows in place to force an outcome, then read the result back from the player's
 * records. Those edits must come before the calls they are meant to steer, because draws read the
 * rows and item pools are built on first use. Rewards take other paths than a plain summon: they
 * grant chips but leave summon levels and counters alone.
 */
#include "game/summon/TQ_SummonCtr.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <map>
#include <set>

#include "framework/tool/GameTool.h"
#include "game/GameFixture.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/summon/TQ_CollectSeams.h"
#include "ui/summon/TQ_DrawCardTipsUI.h"

namespace {

using game_testing::GameTest;
using Lumo::GameTool;

class SummonCtrTest : public GameTest {
protected:
    // Boots before the test body runs, so the accessors below can be used from its first line.
    SummonCtrTest() { Boot(); }
    TQ_SummonCtr& summons() { return mgr().SummonCtr(); }
    TQ_ReadJsonMgr& rules() { return world().Single<TQ_ReadJsonMgr>(); }
    // Hands out the live table rather than a copy, so a test that writes to a row changes what
    // later draws see. An unknown kind throws from at().
    std::vector<DrawCardConfigData>& rows(std::string_view kind) {
        return rules().drawCardConfigData.at(std::string(kind));
    }

    // Gives every draw row of equipment one quality only.
    void DrawOnly(std::string_view kind, int level, int quality) {
        DrawCardConfigData& row = rows(kind).at(static_cast<std::size_t>(level));
        row.redWeight = row.cyanWeight = row.orangeWeight = row.purpleWeight = row.blueWeight =
            row.greenWeight = 0;
        // Ordered from quality 2 to quality 7, so quality minus 2 is the position: 7 gives 5, the
        // red weight.
        std::array<int*, 6> byQuality{&row.greenWeight,  &row.blueWeight, &row.purpleWeight,
                                      &row.orangeWeight, &row.cyanWeight, &row.redWeight};
        // The chosen quality gets the whole roll range. Quality 1 has no weight of its own: with
        // all six at zero, every roll falls through to it.
        if (quality > 1) *byQuality[static_cast<std::size_t>(quality - 2)] = TQ_ConstInfo::SummonRanMax;
    }
    int EquipChips() {
        int chips = 0;
        for (const auto& record : info().EquipmentInfos) chips += record.Chip;
        return chips;
    }
    int QualityOfEquip(int index) { return TQ_ItemGrowth::Quality(info().EquipmentInfos.at(index).ID); }
};

// Takes the weights rarest first, the same order in which a roll is compared with their running
// sum.
DrawCardConfigData Row(int red, int cyan, int orange, int purple, int blue, int green) {
    DrawCardConfigData row;
    row.redWeight = red;
    row.cyanWeight = cyan;
    row.orangeWeight = orange;
    row.purpleWeight = purple;
    row.blueWeight = blue;
    row.greenWeight = green;
    return row;
}

// A roll belongs to the first quality whose running sum, counted from red down, is at least the
// roll. The weights 1, 2, 3, 4, 5, 6 give the sums 1, 3, 6, 10, 15, 21, so roll 3 is still cyan
// (6), roll 21 is green (2), and roll 22 lies past every sum and gives 1.
TEST(SummonRollTest, ARollOnARunningSumBelongsToTheRarerQuality) {
    const DrawCardConfigData rare = Row(100, 900, 0, 0, 0, 0);
    const DrawCardConfigData full = Row(0, 0, 0, 0, 400000, 600000);
    const DrawCardConfigData spread = Row(1, 2, 3, 4, 5, 6);
    struct Case {
        const DrawCardConfigData* row;
        int roll, quality;
    };
    for (const Case& c : {Case{&rare, 1, 7}, Case{&rare, 100, 7}, Case{&rare, 101, 6}, Case{&rare, 1000, 6},
                          Case{&rare, 1001, 1}, Case{&rare, 1000000, 1}, Case{&full, 400000, 3},
                          Case{&full, 400001, 2}, Case{&full, 1000000, 2}, Case{&spread, 1, 7},
                          Case{&spread, 2, 6}, Case{&spread, 3, 6}, Case{&spread, 6, 5}, Case{&spread, 10, 4},
                          Case{&spread, 15, 3}, Case{&spread, 21, 2}, Case{&spread, 22, 1}}) {
        EXPECT_EQ(TQ_SummonCtr::QualityOfRoll(*c.row, c.roll), c.quality) << "roll " << c.roll;
    }
}

// A million draws of each kind at its first and its last summon level land on the qualities as
// often as the probability table says.
TEST_F(SummonCtrTest, AMillionDrawsMatchTheOddsThePageShows) {
    constexpr int kDraws = 1000000;
    for (std::string_view kind : {"equip", "skill", "partner"}) {
        const auto& table = rows(kind);
        // With two rows or more, the first and last are different rows and the loop below compares
        // two real levels.
        ASSERT_GE(table.size(), 2u) << kind;
        for (const DrawCardConfigData* row : {&table.front(), &table.back()}) {
            // Eight slots let a quality from 1 to 7 serve directly as the index; slot 0 stays
            // unused.
            std::array<int, 8> counts{};
            for (int i = 0; i < kDraws; ++i)
                ++counts[static_cast<std::size_t>(TQ_SummonCtr::GetRanQuality(*row))];
            for (int quality = 1; quality <= 7; ++quality) {
                const double shown = TQ_DrawCardTipsUI::Chance(*row, quality);
                const double drawn = counts[static_cast<std::size_t>(quality)] / double(kDraws);
                // Allows five standard deviations of a share measured over kDraws. A chance of 0.5
                // gives 5 * sqrt(0.25 / 1000000), or 0.0025. The small addend keeps the tolerance
                // above zero when the chance is exactly 0 or 1.
                const double spread = 5 * std::sqrt(shown * (1 - shown) / kDraws) + 1e-6;
                EXPECT_NEAR(drawn, shown, spread) << kind << " row " << row->ID << " quality " << quality;
            }
        }
    }
}

TEST_F(SummonCtrTest, OneSummonRaisesTheSummonLevelOnceAndKeepsTheChipsAbove) {
    const int firstExp = rows("equip")[0].exp, secondExp = rows("equip")[1].exp;
    // The first level must cost less than 35 chips, or the single call below would not leave a
    // remainder to keep.
    ASSERT_LT(firstExp, 35);
    summons().Summon(SummonType::equip, 35, false);
    EXPECT_EQ(info().summonInfo.EquipLevel, 1);
    EXPECT_EQ(info().summonInfo.EquipChip, 35 - firstExp);
    EXPECT_EQ(info().SummonEquipCount, 35);
    EXPECT_EQ(EquipChips(), 35);

    const int chipsBefore = info().summonInfo.EquipChip;
    summons().Summon(SummonType::equip, 11, false);
    // The second cost comes from the table, so the expected level is worked out from the chips
    // left over plus the 11 new ones.
    const bool reached = chipsBefore + 11 >= secondExp;
    EXPECT_EQ(info().summonInfo.EquipLevel, reached ? 2 : 1);
    EXPECT_EQ(info().SummonEquipCount, 46);
    // Other kinds are untouched, and a negative count draws nothing.
    summons().Summon(SummonType::skill, -5, false);
    EXPECT_EQ(info().summonInfo.SkillChip, 0);
    EXPECT_EQ(info().SummonSkillCount, 0);
    EXPECT_EQ(EquipChips(), 46);
}

// Row 0 is set to give quality 7 only and row 1 quality 2 only, so an item's quality tells which
// row drew it. The first 35 draws pass the level boundary yet must all be 7; the next 11 must all
// be 2.
TEST_F(SummonCtrTest, EveryDrawOfACallUsesTheRowOfTheLevelItStartedAt) {
    DrawOnly("equip", 0, 7);
    DrawOnly("equip", 1, 2);
    summons().Summon(SummonType::equip, 35, false);
    // Without this level-up the second call would draw from row 0 again and the count of green
    // chips would mean nothing.
    ASSERT_EQ(info().summonInfo.EquipLevel, 1);
    for (const auto& record : info().EquipmentInfos) {
        if (record.Chip > 0) {
            EXPECT_EQ(QualityOfEquip(record.Index), 7) << record.Index;
        }
    }
    summons().Summon(SummonType::equip, 11, false);
    int green = 0;
    for (const auto& record : info().EquipmentInfos) {
        if (record.Chip > 0 && QualityOfEquip(record.Index) == 2) green += record.Chip;
    }
    EXPECT_EQ(green, 11);
}

TEST_F(SummonCtrTest, TheSummonLevelStopsAtTheLastRow) {
    // Summon levels are row indexes counted from 0, so the last level is the row count minus one.
    const int last = static_cast<int>(rows("partner").size()) - 1;
    info().summonInfo.PetLevel = last;
    // A cost of 5 is well below the 11 chips that follow, so only the end of the table can hold
    // the level back. The chips are then kept in full, not reduced by the cost.
    rows("partner")[static_cast<std::size_t>(last)].exp = 5;
    summons().Summon(SummonType::partner, 11, false);
    EXPECT_EQ(info().summonInfo.PetLevel, last);
    EXPECT_EQ(info().summonInfo.PetChip, 11);
    // A stored level past the table draws with the last row and stays.
    info().summonInfo.PetLevel = last + 3;
    summons().Summon(SummonType::partner, 11, false);
    EXPECT_EQ(info().summonInfo.PetLevel, last + 3);
    // Compares addresses: the row returned must be the table's own last row, not one read beyond
    // its end.
    EXPECT_EQ(TQ_SummonCtr::CurrentDrawRow(SummonType::partner), &rows("partner").back());
}

TEST_F(SummonCtrTest, AQualityWithNoItemFallsToTheNearestLowerOne) {
    // No partner left above purple, before the controller builds its pools on first use; orange
    // partners stay.
    for (const auto& record : info().PetInfos) {
        auto& row = rules().itemConfigDatas.at(record.ID);
        if (row.quality >= 6) row.quality = 4;
    }
    std::set<int> picked;
    // Asks for quality 7 while qualities 6 and 7 are empty, so each pick has to step down to 5.
    // Two hundred picks gathered in a set also show that more than one partner can come up.
    for (int i = 0; i < 200; ++i) picked.insert(summons().PickIndex(SummonType::partner, 7));
    for (int index : picked) EXPECT_EQ(TQ_ItemGrowth::Quality(info().PetInfos.at(index).ID), 5) << index;
    EXPECT_GT(picked.size(), 1u);
    // Nothing lies below quality 0 to fall back to, so the answer is -1, which callers must not
    // use as an index.
    EXPECT_EQ(summons().PickIndex(SummonType::partner, 0), -1);
}

TEST_F(SummonCtrTest, FirstChipsAddTheOwnedBonusToTheirKindsTotalOnce) {
    // These return references through info(), so each call reads the total as it stands then, not
    // as it was before the chips.
    auto weapon = [&]() -> std::string& { return info().TotalAttack.OwnAttribute_Equip; };
    auto armour = [&]() -> std::string& { return info().TotalHp.OwnAttribute_Equip; };
    auto skill = [&]() -> std::string& { return info().TotalAttack.OwnAttribute_Skill; };
    auto pet = [&]() -> std::string& { return info().TotalAttack.OwnAttribute_Pet; };

    const std::string weaponBonus = info().EquipmentInfos[30].OwnAttribute;
    summons().AddChip(SummonType::equip, 30, 1);
    EXPECT_EQ(weapon(), weaponBonus);
    // The item is already owned, so its chips rise from 1 to 5 but the bonus is not added a second
    // time.
    summons().AddChip(SummonType::equip, 30, 4);
    EXPECT_EQ(weapon(), weaponBonus);
    EXPECT_EQ(info().EquipmentInfos[30].Chip, 5);
    EXPECT_EQ(armour(), "0");

    // No chips at all leave the item unowned and its bonus out.
    summons().AddChip(SummonType::equip, 31, 0);
    EXPECT_EQ(armour(), "0");
    // Still counts as the first chips of item 31, since the call with none left it unowned. Its
    // bonus goes to health, while that of item 30 went to attack.
    summons().AddChip(SummonType::equip, 31, 2);
    EXPECT_EQ(armour(), info().EquipmentInfos[31].OwnAttribute);

    summons().AddChip(SummonType::skill, 3, 1);
    EXPECT_EQ(skill(), info().SkillInfos[3].OwnAttribute);
    summons().AddChip(SummonType::partner, 19, 1);
    EXPECT_EQ(pet(), info().PetInfos[19].OwnAttribute);
    // Indexes outside the lists change nothing.
    summons().AddChip(SummonType::partner, 20, 1);
    summons().AddChip(SummonType::skill, -1, 1);
    EXPECT_EQ(pet(), info().PetInfos[19].OwnAttribute);
}

TEST_F(SummonCtrTest, ARewardOfEqualPicksIsOneCellWithTheirCount) {
    // One skill of quality 6 left, so all five chips land on it.
    int only = -1;
    for (const auto& record : info().SkillInfos) {
        auto& row = rules().itemConfigDatas.at(record.ID);
        if (row.quality != 6) continue;
        if (only < 0) {
            only = record.Index;
        } else {
            row.quality = 5;
        }
    }
    ASSERT_GE(only, 0);
    struct Cell {
        int index, count;
    };
    std::vector<Cell> cells;
    // Stands in for the reward page and records each cell. It holds cells by reference, so that
    // vector must outlive every call that can reach it.
    CollectSeams().addDungeonReward = [&](int index, const engine::Sprite*, const engine::Sprite*, int count,
                                          TQ_CollectSeams::ItemCall) {
        cells.push_back({index, count});
    };
    // Each pair is a quality and a number of chips, here five of quality 6. Equal picks must be
    // merged before the page sees them, giving one cell with count 5.
    summons().SummonQuality({{6, 5}}, static_cast<int>(SummonType::skill));
    ASSERT_EQ(cells.size(), 1u);
    EXPECT_EQ(cells[0].index, only);
    EXPECT_EQ(cells[0].count, 5);
    EXPECT_EQ(info().SkillInfos[static_cast<std::size_t>(only)].Chip, 5);
    EXPECT_EQ(info().TotalAttack.OwnAttribute_Skill,
              info().SkillInfos[static_cast<std::size_t>(only)].OwnAttribute);
    // Rewards leave summon levels and counters alone.
    EXPECT_EQ(info().summonInfo.SkillChip, 0);
    EXPECT_EQ(info().SummonSkillCount, 0);

    // With a random kind per chip, every chip still lands on some item.
    cells.clear();
    // A kind of -1 leaves the choice of kind to each chip. How many cells appear depends on the
    // picks, so only the sum of their counts, 10 + 10, is fixed.
    summons().SummonQuality({{1, 10}, {2, 10}}, -1);
    int granted = 0;
    for (const Cell& cell : cells) granted += cell.count;
    EXPECT_EQ(granted, 20);
}

TEST_F(SummonCtrTest, AnIdleRewardShowsItsDrawsAtOnceAndGrantsThemOnlyWhenClaimed) {
    std::vector<int> shown;
    // The callback runs during this call, once per draw, while the returned function holds the
    // grant. Until claim() is called no record has gained a chip.
    auto claim = summons().PlacementAward(
        10, [&](int index, int quality, const engine::Sprite*, TQ_SummonCtr::ItemCall) {
            shown.push_back(index);
            EXPECT_GE(quality, 1);
        });
    EXPECT_EQ(shown.size(), 10u);
    auto chips = [&] {
        int all = 0;
        for (const auto& r : info().EquipmentInfos) all += r.Chip;
        for (const auto& r : info().SkillInfos) all += r.Chip;
        for (const auto& r : info().PetInfos) all += r.Chip;
        return all;
    };
    EXPECT_EQ(chips(), 0);
    claim();
    EXPECT_EQ(chips(), 10);
    EXPECT_EQ(info().summonInfo.EquipChip + info().summonInfo.SkillChip + info().summonInfo.PetChip, 0);
}

}  // namespace
