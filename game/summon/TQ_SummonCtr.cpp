/*
 * Turns summons and rewards into chips on the save record's items, and spends those chips on
 * levels. A draw goes from a roll to a quality, from the quality to an index in a pool, and from
 * the index to the record. The pools hold indexes into the save lists, so those lists must keep
 * their order while the controller lives. Grants end in the AddChip that takes a count, whether
 * they come one by one, as a tally or from a delayed action. The result popup is opened before its
 * draws, and pages are refreshed after the records change.
 */
#include "game/summon/TQ_SummonCtr.h"

#include <algorithm>
#include <any>
#include <array>
#include <cstdint>
#include <limits>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/view/ViewMgr.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/summon/TQ_CollectSeams.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/equip/TQ_EquipInfoUI.h"
#include "ui/equip/TQ_EquipUI.h"
#include "ui/items/TQ_ItemPages.h"
#include "ui/summon/TQ_SummonResultUI.h"

ENGINE_COMPONENT(TQ_SummonCtr);

namespace {

// Plain numbers from 0 up to the count are cast to SummonType, so the enumerators must run from 0
// without gaps, and a new kind must join this list.
constexpr std::array kKinds{SummonType::equip, SummonType::skill, SummonType::partner};
constexpr int kKindCount = static_cast<int>(kKinds.size());

TQ_SaveInfo& Info() {
    return *TQ_Mgr::Instance().Info;
}
const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

bool IsKind(int type) {
    return type >= 0 && type < kKindCount;
}

// The save record's summon progress of one kind, and the digit of its seven-day counter.
struct SummonTrack {
    int& level;
    int& chip;
    int& summons;
    int sevenDayDigit;
};

// The references point into the save record, so a write through them changes the save at once. Any
// value that is not skill or partner lands on the equipment track, which is why callers test
// IsKind first.
SummonTrack TrackOf(TQ_SaveInfo& info, SummonType type) {
    TQ_SummonInfo& summon = info.summonInfo;
    switch (type) {
        case SummonType::skill: return {summon.SkillLevel, summon.SkillChip, info.SummonSkillCount, 2};
        case SummonType::partner: return {summon.PetLevel, summon.PetChip, info.SummonPetCount, 3};
        case SummonType::equip: break;
    }
    return {summon.EquipLevel, summon.EquipChip, info.SummonEquipCount, 1};
}

// The sum is made in 64 bits and then cut to the int limit: 2147483640 plus 11 stores 2147483647
// instead of overflowing.
void AddCapped(int& value, int count) {
    value = static_cast<int>(
        std::min<std::int64_t>(std::int64_t{value} + count, std::numeric_limits<int>::max()));
}

int QualityOf(const std::string& id) {
    return TQ_ItemGrowth::Quality(id);
}

template <class Record>
void AddToPool(TQ_SummonCtr::ItemPool& pool, const std::vector<Record>& records) {
    for (std::size_t i = 0; i < records.size(); ++i)
        pool[QualityOf(records[i].ID)].push_back(static_cast<int>(i));
}

// Runs `action` with the record at `index` of the kind's list, when there is one.
template <class Action>
void WithRecord(SummonType type, int index, Action action) {
    TQ_SaveInfo& info = Info();
    // The generic lambda lets one action serve three record types. An index outside the list, -1
    // included, skips the action silently, so callers set their fallback result beforehand.
    auto with = [&](auto& records) {
        if (index >= 0 && index < static_cast<int>(records.size()))
            action(records[static_cast<std::size_t>(index)]);
    };
    switch (type) {
        case SummonType::equip: return with(info.EquipmentInfos);
        case SummonType::skill: return with(info.SkillInfos);
        case SummonType::partner: return with(info.PetInfos);
    }
}

int ItemQuality(SummonType type, int index) {
    // 0 lies below the lowest quality and stands for no record.
    int quality = 0;
    WithRecord(type, index, [&](const auto& record) { quality = QualityOf(record.ID); });
    return quality;
}

TQ_SummonResultUI* ResultPopup() {
    return Lumo::ViewMgr::GetViewPage<TQ_SummonResultUI>();
}

TQ_SummonResultUI* ShowResultPopup(SummonType type) {
    return Lumo::ViewMgr::ShowViewPage<TQ_SummonResultUI>(std::any(static_cast<int>(type)));
}

// A tally of picks, each level in the order of first appearance, so that equal picks share a cell.
template <class Key, class Value>
Value& Entry(std::vector<std::pair<Key, Value>>& entries, const Key& key) {
    // The returned reference points into the vector and dies when a later insertion moves it, so
    // use it at once. A new entry starts from Value{}, which is 0 for a count.
    auto found =
        std::find_if(entries.begin(), entries.end(), [&](const auto& entry) { return entry.first == key; });
    if (found != entries.end()) return found->second;
    return entries.emplace_back(key, Value{}).second;
}
using IndexCounts = std::vector<std::pair<int, int>>;
using KindTally = std::vector<std::pair<int, IndexCounts>>;
using QualityTally = std::vector<std::pair<int, KindTally>>;

}  // namespace

