#pragma once
// What the header of a WAV file says about its sound.
#include <cstdint>
#include <optional>
#include <span>

namespace engine {

struct WavFormat {
    int channels = 0;
    int sampleRate = 0;
    int bitsPerSample = 0;
    double seconds = 0;
};

// nullopt when the bytes are not a RIFF WAVE with a format and a data chunk.
std::optional<WavFormat> ReadWavFormat(std::span<const std::uint8_t> bytes);

}  // namespace engine
