#pragma once
// The cast of the hero's own skill, as the hero controller's repeating call makes it every cooldown.

class TQ_PlayerSkillBase;

namespace battle {

// Takes the skill object of the hero in use from its pool under the hero, at the hero's feet, gives it
// the hero's record and starts it. Nullptr, casting nothing, when there is no hero or the hero has no
// skill object.
TQ_PlayerSkillBase* CreatePlayerSkill();

}  // namespace battle
