/*
 * Passes each target's death to the level controller, which decides what it means for the round.
 * Goblins and their house share one removal, so a village round waits for them all.
 */
#include "battle/dungeon/TQ_DungeonTargets.h"

#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(TQ_FeudalLordBase);
ENGINE_COMPONENT(TQ_GoblinBase);
ENGINE_COMPONENT(TQ_GoblinHouseBase);

void TQ_FeudalLordBase::RemoveEnemy() {
    if (GetNode().ActiveInHierarchy()) battle::Level().RemoveFeudalLord(*this);
}

void TQ_GoblinBase::RemoveEnemy() {
    if (GetNode().ActiveInHierarchy()) battle::Level().RemoveGoblin(*this);
}

void TQ_GoblinHouseBase::RemoveEnemy() {
    if (GetNode().ActiveInHierarchy()) battle::Level().RemoveGoblin(*this);
}

void TQ_GoblinHouseBase::Harm(const std::string& value, bool isCrit) {
    if (!GetIsDie() && House) {
        // The shake under way ends first, so quick hits do not pile punches onto the scale.
        engine::tween::KillTweensOf(*House, true);
        engine::tween::PunchScale(*House, {kShakeScale, -kShakeScale, 0}, kShakeSeconds, 4, 0.5);
    }
    TQ_EnemyBase::Harm(value, isCrit);
}
