#pragma once
// The projectiles: an arcing arrow (the first hero and the pets), a straight bolt from a scattered
// start (the second hero) and a slow orb (the third hero).
#include <boost/describe.hpp>

#include "battle/shots/TQ_WeaponBase.h"

namespace engine {
class ParticleEffect;
class SpriteRenderer;
}  // namespace engine

// Its x glides to the target while its y rises or falls to the midway height and then to the
// target's: a shallow arc.
class TQ_Weapon1 : public TQ_WeaponBase {
public:
    engine::Ref<engine::SpriteRenderer> ArrowSpr;
    engine::Ref<engine::ParticleEffect> Ps;   // trail
    engine::Ref<engine::ParticleEffect> Exp;  // impact

    void Initialize() override;
    void Shoot(bool isCrit, const std::string& value, const TQ_EnemyTarget& enemyBase,
               engine::Vec3 offset) override;

    BOOST_DESCRIBE_CLASS(TQ_Weapon1, (TQ_WeaponBase), (ArrowSpr, Ps, Exp), (), ())

protected:
    // Hides the arrow, plays the impact and goes back once the arrow has faded.
    void Arrive(const TQ_EnemyTarget& target, const std::string& value, bool isCrit);
};

class TQ_PetWeapon : public TQ_Weapon1 {
public:
    BOOST_DESCRIBE_CLASS(TQ_PetWeapon, (TQ_Weapon1), (), (), ())
};

class TQ_Weapon2 : public TQ_Weapon1 {
public:
    void Initialize() override;
    void Shoot(bool isCrit, const std::string& value, const TQ_EnemyTarget& enemyBase,
               engine::Vec3 offset) override;
    BOOST_DESCRIBE_CLASS(TQ_Weapon2, (TQ_Weapon1), (), (), ())

private:
    engine::Vec3 _pos{0, 0, 0};
};

class TQ_Weapon3 : public TQ_WeaponBase {
public:
    void Shoot(bool isCrit, const std::string& value, const TQ_EnemyTarget& enemyBase,
               engine::Vec3 offset) override;
    BOOST_DESCRIBE_CLASS(TQ_Weapon3, (TQ_WeaponBase), (), (), ())
};