std::string_view TQ_SummonCtr::GroupName(SummonType type) {
    switch (type) {
        case SummonType::equip: return "equip";
        case SummonType::skill: return "skill";
        case SummonType::partner: return "partner";
    }
    return {};
}

const std::vector<DrawCardConfigData>& TQ_SummonCtr::DrawRows(SummonType type) {
    static const std::vector<DrawCardConfigData> kNone;
    const auto& groups = Tables().drawCardConfigData;
    auto found = groups.find(std::string(GroupName(type)));
    return found == groups.end() ? kNone : found->second;
}

int TQ_SummonCtr::SummonLevel(SummonType type) {
    return IsKind(static_cast<int>(type)) ? TrackOf(Info(), type).level : 0;
}

int TQ_SummonCtr::SummonChip(SummonType type) {
    return IsKind(static_cast<int>(type)) ? TrackOf(Info(), type).chip : 0;
}

const DrawCardConfigData* TQ_SummonCtr::CurrentDrawRow(SummonType type) {
    const auto& rows = DrawRows(type);
    if (rows.empty()) return nullptr;
    // A negative level becomes 0 before the unsigned clamp; converted directly, it would turn huge
    // and select the last row. With 10 rows, level 12 gives row 9. The empty test above keeps
    // size() - 1 from wrapping.
    return &rows[std::clamp<std::size_t>(std::max(SummonLevel(type), 0), 0, rows.size() - 1)];
}

const engine::Sprite* TQ_SummonCtr::Icon(SummonType type, int index) {
    return TQ_SpriteCtr::ItemIcon(type, index);
}

TQ_SummonCtr::ItemCall TQ_SummonCtr::DetailCall(SummonType type) {
    switch (type) {
        case SummonType::equip:
            return [](int index) { Lumo::ViewMgr::ShowViewPage<TQ_EquipInfoUI>(std::any(index)); };
        case SummonType::skill:
            // The seam is looked up when the cell is tapped, not when this call is built, so a
            // seam filled in later still works.
            return [](int index) { CallCollectSeam(CollectSeams().showSkillInfo, index); };
        case SummonType::partner:
            return [](int index) { CallCollectSeam(CollectSeams().showPetInfo, index); };
    }
    return {};
}

// AddToPool appends, so a second run on the same controller would enter each index twice. The save
// lists must be filled before this runs, as the pools are not rebuilt.
void TQ_SummonCtr::PoolAwake() {
    PoolBase::PoolAwake();
    const TQ_SaveInfo& info = Info();
    AddToPool(_equips, info.EquipmentInfos);
    AddToPool(_skills, info.SkillInfos);
    AddToPool(_pets, info.PetInfos);
}

