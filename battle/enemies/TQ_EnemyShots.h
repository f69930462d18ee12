#pragma once
// What enemies throw: a projectile for ranged attackers and the hit effect of a melee blow.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class ParticleEffect;
}

class TQ_EnemyWeapon : public Lumo::PoolBase {
public:
    engine::Ref<engine::ParticleEffect> Ps;   // trail
    engine::Ref<engine::ParticleEffect> Exp;  // impact
    // Goes back 0.5 s after every take; the flight takes 0.2 s.
    void Initialize() override;
    BOOST_DESCRIBE_CLASS(TQ_EnemyWeapon, (Lumo::PoolBase), (Ps, Exp), (), ())
};

class TQ_HitPs : public Lumo::PoolBase {
public:
    // Goes back 0.3 s after every take, with the blow's sound.
    void Initialize() override;
    BOOST_DESCRIBE_CLASS(TQ_HitPs, (Lumo::PoolBase), (), (), ())
};
