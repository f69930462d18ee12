#pragma once
// Renders one layer played once into a mix.
#include <cstdint>
#include <vector>

#include "Layer.h"

namespace audio {

constexpr int kSampleRate = 44100;

// A small fast generator, so that a recipe's noise comes out the same on every build.
class Random {
public:
    explicit Random(std::uint64_t seed) : state_(seed * 0x9E3779B97F4A7C15ULL + 1) {}
    double Uniform();  // -1 to 1
private:
    std::uint64_t state_;
};

struct Mix {
    std::vector<float> dry;
    std::vector<float> send;  // what goes to the delay line
    void Reserve(std::size_t samples);
};

struct VoiceStart {
    double time = 0;       // seconds
    double freq = 0;       // Hz; 0: the layer's own
    double gate = -1;      // seconds held; below 0: the layer's own length
    double amplitude = 1;  // linear
};

// The seconds the voice sounds for, release included.
double VoiceDuration(const Layer& layer, double gate);
void RenderVoice(const Layer& layer, const VoiceStart& start, Random& random, Mix& mix);

}  // namespace audio