const TQ_SummonCtr::ItemPool& TQ_SummonCtr::Pool(SummonType type) const {
    static const ItemPool kNone;
    switch (type) {
        case SummonType::equip: return _equips;
        case SummonType::skill: return _skills;
        case SummonType::partner: return _pets;
    }
    return kNone;
}

int TQ_SummonCtr::GetRanQuality(const DrawCardConfigData& drawCard) {
    // RandomInt leaves out its upper end.
    return QualityOfRoll(drawCard,
                         engine::RandomInt(TQ_ConstInfo::SummonRanMin, TQ_ConstInfo::SummonRanMax + 1));
}

// Each weight is taken off the roll in turn until nothing is left. With red 100 and cyan 900, roll
// 100 gives 7, roll 101 leaves 1 and gives 6, and roll 1001 goes on to orange. Since rolls start
// at 1, a weight of 0 is passed over. A roll that outlasts all six weights ends at 1, white.
int TQ_SummonCtr::QualityOfRoll(const DrawCardConfigData& drawCard, int roll) {
    const std::array rarestFirst{drawCard.redWeight,    drawCard.cyanWeight, drawCard.orangeWeight,
                                 drawCard.purpleWeight, drawCard.blueWeight, drawCard.greenWeight};
    int quality = kHighestQuality;
    for (int weight : rarestFirst) {
        if ((roll -= weight) <= 0) break;
        --quality;
    }
    return quality;
}

int TQ_SummonCtr::PickIndex(SummonType type, int quality) const {
    const ItemPool& pool = Pool(type);
    // Asked for 5 when only 3 and 1 have items, the walk stops at 3. It never climbs to a higher
    // quality, and a request below 1 skips the loop and fails.
    for (int q = std::min(quality, kHighestQuality); q >= kLowestQuality; --q) {
        auto found = pool.find(q);
        if (found == pool.end() || found->second.empty()) continue;
        const std::vector<int>& items = found->second;
        return items[static_cast<std::size_t>(engine::RandomInt(0, static_cast<int>(items.size())))];
    }
    engine::LogError(fmt::format("No {} of quality {} or below to draw", GroupName(type), quality));
    return -1;
}

void TQ_SummonCtr::Summon(SummonType type, int count, bool isAnim) {
    item_pages::RememberCombatPower();
    // AddChip looks the popup up for each cell and drops the cell when there is none, so the popup
    // has to be shown before the draws.
    TQ_SummonResultUI* popup = ShowResultPopup(type);
    const int n = std::max(count, 0);
    TQ_TaskCtr& tasks = TQ_Mgr::Instance().TaskCtr();
    if (IsKind(static_cast<int>(type))) {
        SummonTrack track = TrackOf(Info(), type);
        AddCapped(track.summons, n);
        tasks.AddDailyTask_7_Count(fmt::format("{}{}", TQ_TaskCtr::all_summon, track.sevenDayDigit), n);
        tasks.CheckTask(-1);
        AddCapped(track.chip, n);
        // One row serves every draw of the call, even when the call raises the summon level.
        if (const DrawCardConfigData* row = CurrentDrawRow(type)) {
            const DrawCardConfigData drawn = *row;
            const ItemCall grant = [this, type](int index) { AddChip(type, index, 1); };
            for (int i = 0; i < n; ++i) AddChip(GetRanQuality(drawn), type, grant, DetailCall(type));
        }
        // The summon level stops at the last row of the table.
        const auto& rows = DrawRows(type);
        // Only one level is bought per call, and the surplus stays for the next. At level 2 with
        // exp 100, 90 chips plus 35 draws make 125, which leaves level 3 and 25 chips. On the last
        // row the chips keep adding up unspent.
        const int level = std::max(track.level, 0);
        if (level + 1 < static_cast<int>(rows.size()) && track.chip >= rows[level].exp) {
            track.chip -= rows[level].exp;
            track.level = level + 1;
        }
        item_pages::RefreshSummonRedDots(type);
    }
    item_pages::RefreshSummonPage();
    RefreshItemPages();
    // The reveal starts after the loop, when the cells of this call have been made.
    if (isAnim && popup) popup->PlayAnim();
    tasks.AddDailyTaskCount(DailyTaskType::summon_count, n);
}

