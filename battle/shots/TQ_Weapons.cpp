/*
 * Flies shots to a point fixed at launch and deals the damage when the flight ends. Each Shoot
 * reads the target's position once through AimPoint, turns the node with PointAt and starts its
 * tweens, whose completion callback leads on to the hit. The callbacks carry their own copies of
 * target and value, because Shoot receives them as references that may be gone by then.
 */
#include "battle/shots/TQ_Weapons.h"

#include <cmath>
#include <numbers>

#include "battle/level/BattleLinks.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace {

constexpr engine::Vec3 kArrowScale{2, 2, 2};
constexpr double kArrowFade = 0.5;  // seconds after the hit
// The bolt leaves from a point this far either side of the hero.
constexpr float kBoltScatter = 4;
// The orb is twice as slow as the arrows.
constexpr double kOrbSlowdown = 2;

}  // namespace

// Reads the object's position even if the enemy has begun another life; that test is left to Land.
// With the object gone, the aim is the world origin plus the offset.
engine::Vec3 TQ_WeaponBase::AimPoint(const TQ_EnemyTarget& target, engine::Vec3 offset) {
    TQ_EnemyBase* enemy = target.enemy.Get();
    return (enemy ? enemy->GetNode().Position() : engine::Vec3{0, 0, 0}) + offset;
}

// The angle is in degrees and uses x and y only: from (0, 0) to (3, 3) it is 45.
void TQ_WeaponBase::PointAt(engine::Vec3 point) {
    engine::Vec3 from = GetNode().Position();
    GetNode().SetLocalAngle(std::atan2(point.y - from.y, point.x - from.x) * 180 / std::numbers::pi);
}

void TQ_WeaponBase::Land(const TQ_EnemyTarget& target, const std::string& value, bool isCrit) {
    if (TQ_EnemyBase* enemy = target.Get()) enemy->Harm(value, isCrit);
}

// Undoes the fade that Arrive ends with, so that a reused arrow can be seen again; Shoot switches
// its node back on.
void TQ_Weapon1::Initialize() {
    if (!ArrowSpr) return;
    ArrowSpr->SetAlpha(1);
    ArrowSpr->GetNode().SetLocalScale(kArrowScale);
}

void TQ_Weapon1::Shoot(bool isCrit, const std::string& value, const TQ_EnemyTarget& enemyBase,
                       engine::Vec3 offset) {
    if (Ps) Ps->Play();
    if (ArrowSpr) ArrowSpr->GetNode().SetActive(true);
    battle::PlayBattleSound("shoot2");
    engine::Vec3 from = GetNode().Position();
    engine::Vec3 to = AimPoint(enemyBase, offset);
    // From (0, 0) to (8, 4) midY is 2, so the arrow points at (8, 2), about 14 degrees, flatter
    // than the straight line's 27. The height then changes in two equal halves that together last
    // as long as the x movement.
    double midY = (from.y + to.y) / 2;
    PointAt({to.x, midY, to.z});
    engine::Node& node = GetNode();
    engine::tween::MoveX(node, to.x, time);
    auto rise = engine::tween::NewSequence();
    rise.Append(engine::tween::MoveY(node, midY, time * 0.5).SetEase(engine::Ease::Linear))
        .Append(engine::tween::MoveY(node, to.y, time * 0.5).SetEase(engine::Ease::Linear))
        .SetTarget(node.Id());
    engine::Ref<TQ_Weapon1> self = this;
    rise.OnComplete([self, enemyBase, value, isCrit] {
        if (TQ_Weapon1* shot = self.Get()) shot->Arrive(enemyBase, value, isCrit);
    });
}

void TQ_Weapon1::Arrive(const TQ_EnemyTarget& target, const std::string& value, bool isCrit) {
    Land(target, value, isCrit);
    if (Exp) Exp->Play();
    if (Ps) Ps->Stop();
    battle::PlayBattleSound("shoot");
    if (!ArrowSpr) {
        EnqueueSelf();
        return;
    }
    engine::SpriteRenderer& arrow = *ArrowSpr;
    arrow.GetNode().SetActive(false);
    engine::Ref<TQ_Weapon1> self = this;
    // The arrow's node is already off, so this fade serves as a half-second wait that gives Exp
    // time before the shot is returned.
    engine::tween::To([&arrow] { return static_cast<double>(arrow.color.a); },
                      [&arrow](double a) { arrow.SetAlpha(static_cast<float>(a)); }, 0, kArrowFade)
        .SetTarget(arrow.Id())
        .OnComplete([self] {
            if (TQ_Weapon1* shot = self.Get()) shot->EnqueueSelf();
        });
}

void TQ_Weapon2::Initialize() {
    if (ArrowSpr) ArrowSpr->SetAlpha(1);
}

// The start is shifted sideways before PointAt, which reads the node's position; turned first, the
// bolt would point along the wrong line.
void TQ_Weapon2::Shoot(bool isCrit, const std::string& value, const TQ_EnemyTarget& enemyBase,
                       engine::Vec3 offset) {
    _pos = GetNode().Position();
    _pos.x += engine::RandomFloat(-kBoltScatter, kBoltScatter);
    GetNode().SetPosition(_pos);
    if (Ps) Ps->Play();
    if (ArrowSpr) ArrowSpr->GetNode().SetActive(true);
    engine::Vec3 to = AimPoint(enemyBase, offset);
    PointAt(to);
    battle::PlayBattleSound("shoot2");
    engine::Ref<TQ_Weapon2> self = this;
    engine::tween::Move(GetNode(), to, time)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, enemyBase, value, isCrit] {
            if (TQ_Weapon2* shot = self.Get()) shot->Arrive(enemyBase, value, isCrit);
        });
}

void TQ_Weapon3::Shoot(bool isCrit, const std::string& value, const TQ_EnemyTarget& enemyBase,
                       engine::Vec3 offset) {
    battle::PlayBattleSound("shoot_mystic");
    engine::Vec3 to = AimPoint(enemyBase, offset);
    PointAt(to);
    engine::Ref<TQ_Weapon3> self = this;
    // At the default 0.2 seconds the flight takes 0.4. Land is static and stands outside the check
    // on self, so the hit counts even when the shot object is gone.
    engine::tween::Move(GetNode(), to, time * kOrbSlowdown).OnComplete([self, enemyBase, value, isCrit] {
        Land(enemyBase, value, isCrit);
        if (TQ_Weapon3* shot = self.Get()) shot->EnqueueSelf();
        battle::PlayBattleSound("explosion_snow");
    });
}

ENGINE_COMPONENT(TQ_WeaponBase);
ENGINE_COMPONENT(TQ_Weapon1);
ENGINE_COMPONENT(TQ_PetWeapon);
ENGINE_COMPONENT(TQ_Weapon2);
ENGINE_COMPONENT(TQ_Weapon3);
