#pragma once
// The heroes' own skills, one class a hero, each with its own effect on its template:
//   TQ_Player1Skill  every living enemy near the hero, once a tick, from the first moment of the cast;
//   TQ_Player2Skill  a chain that leaps to the nearest enemy not struck yet, and back to the first;
//   TQ_Player3Skill  the first hero's rule, a moment later, dealing the pets' damage;
//   TQ_Player4Skill  the first hero's rule.
// "Near" is a squared distance below ten times the row's FireRange.
#include <boost/describe.hpp>

#include <string>

#include "battle/skills/TQ_PlayerSkillBase.h"
#include "engine/core/object.h"

namespace engine {
class ParticleEffect;
}

class TQ_Player1Skill : public TQ_PlayerSkillBase {
public:
    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Player1Skill, (TQ_PlayerSkillBase), (Ps), (), ())

protected:
    // One tick: strikes every living enemy in reach with `value`.
    void StrikeNear(const std::string& value);
    void Attack();
};

class TQ_Player2Skill : public TQ_PlayerSkillBase {
public:
    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Player2Skill, (TQ_PlayerSkillBase), (Ps), (), ())

private:
    void Attack();
};

class TQ_Player3Skill : public TQ_Player1Skill {
public:
    // The first tick waits this long beyond one tick interval, for the pets' wind-up.
    static constexpr double kWindUp = 0.65;  // seconds

    void Init() override;

    BOOST_DESCRIBE_CLASS(TQ_Player3Skill, (TQ_Player1Skill), (), (), ())

private:
    void Attack();
};

class TQ_Player4Skill : public TQ_Player1Skill {
public:
    BOOST_DESCRIBE_CLASS(TQ_Player4Skill, (TQ_Player1Skill), (), (), ())
};