// Picks are tallied first and granted afterwards, so equal ones can share a cell. Three picks that
// hit index 12 twice and 14 once give two cells, with counts 2 and 1.
void TQ_SummonCtr::SummonQuality(const QualityCounts& qualitys, int typeIndex) {
    QualityTally tally;
    for (const auto& [quality, count] : qualitys) {
        for (int i = 0; i < count; ++i) {
            const int kind = typeIndex == -1 ? engine::RandomInt(0, kKindCount) : typeIndex;
            if (!IsKind(kind)) continue;
            const auto type = static_cast<SummonType>(kind);
            const int index = PickIndex(type, quality);
            if (index < 0) continue;
            // The key is the quality of the item found, not the one asked for, so a pick that fell
            // to a lower quality is grouped and framed by its own.
            Entry(Entry(Entry(tally, ItemQuality(type, index)), kind), index) += 1;
        }
    }
    for (const auto& [quality, kinds] : tally) {
        for (const auto& [kind, indexes] : kinds) {
            const auto type = static_cast<SummonType>(kind);
            for (const auto& [index, count] : indexes) {
                CallCollectSeam(CollectSeams().addDungeonReward, index, TQ_SpriteCtr::QualityBg(quality),
                                Icon(type, index), count, DetailCall(type));
                AddChip(type, index, count);
            }
        }
    }
    RefreshItemPages();
}

void TQ_SummonCtr::SummonQuality(const QualityCounts& qualitys, SummonType summonType, bool isAnim) {
    item_pages::RememberCombatPower();
    TQ_SummonResultUI* popup = ShowResultPopup(summonType);
    if (IsKind(static_cast<int>(summonType))) {
        // Grants one chip per pick and leaves the summon counters, chips toward the next level and
        // tasks alone, unlike Summon.
        const ItemCall grant = [this, summonType](int index) { AddChip(summonType, index, 1); };
        for (const auto& [quality, count] : qualitys) {
            for (int i = 0; i < count; ++i) AddChip(quality, summonType, grant, DetailCall(summonType));
        }
    }
    RefreshItemPages();
    if (isAnim && popup) popup->PlayAnim();
}

// The picks are fixed here, so the later grant matches the cells already shown. A draw without a
// row or an item is skipped, which can leave fewer cells than `count`.
std::function<void()> TQ_SummonCtr::PlacementAward(int count, const CellMaker& placementUI) {
    std::vector<std::pair<SummonType, int>> grants;
    for (int i = 0; i < count; ++i) {
        const auto type = static_cast<SummonType>(engine::RandomInt(0, kKindCount));
        const DrawCardConfigData* row = CurrentDrawRow(type);
        if (!row) continue;
        const int index = PickIndex(type, GetRanQuality(*row));
        if (index < 0) continue;
        if (placementUI) placementUI(index, ItemQuality(type, index), Icon(type, index), DetailCall(type));
        grants.emplace_back(type, index);
    }
    // The action may run after the controller is gone, so it tests the reference before granting.
    // It keeps its list, and each run grants the whole list again; callers should run it once.
    engine::Ref<TQ_SummonCtr> self(this);
    return [self, grants = std::move(grants)] {
        if (!self) return;
        for (const auto& [type, index] : grants) self->AddChip(type, index, 1);
        for (SummonType kind : kKinds) item_pages::RefreshSummonRedDots(kind);
    };
}

void TQ_SummonCtr::AddChip(SummonType summonType, int index, int count) {
    WithRecord(summonType, index, [count](auto& record) { TQ_ItemGrowth::AddChips(Info(), record, count); });
}

