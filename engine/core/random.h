#pragma once
// The world's seeded random source; the same seed gives the same game.
#include <cstdint>
#include <random>

namespace engine {

class Random {
public:
    explicit Random(std::uint64_t seed = 1) : engine_(seed) {}
    void Seed(std::uint64_t seed) { engine_.seed(seed); }
    // An integer in [min, max): max itself is never drawn; min when max <= min.
    int Int(int min, int max);
    // A float in [min, max], both ends included.
    float Float(float min, float max);
    // A float in [0, 1].
    float Value() { return Float(0, 1); }
    std::uint64_t Bits() { return engine_(); }

private:
    std::mt19937_64 engine_;
};

// Shortcuts for the current world's source.
int RandomInt(int min, int max);
float RandomFloat(float min, float max);
float RandomValue();

}  // namespace engine
