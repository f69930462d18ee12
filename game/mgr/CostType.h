#pragma once

// The currencies that have live labels, in the order of their icons. The page manager of the
// framework will own this list; until it does, the game declares it here under the framework's name.

namespace Lumo {

enum class CostType { Gold = 0, Gem = 1, HeroSp = 2, Ore = 3, Hoe = 4, ExpCrystal = 5 };

}  // namespace Lumo
