#pragma once
// Reaches of the fight. Every range test compares squared distances (GameTool::GetDis).
#include "engine/core/math.h"

namespace battle {

// How far a fighter sees an enemy: a squared distance of 80 is about 8.94 units.
inline constexpr double kFighterReach = 80;
// The best distance a search starts from, larger than any reach.
inline constexpr double kSearchStart = 9999;

}  // namespace battle
