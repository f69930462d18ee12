#pragma once
// The equipped skills that strike without throwing anything: a spark that leaps from enemy to enemy,
// a blast that goes off a while after the cast, and a single bolt on the nearest enemy.
#include <boost/describe.hpp>

#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine

// One link a tick, at once and every DamageTime: the spark leaps to the nearest enemy not struck yet
// in this cast, or back to the first one struck, and plays there. The tick is counted before it acts.
class TQ_Skill6 : public TQ_SkillBase {
public:
    engine::Ref<engine::ParticleEffect> Target;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill6, (TQ_SkillBase), (Target), (), ())

private:
    void Attack();
};

// Every enemy is struck once, 1.7 s after the cast; Ps plays then. Giving the skill back first
// defuses it.
class TQ_Skill7 : public TQ_SkillBase {
public:
    static constexpr double kFuse = 1.7;  // seconds

    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill7, (TQ_SkillBase), (Ps), (), ())

private:
    void Attack();
};

// At the cast, Target appears on the nearest enemy in reach, which is struck once.
class TQ_Skill9 : public TQ_SkillBase {
public:
    engine::Ref<engine::Node> Target;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill9, (TQ_SkillBase), (Target), (), ())
};
