/*
 * Builds a complete 16-bit PCM WAV in memory, with the same tone in every channel.
 */
#pragma once
// Small WAV files for the audio tests: a quiet tone of the given length.
#include <cmath>
#include <cstdint>
#include <string>

inline std::string WavBytes(double seconds, int sampleRate = 44100, int channels = 2,
                            std::string extraChunk = "") {
    // Lowest byte first, as WAV stores numbers: 44100 in 4 bytes is 44 AC 00 00 in hex.
    auto little = [](std::uint32_t value, int bytes) {
        std::string out;
        for (int i = 0; i < bytes; ++i) out += char((value >> (8 * i)) & 0xff);
        return out;
    };
    // A part of a frame is dropped.
    int frames = int(seconds * sampleRate);
    std::string samples;
    for (int frame = 0; frame < frames; ++frame) {
        auto value = std::int16_t(1000 * std::sin(frame * 0.05));
        for (int channel = 0; channel < channels; ++channel) samples += little(std::uint16_t(value), 2);
    }
    int blockAlign = channels * 2;
    // The byte rate is sampleRate * blockAlign: 44100 * 4 = 176400 for stereo.
    std::string format = "fmt " + little(16, 4) + little(1, 2) + little(channels, 2) + little(sampleRate, 4) +
                         little(sampleRate * blockAlign, 4) + little(blockAlign, 2) + little(16, 2);
    std::string data = "data" + little(std::uint32_t(samples.size()), 4) + samples;
    // extraChunk goes in as given, so it must bring its own header, size and pad byte.
    std::string body = "WAVE" + format + extraChunk + data;
    // The RIFF size leaves out its own 8 bytes of header.
    return "RIFF" + little(std::uint32_t(body.size()), 4) + body;
}
