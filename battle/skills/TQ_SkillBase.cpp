/*
 * Gives the equipped skills their level row, their hits, their tick series and their shot timing.
 * Init copies the row that the saved record points to, and the other methods read that copy. A
 * skill without a row gets neither ticks nor shots.
 */
#include "battle/skills/TQ_SkillBase.h"

#include <algorithm>

#include "battle/level/BattleLinks.h"
#include "battle/level/BattleSpace.h"
#include "battle/skills/SkillTargets.h"
#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/skillbar/TQ_SkillBar.h"

const SkillDataConfigData* TQ_SkillBase::LevelRow(std::string_view groupId, int level) {
    const auto& groups = battle::Tables().skillDataConfigDatas;
    auto group = groups.find(std::string(groupId));
    // An empty group must leave here, because size() - 1 below would wrap round to a huge number.
    if (group == groups.end() || group->second.empty()) return nullptr;
    const auto& rows = group->second;
    std::size_t at = static_cast<std::size_t>(std::max(level, 0));
    // The level is held within the rows at both ends: with five rows, level -1 gives row 0 and
    // level 9 gives row 4.
    return &rows[std::min(at, rows.size() - 1)];
}

std::string TQ_SkillBase::PoolKey(int skillIndex) {
    return "TQ_Skill" + std::to_string(skillIndex + 1);
}

void TQ_SkillBase::Init() {
    const SkillDataConfigData* row = LevelRow(Info.GroupID, Info.Level);
    _hasRow = row != nullptr;
    if (!_hasRow) engine::LogError("TQ_SkillBase: skill group '" + Info.GroupID + "' has no level rows");
    _row = row ? *row : SkillDataConfigData{};
    _targetTime = _row.MinCD;
}

void TQ_SkillBase::EnqueueSelf() {
    TQ_SkillObject::EnqueueSelf();
    if (TQ_SkillBar* bar = TQ_SkillBar::Find()) bar->RemoveSkill(*this);
}

void TQ_SkillBase::Strike(TQ_EnemyBase& enemy) const {
    enemy.Harm(Lumo::GameTool::ProductString(TQ_CalculateInfo::CalculateDamage(), _row.Damage), false);
}

void TQ_SkillBase::Strike(const TQ_EnemyTarget& target) const {
    if (TQ_EnemyBase* enemy = target.Get()) Strike(*enemy);
}

void TQ_SkillBase::StrikeAll() const {
    battle::skills::StrikeEachByPosition([this](TQ_EnemyBase& enemy) { Strike(enemy); });
}

void TQ_SkillBase::AreaTick(engine::ParticleEffect* effect) {
    if (effect) effect->Play();
    StrikeAll();
    CountRowTick();
}

void TQ_SkillBase::StartRowTicks(double firstDelay, double period, std::function<void()> tick) {
    // Without a row the series never starts, so a default row's DamageTime and DamageTimes are not
    // used.
    if (_hasRow) StartTicks(firstDelay, period, std::move(tick));
}

bool TQ_SkillBase::InReach(const TQ_EnemyBase& enemy) const {
    return Lumo::GameTool::GetDis(Here(), enemy.GetNode().Position()) < battle::kFighterReach;
}

TQ_EnemyBase* TQ_SkillBase::ShotTarget(float& timer) const {
    if (!_hasRow) return nullptr;
    timer += static_cast<float>(engine::DeltaTime());
    // The timer is tested before the search, so the enemy list is not walked while the shot is
    // still loading.
    if (timer < _row.AttackInterVal) return nullptr;
    TQ_EnemyBase* target = battle::skills::Nearest(Here());
    // If the nearest enemy is out of reach, so is every other. The timer is left full here, so the
    // shot goes off in the first frame that an enemy comes within reach.
    if (!target || !InReach(*target)) return nullptr;
    // Time beyond the interval is dropped: with an interval of 1, a shot at 1.05 starts again from
    // 0, not from 0.05.
    timer = 0;
    return target;
}

ENGINE_COMPONENT(TQ_SkillBase);
