#pragma once
// Distances and reaches of the fight. Every range test compares squared distances.
#include "engine/core/math.h"

namespace battle {

// How far a fighter sees an enemy: a squared distance of 80 is about 8.94 units.
inline constexpr double kFighterReach = 80;
// The best distance a search starts from, larger than any reach.
inline constexpr double kSearchStart = 9999;

inline double SquaredDistance(const engine::Vec3& a, const engine::Vec3& b) {
    const engine::Vec3 d = a - b;
    return d.x * d.x + d.y * d.y + d.z * d.z;
}

}  // namespace battle
