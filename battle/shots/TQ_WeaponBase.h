#pragma once
// A shot of the hero or a pet: it flies to where its target stood at launch and lands its damage
// on arrival through the enemy's one damage entry. There is no miss; a target that died meanwhile,
// or whose object has begun another life, ignores it.
#include <boost/describe.hpp>

#include <string>

#include "battle/enemies/TQ_EnemyBase.h"
#include "engine/core/math.h"
#include "framework/pool/PoolBase.h"

class TQ_WeaponBase : public Lumo::PoolBase {
public:
    // Flight time in seconds.
    float time = 0.2f;

    virtual void Shoot(bool /*isCrit*/, const std::string& /*value*/, const TQ_EnemyTarget& /*enemyBase*/,
                       engine::Vec3 /*offset*/) {}

    BOOST_DESCRIBE_CLASS(TQ_WeaponBase, (Lumo::PoolBase), (time), (), ())

protected:
    // Where the shot lands: the target's position now plus the aim offset.
    static engine::Vec3 AimPoint(const TQ_EnemyTarget& target, engine::Vec3 offset);
    // Turns the shot's right axis towards a point.
    void PointAt(engine::Vec3 point);
    // The hit, if the target is still in the life that was aimed at.
    static void Land(const TQ_EnemyTarget& target, const std::string& value, bool isCrit);
};
