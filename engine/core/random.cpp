/*
 * Draws numbers from a seeded engine; the free functions share the current world's sequence, so
 * each real draw shifts later ones.
 */
#include "engine/core/random.h"

#include "engine/core/world.h"

namespace engine {

int Random::Int(int min, int max) {
    // An empty range draws nothing and leaves the sequence where it was.
    if (max <= min) return min;
    return std::uniform_int_distribution<int>(min, max - 1)(engine_);
}

float Random::Float(float min, float max) {
    if (max <= min) return min;
    // The closed range: a 24-bit step count that reaches both ends.
    constexpr std::uint64_t kSteps = 1u << 24;
    // Steps run from 0 to 2^24, all exact in a float.
    const auto step = static_cast<float>(engine_() % (kSteps + 1)) / static_cast<float>(kSteps);
    return min + (max - min) * step;
}

int RandomInt(int min, int max) {
    return CurrentWorld().GetRandom().Int(min, max);
}
float RandomFloat(float min, float max) {
    return CurrentWorld().GetRandom().Float(min, max);
}
float RandomValue() {
    return CurrentWorld().GetRandom().Value();
}

}  // namespace engine
