#pragma once
// The cast of the hero's own skill, as the hero controller's repeating call makes it every cooldown.

struct TQ_HeroInfo;
class TQ_PlayerSkillBase;
namespace Lumo {
class PoolBase;
}

namespace battle {

// Starts a hero skill object that the caster has taken from its pool: it gets the hero's record and
// begins its cast. Anything that is no hero skill object is given back.
void StartPlayerSkill(Lumo::PoolBase& skill, const TQ_HeroInfo& hero);

// Takes the skill object of the hero in use from its pool under the hero, at the hero's feet, and
// starts it. Nullptr, casting nothing, when there is no hero or the hero has no skill object.
TQ_PlayerSkillBase* CreatePlayerSkill();

}  // namespace battle
