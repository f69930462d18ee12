/*
 * Runs the heroes' tick series. Each Init loads the row through the base and then hands its own
 * Attack to StartTicks; each Attack picks targets from the skill object's position, strikes them
 * and counts the tick.
 */
#include "battle/skills/TQ_PlayerSkills.h"

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleSpace.h"
#include "battle/skills/SkillTargets.h"
#include "engine/core/registry.h"
#include "engine/particles/particle_effect.h"
#include "framework/tool/GameTool.h"

namespace {

// The reach of an area hero skill: FireRange > squared distance x 0.1.
constexpr double kReachPerRange = 10;

}  // namespace

void TQ_Player1Skill::Init() {
    TQ_PlayerSkillBase::Init();
    if (_hasRow) StartTicks(0, _skill.DamageTime, [this] { Attack(); });
}

void TQ_Player1Skill::Attack() {
    StrikeNear(HitValue());
}

void TQ_Player1Skill::StrikeNear(const std::string& value) {
    // A FireRange of 4 gives a reach of 40, so an enemy 6 away (36) is struck and one 7 away (49)
    // is not.
    _enemy = battle::skills::AliveWithin(Here(), _skill.FireRange * kReachPerRange);
    if (!_enemy.empty() && Ps) Ps->Play();
    for (const TQ_EnemyTarget& target : _enemy) {
        if (TQ_EnemyBase* enemy = target.Get()) enemy->Harm(value, false);
    }
    // The tick counts even when nobody was in reach, so a cast cannot save up its strikes.
    CountTick(_skill.DamageTimes);
}

void TQ_Player2Skill::Init() {
    TQ_PlayerSkillBase::Init();
    if (_hasRow) StartTicks(0, _skill.DamageTime, [this] { Attack(); });
}

void TQ_Player2Skill::Attack() {
    TQ_EnemyBase* target = battle::skills::NextInChain(Here(), _enemy);
    if (target && Lumo::GameTool::GetDis(Here(), target->GetNode().Position()) < battle::kFighterReach) {
        // Only a target in reach is recorded; one too far off stays a candidate for the next tick.
        // With two enemies in reach that both survive, the order is A, B, A, A.
        _enemy.push_back(TQ_EnemyTarget::Of(*target));
        if (Ps) PlayAt(*Ps, target->GetNode().Position());
        target->Harm(HitValue(), false);
    }
    CountTick(_skill.DamageTimes);
}

void TQ_Player3Skill::Init() {
    // Calls the common base, not TQ_Player1Skill::Init, which would start a series on that class's
    // own Attack; Attack is not virtual.
    TQ_PlayerSkillBase::Init();
    if (_hasRow) StartTicks(_skill.DamageTime + kWindUp, _skill.DamageTime, [this] { Attack(); });
}

void TQ_Player3Skill::Attack() {
    TQ_PlayerBase* hero = Hero();
    std::string pets = hero ? hero->GetAllPetAttack() : "0";
    StrikeNear(Lumo::GameTool::ProductString(pets, _skill.Damage));
}

ENGINE_COMPONENT(TQ_Player1Skill);
ENGINE_COMPONENT(TQ_Player2Skill);
ENGINE_COMPONENT(TQ_Player3Skill);
ENGINE_COMPONENT(TQ_Player4Skill);
