#pragma once
// The equipped skills that strike every enemy on each tick of their series, with an effect of their
// own each time: pulses from the hero, a whirl that wanders ahead of it, and the storms.
#include <boost/describe.hpp>

#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/object.h"

namespace engine {
class ParticleEffect;
}

// Pulses at once and every 0.7 s, whatever the row's DamageTime, DamageTimes in all.
class TQ_Skill13 : public TQ_SkillBase {
public:
    static constexpr double kPulse = 0.7;  // seconds

    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill13, (TQ_SkillBase), (Ps), (), ())
};

// Ticks after one DamageTime and then every DamageTime; each tick Ps shows up somewhere 3 to 8 units
// ahead of the hero.
class TQ_Skill14 : public TQ_SkillBase {
public:
    static constexpr float kNearest = 3, kFarthest = 8;

    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill14, (TQ_SkillBase), (Ps), (), ())

private:
    void Attack();
};

// Ticks after one DamageTime and then every DamageTime, with Ps where the template puts it.
class TQ_Skill15 : public TQ_SkillBase {
public:
    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill15, (TQ_SkillBase), (Ps), (), ())
};

// The other storms, each on its own template.
class TQ_Skill16 : public TQ_Skill15 {
public:
    BOOST_DESCRIBE_CLASS(TQ_Skill16, (TQ_Skill15), (), (), ())
};
class TQ_Skill17 : public TQ_Skill15 {
public:
    BOOST_DESCRIBE_CLASS(TQ_Skill17, (TQ_Skill15), (), (), ())
};
class TQ_Skill18 : public TQ_Skill15 {
public:
    BOOST_DESCRIBE_CLASS(TQ_Skill18, (TQ_Skill15), (), (), ())
};
class TQ_Skill19 : public TQ_Skill15 {
public:
    BOOST_DESCRIBE_CLASS(TQ_Skill19, (TQ_Skill15), (), (), ())
};
class TQ_Skill20 : public TQ_Skill15 {
public:
    BOOST_DESCRIBE_CLASS(TQ_Skill20, (TQ_Skill15), (), (), ())
};
