#pragma once
// Whom the skills strike. Distances are squared and measured from the skill object, which stands at
// the hero's feet; the candidates are the level's enemies in list order. A skill remembers an enemy
// as the life it struck, so an enemy object that has gone back to its pool and come out again in the
// next wave is a different enemy.
#include <functional>
#include <vector>

#include "battle/enemies/TQ_EnemyBase.h"
#include "engine/core/math.h"

namespace battle::skills {

// The living enemy nearest to `from` that `hit` does not hold; ties keep the first in list order.
// Nullptr when no enemy is nearer than the search start.
TQ_EnemyBase* Nearest(engine::Vec3 from, const std::vector<TQ_EnemyTarget>& hit = {});
// The next link of a chain: the nearest enemy not struck in this cast, or, once every living one has
// been, the first one struck (alive or not, while that life lasts). Nullptr when there is neither.
TQ_EnemyBase* NextInChain(engine::Vec3 from, const std::vector<TQ_EnemyTarget>& hit);
// The living enemies whose squared distance is below `reach`, in list order.
std::vector<TQ_EnemyTarget> AliveWithin(engine::Vec3 from, double reach);

// Strikes every enemy of the list, dead ones too (they ignore it), walking it by position and
// reading its length again at every step: a kill that ends a wave carries the walk on into the next
// wave's units from the next position, and a kill that takes an enemy out of the list skips the one
// that moves into its place. The walk ends at the end of the list as it is then.
void StrikeEachByPosition(const std::function<void(TQ_EnemyBase&)>& strike);
// Strikes every enemy that was in the list when the strike began, once each; enemies that a kill
// brings in are left for the next strike.
void StrikeEachOnce(const std::function<void(TQ_EnemyBase&)>& strike);

}  // namespace battle::skills
