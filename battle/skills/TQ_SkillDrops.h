#pragma once
// The equipped skills that drop things from the sky: each piece appears ten units above the hero's
// feet and falls, gliding out sideways, onto the enemies; its impact effect plays where it lands.
#include <boost/describe.hpp>

#include <vector>

#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine

// One heavy drop, half a second after the cast, that crushes every enemy as it lands. With no enemy
// to land on it stays where it fell.
class TQ_Skill3 : public TQ_SkillBase {
public:
    static constexpr double kDropAfter = 0.5;  // seconds
    static constexpr double kFall = 0.5;       // seconds

    engine::Ref<engine::Node> Target;
    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill3, (TQ_SkillBase), (Target, Ps), (), ())

private:
    void Drop();
    void Land();
};

// A chain of drops, one a tick: each falls on the nearest enemy not struck yet in this cast, or on the
// first one struck once every living enemy has been. Target holds a piece for every tick.
class TQ_Skill5 : public TQ_SkillBase {
public:
    static constexpr double kFall = 0.5;  // seconds
    // While the hero shoots walking, drops land this far beyond their target.
    static constexpr double kWalkingLead = 5;

    std::vector<engine::Ref<engine::Node>> Target;
    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill5, (TQ_SkillBase), (Target, Ps), (), ())

private:
    void Attack();
};

// A shower of drops, one a tick, each landing a little ahead of the hero at a random spot and blasting
// every enemy that was there when it landed. Target holds a piece for every tick.
class TQ_Skill10 : public TQ_SkillBase {
public:
    static constexpr double kFall = 1;  // seconds
    static constexpr float kLandNearest = 5, kLandFarthest = 7;
    static constexpr float kLandSpread = 2;

    std::vector<engine::Ref<engine::Node>> Target;
    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill10, (TQ_SkillBase), (Target, Ps), (), ())

private:
    void Attack();
    void Land(engine::Node& piece);
};

// The showers of other pieces, each on its own template.
class TQ_Skill8 : public TQ_Skill10 {
public:
    BOOST_DESCRIBE_CLASS(TQ_Skill8, (TQ_Skill10), (), (), ())
};
class TQ_Skill11 : public TQ_Skill10 {
public:
    BOOST_DESCRIBE_CLASS(TQ_Skill11, (TQ_Skill10), (), (), ())
};
class TQ_Skill12 : public TQ_Skill10 {
public:
    BOOST_DESCRIBE_CLASS(TQ_Skill12, (TQ_Skill10), (), (), ())
};
