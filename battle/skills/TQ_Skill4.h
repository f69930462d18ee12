#pragma once
// The attack-speed buff: while it lives (the level row's CoolDown, in place of MinCD) the hero burns
// with its Fire and the attack-speed formula adds the row's Damage, read as a decimal number, to the
// hero's attack-speed multiplier. Giving it back, at its end or when the skill bar takes every skill
// back, puts out the fire and takes the bonus away.
#include <boost/describe.hpp>

#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/object.h"

namespace engine {
class ParticleEffect;
}

class TQ_Skill4 : public TQ_SkillBase {
public:
    // Plays once as the buff takes hold.
    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;
    void EnqueueSelf() override;

    // The attack-speed bonus in force; 0 when no buff is.
    static float AttackSpeed();

    BOOST_DESCRIBE_CLASS(TQ_Skill4, (TQ_SkillBase), (Ps), (), ())

private:
    void SetFire(bool burning);
};
