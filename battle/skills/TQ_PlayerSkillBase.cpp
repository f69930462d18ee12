/*
 * Links a hero to a skill row and keeps a copy of that row for the cast. Derived skills call Init
 * first, then start their ticks if _hasRow is set, and take their numbers from _skill.
 */
#include "battle/skills/TQ_PlayerSkillBase.h"

#include "battle/level/BattleLinks.h"
#include "engine/core/console.h"
#include "engine/core/registry.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"

std::string TQ_PlayerSkillBase::PoolKey(int heroIndex) {
    return "TQ_Player" + std::to_string(heroIndex + 1) + "Skill";
}

const SkillDataConfigData* TQ_PlayerSkillBase::SkillRow(int heroIndex) {
    const TQ_ReadJsonMgr& tables = battle::Tables();
    if (heroIndex < 0 || heroIndex >= static_cast<int>(tables.slimeHandBookDatas.size())) return nullptr;
    // Two lookups: the hero's handbook entry names a skill, and that name is the key of the row.
    auto row = tables.skillDataConfig2Datas.find(tables.slimeHandBookDatas[heroIndex].selfSkill);
    return row == tables.skillDataConfig2Datas.end() ? nullptr : &row->second;
}

void TQ_PlayerSkillBase::Init() {
    const SkillDataConfigData* row = SkillRow(Info.Index);
    _hasRow = row != nullptr;
    if (!_hasRow)
        engine::LogError("TQ_PlayerSkillBase: hero " + std::to_string(Info.Index) + " has no skill row");
    // The default row replaces whatever an earlier cast of this pooled object left behind.
    _skill = row ? *row : SkillDataConfigData{};
    _targetTime = _skill.MinCD;
}

std::string TQ_PlayerSkillBase::HitValue() const {
    return Lumo::GameTool::ProductString(TQ_CalculateInfo::CalculateDamage(), _skill.Damage);
}

ENGINE_COMPONENT(TQ_PlayerSkillBase);
