/*
 * Gives the pooled projectile and the hit effect their own timers for going back, so the attacking
 * enemy need not return them.
 */
#include "battle/enemies/TQ_EnemyShots.h"

#include "battle/enemies/TQ_AttackAnimTime.h"
#include "battle/level/BattleLinks.h"
#include "engine/core/registry.h"
#include "engine/particles/particle_effect.h"

namespace {
// The 0.3 s left after the flight lets the impact effect play.
constexpr double kEnemyShotLife = 0.5;  // seconds; the flight takes 0.2
constexpr double kHitEffectLife = 0.3;  // seconds
}  // namespace

void TQ_EnemyWeapon::Initialize() {
    Invoke("EnqueueSelf", kEnemyShotLife, [this] { EnqueueSelf(); });
}

void TQ_HitPs::Initialize() {
    Invoke("EnqueueSelf", kHitEffectLife, [this] { EnqueueSelf(); });
    battle::PlayBattleSound("EnemyAttack");
}

ENGINE_COMPONENT(TQ_EnemyWeapon);
ENGINE_COMPONENT(TQ_HitPs);
ENGINE_COMPONENT(TQ_AttackAnimTime);