// The callback runs before the cell is made, and it still runs when there is no popup, so a grant
// does not depend on the page. When nothing can be picked, neither happens.
void TQ_SummonCtr::AddChip(int quality, SummonType type, const ItemCall& del, const ItemCall& call) {
    const int index = PickIndex(type, quality);
    if (index < 0) return;
    if (del) del(index);
    if (TQ_SummonResultUI* popup = ResultPopup())
        popup->CreateSummonItem(index, ItemQuality(type, index), Icon(type, index), call);
}

void TQ_SummonCtr::RanSummon(const DrawCardConfigData& drawCard, SummonType type) {
    AddChip(
        GetRanQuality(drawCard), type, [this, type](int index) { AddChip(type, index, 1); },
        DetailCall(type));
}

// The combat power is remembered before any level is bought and its change shown last, so the
// order of these calls matters. An index below -1 levels nothing but still refreshes the pages.
void TQ_SummonCtr::Upgrade(SummonType type, int index) {
    item_pages::RememberCombatPower();
    if (index >= 0) {
        LevelUpAll(type, index);
    } else if (index == -1) {
        EnhanceAll(type);
    }
    RefreshItemPages();
    item_pages::ShowCombatPowerChange();
}

// Levels bought for one record while its chips last.
int TQ_SummonCtr::LevelUpAll(SummonType type, int index) {
    TQ_SaveInfo& info = Info();
    int levels = 0;
    // Each step buys one level and returns whether it did; the loop ends at the first refusal. The
    // partner step also needs the tables, hence a separate step for each kind.
    auto levelUp = [&](auto& records, auto step) {
        if (index < 0 || index >= static_cast<int>(records.size())) return;
        while (step(records[index])) ++levels;
    };
    switch (type) {
        case SummonType::equip:
            levelUp(info.EquipmentInfos,
                    [&](TQ_EquipmentInfo& r) { return TQ_ItemGrowth::LevelUp(info, r); });
            break;
        case SummonType::skill:
            levelUp(info.SkillInfos, [&](TQ_SkillInfo& r) { return TQ_ItemGrowth::LevelUp(info, r); });
            break;
        case SummonType::partner:
            levelUp(info.PetInfos, [&](TQ_PetInfo& r) { return TQ_ItemGrowth::LevelUp(info, Tables(), r); });
            break;
    }
    return levels;
}

void TQ_SummonCtr::EnhanceAll(SummonType type) {
    if (!IsKind(static_cast<int>(type))) return;
    item_pages::ShowEnhanceAll();
    const TQ_SaveInfo& info = Info();
    int first = 0, end = 0;
    switch (type) {
        case SummonType::equip:
            // Equipment holds weapons first and armour after them, EquipCount places each, and
            // only the half on show is handled. If the list ends before the armour starts, `end`
            // is not above `first` and the loop does not run.
            first = TQ_EquipUI::IsWeapon() ? 0 : TQ_ConstInfo::EquipCount;
            end = std::min(first + TQ_ConstInfo::EquipCount, static_cast<int>(info.EquipmentInfos.size()));
            break;
        case SummonType::skill: end = static_cast<int>(info.SkillInfos.size()); break;
        case SummonType::partner: end = static_cast<int>(info.PetInfos.size()); break;
    }
    for (int index = first; index < end; ++index) {
        // Items that cannot gain a level are left out of the list. For the others the order is
        // list, level, then set, so the entry receives the state after the last step.
        if (!ItemCanLevel(type, index)) continue;
        // The list shows each item once, with the level it had before its first step.
        WithRecord(type, index, [](const auto& record) { item_pages::ListEnhanced(record); });
        LevelUpAll(type, index);
        WithRecord(type, index, [](const auto& record) { item_pages::SetEnhanced(record); });
    }
}

bool TQ_SummonCtr::ItemCanLevel(SummonType type, int index) {
    // Stays false when the index has no record.
    bool can = false;
    WithRecord(type, index,
               [&](const auto& record) { can = TQ_ItemGrowth::CanLevel(record.Level, record.Chip); });
    return can;
}

void TQ_SummonCtr::RefreshItemPages() {
    item_pages::RefreshUpgradePanel();
    item_pages::RefreshHandbook();
}
