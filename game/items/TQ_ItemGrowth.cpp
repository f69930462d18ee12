/*
 * Does the chip and level arithmetic for three kinds of record through two shared templates, one
 * that adds chips and one that pays for a level. The public overloads choose the attribute total
 * and the growth values that belong to the kind. Attribute values are number strings, summed by
 * GameTool, while chips and levels are plain integers. Each total is a running sum, so a change to
 * a record's OwnAttribute has to reach the total by the same amount.
 */
#include "game/items/TQ_ItemGrowth.h"

#include <algorithm>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "framework/tool/GameTool.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"

namespace {

constexpr int kSum = 1;  // AdditionString's sum form

void Grow(std::string& value, const std::string& growth) {
    value = Lumo::GameTool::AdditionString(value, growth, kSum);
}

// Chips never wrap, however many are won.
void AddCapped(int& chip, int count) {
    chip =
        static_cast<int>(std::min<std::int64_t>(std::int64_t{chip} + count, std::numeric_limits<int>::max()));
}

// Returns a reference into the save record, so growing the result changes the stored total
// directly.
std::string& EquipTotal(TQ_SaveInfo& info, const TQ_EquipmentInfo& record) {
    return TQ_ItemGrowth::IsArmour(record) ? info.TotalHp.OwnAttribute_Equip
                                           : info.TotalAttack.OwnAttribute_Equip;
}

// A record's first chips add its owned bonus to its kind's total. No chips at all add nothing: the
// item would stay unowned, and its first real chip would count the bonus a second time.
template <class Record>
void AddChipsTo(Record& record, int count, std::string& total) {
    if (count <= 0) return;
    // Ownership is tested before the chips go in; afterwards the record would already look owned
    // and its bonus would never reach the total.
    if (!TQ_ItemGrowth::IsOwned(record.Level, record.Chip)) Grow(total, record.OwnAttribute);
    AddCapped(record.Chip, count);
}

// Spends the cost of the current level and raises the level by one; 10 chips against a cost of 4
// leave 6. Paying with the very last chip leaves Chip at 0, but the raised Level keeps the item
// owned.
template <class Record>
bool PayLevel(Record& record) {
    const int need = TQ_ItemGrowth::ChipsForNextLevel(record.Level);
    if (record.Chip < need) return false;
    record.Chip -= need;
    record.Level += 1;
    return true;
}

}  // namespace

int TQ_ItemGrowth::ChipsForNextLevel(int level) {
    const auto& costs = TQ_ConstInfo::EquipBarCount;
    // A negative level is lifted to 0 before it becomes unsigned; converted as it stands, it would
    // be a huge number and pick the last cost instead of the first.
    return costs[std::clamp<std::size_t>(std::max(level, 0), 0, costs.size() - 1)];
}

float TQ_ItemGrowth::ChipFill(int level, int chip) {
    // Both sides are converted before dividing, since whole-number division would turn 3 of 4
    // chips into 0.
    return static_cast<float>(chip) / static_cast<float>(ChipsForNextLevel(level));
}

std::string TQ_ItemGrowth::LevelText(int level) {
    // Widened before the 1 is added, so the highest int level does not overflow.
    return fmt::format("Lv.{}", std::int64_t{level} + 1);
}

std::string TQ_ItemGrowth::ChipText(int level, int chip) {
    return fmt::format("{}/{}", chip, ChipsForNextLevel(level));
}

int TQ_ItemGrowth::Quality(std::string_view id) {
    const auto& items = engine::Single<TQ_ReadJsonMgr>().itemConfigDatas;
    auto found = items.find(std::string(id));
    return found == items.end() ? 0 : found->second.quality;
}

bool TQ_ItemGrowth::IsArmour(const TQ_EquipmentInfo& record) {
    return record.Index >= TQ_ConstInfo::EquipCount;
}

void TQ_ItemGrowth::AddChips(TQ_SaveInfo& info, TQ_EquipmentInfo& record, int count) {
    AddChipsTo(record, count, EquipTotal(info, record));
}

void TQ_ItemGrowth::AddChips(TQ_SaveInfo& info, TQ_SkillInfo& record, int count) {
    AddChipsTo(record, count, info.TotalAttack.OwnAttribute_Skill);
}

void TQ_ItemGrowth::AddChips(TQ_SaveInfo& info, TQ_PetInfo& record, int count) {
    AddChipsTo(record, count, info.TotalAttack.OwnAttribute_Pet);
}

bool TQ_ItemGrowth::LevelUp(TQ_SaveInfo& info, TQ_EquipmentInfo& record) {
    if (!PayLevel(record)) return false;
    Grow(record.OwnAttribute, record.OwnAttribute_Growth);
    Grow(record.TakeAttribute, record.TakeAttribute_Growth);
    // The total takes only the growth, not the whole new value: with a growth of 10, an item going
    // from 100 to 110 moves a total of 500 to 510.
    Grow(EquipTotal(info, record), record.OwnAttribute_Growth);
    return true;
}

bool TQ_ItemGrowth::LevelUp(TQ_SaveInfo& info, TQ_SkillInfo& record) {
    if (!PayLevel(record)) return false;
    Grow(record.OwnAttribute, record.OwnAttribute_Growth);
    Grow(info.TotalAttack.OwnAttribute_Skill, record.OwnAttribute_Growth);
    return true;
}

bool TQ_ItemGrowth::LevelUp(TQ_SaveInfo& info, const TQ_ReadJsonMgr& tables, TQ_PetInfo& record) {
    if (!PayLevel(record)) return false;
    Grow(record.OwnAttribute, record.OwnAttribute_Growth);
    const auto& rows = tables.partnerConfigDatas;
    // A partner whose index has no table row still gains the level and its owned bonus; only the
    // attack factor stays as it was.
    if (record.Index >= 0 && record.Index < static_cast<int>(rows.size()))
        Grow(record.PetAttack, rows[record.Index].PetAttackA);
    Grow(info.TotalAttack.OwnAttribute_Pet, record.OwnAttribute_Growth);
    return true;
}
