/*
 * Each refresh tests the save record against one rule and hands the yes or no to TQ_RedDots::Set,
 * which stores it and then calls the pages' hook. Talents are judged through an index by ID that
 * PoolAwake builds, so PoolAwake has to run before hero points are refreshed. PoolAwake also
 * registers the currency refresh in TQ_Seams, where it can be called without naming this class.
 */
#include "game/reddot/TQ_RedDotCtr.h"

#include <algorithm>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/pool/PoolMgr.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/unlock/TQ_UnlockCtr.h"

ENGINE_COMPONENT(TQ_RedDotCtr);

namespace {

TQ_SaveInfo& Info() {
    return *TQ_Mgr::Instance().Info;
}

bool IsOpen(std::string_view key) {
    return TQ_Mgr::Instance().UnlockCtr().GetIsUnlock(key);
}

constexpr std::string_view kNoParent = "0";

// Works for any list whose records carry Level and Chip; an empty list gives false.
template <class Records>
bool AnyCanLevel(const Records& records) {
    return std::any_of(records.begin(), records.end(),
                       [](const auto& record) { return TQ_ItemGrowth::CanLevel(record.Level, record.Chip); });
}

}  // namespace

// The state is stored before the hook runs, so a page that calls IsOn from within show gets the
// new value.
void TQ_RedDots::Set(TQ_RedDot dot, bool value) {
    on[static_cast<int>(dot)] = value;
    CallSeam(show, dot, value);
}

TQ_RedDotCtr& TQ_RedDotCtr::Instance() {
    return TQ_Mgr::Instance().RedDotCtr();
}

void TQ_RedDotCtr::PoolAwake() {
    PoolBase::PoolAwake();
    // The index points into the save record's own talents, so levels read through it are current,
    // but TalentInfos must not move or drop its elements afterwards.
    for (TQ_TalentInfo& talent : Info().TalentInfos) _talentInfo[talent.ID] = &talent;
    engine::Single<TQ_Seams>().refreshRedDots = [](Lumo::CostType type) { Instance().RefreshRedDot(type); };
}

// Every known parent must be at its last stage: a parent at level 2 of 3 locks the talent, at 3 of
// 3 it does not. A parent ID with no record locks nothing.
bool TQ_RedDotCtr::TalentLocked(const TQ_TalentInfo& talent) const {
    return std::any_of(talent.ParentIds.begin(), talent.ParentIds.end(), [this](const std::string& id) {
        if (id == kNoParent) return false;
        auto parent = _talentInfo.find(id);
        return parent != _talentInfo.end() && parent->second->Level < parent->second->StageCount;
    });
}

// A talent at its last stage still counts: the dot says only that hero points cover an open talent.
bool TQ_RedDotCtr::AnyTalentAffordable() const {
    const int points = Info().HeroSp;
    return std::any_of(
        Info().TalentInfos.begin(), Info().TalentInfos.end(),
        [&](const TQ_TalentInfo& talent) { return !TalentLocked(talent) && talent.Cost <= points; });
}

bool TQ_RedDotCtr::AnyResearchAffordable() const {
    const TQ_SaveInfo& info = Info();
    // Any index other than -1 puts the dot out, whatever the ore.
    if (info.StudyIndex != -1) return false;
    const auto& rows = engine::Single<TQ_ReadJsonMgr>().researchConfigDatas;
    // Only as many leading rows are looked at as there are records: with 10 rows and 8 records,
    // the last 2 rows are never tested.
    const std::size_t count = std::min(rows.size(), info.ResearchInfos.size());
    auto finished = [&](const std::string& id) {
        auto found = info.ResearchInfos.find(id);
        // Unlike a talent's parent, a research parent without a record counts as unfinished and
        // keeps the row locked.
        return found != info.ResearchInfos.end() && found->second.IsMax;
    };
    for (std::size_t i = 0; i < count; ++i) {
        const ResearchConfigData& row = rows[i];
        auto record = info.ResearchInfos.find(row.ID);
        if (record == info.ResearchInfos.end()) continue;
        const bool locked =
            std::any_of(row.ParentIds.begin(), row.ParentIds.end(),
                        [&](const std::string& id) { return id != kNoParent && !finished(id); });
        const int level = record->second.Level;
        // The current level indexes the cost of the next one: level 2 needs OreCosts[2]. A level
        // equal to the number of costs has nothing left to buy, and the bounds test must come
        // before the lookup.
        if (!locked && level >= 0 && level < static_cast<int>(row.OreCosts.size()) &&
            info.OreCount >= row.OreCosts[level])
            return true;
    }
    return false;
}

void TQ_RedDotCtr::RefreshRedDot(Lumo::CostType type) {
    TQ_RedDots& dots = engine::Single<TQ_RedDots>();
    switch (type) {
        case Lumo::CostType::HeroSp: dots.Set(TQ_RedDot::HeroTalent, AnyTalentAffordable()); break;
        case Lumo::CostType::Ore:
            dots.Set(TQ_RedDot::Territory, AnyResearchAffordable());
            // Called after the dot is set, so the tutorial sees the fresh state; it is called
            // whether the dot is on or off.
            CallSeam(dots.studyGuide);
            break;
        default: break;
    }
}

void TQ_RedDotCtr::RefreshRedDot(SummonType type) {
    TQ_RedDots& dots = engine::Single<TQ_RedDots>();
    const TQ_SaveInfo& info = Info();
    switch (type) {
        case SummonType::equip:
            dots.Set(TQ_RedDot::HeroEquip,
                     IsOpen(TQ_ConstInfo::WeaponPos) && AnyCanLevel(info.EquipmentInfos));
            break;
        case SummonType::skill:
            dots.Set(TQ_RedDot::HeroSkill, IsOpen(TQ_ConstInfo::SkillTab) && AnyCanLevel(info.SkillInfos));
            break;
        case SummonType::partner:
            dots.Set(TQ_RedDot::Pet, IsOpen(TQ_ConstInfo::PartnerIcon) && AnyCanLevel(info.PetInfos));
            break;
    }
}

void TQ_RedDotCtr::RefreshAll() {
    RefreshRedDot(Lumo::CostType::HeroSp);
    RefreshRedDot(Lumo::CostType::Ore);
    RefreshRedDot(SummonType::equip);
    RefreshRedDot(SummonType::skill);
    RefreshRedDot(SummonType::partner);
}
