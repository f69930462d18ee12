/*
 * Writes mono float samples as a 16-bit PCM WAV file: a fixed header, then the data. The sizes in
 * the header are worked out from the sample count beforehand, so the stream is written once from
 * front to back. The bytes go to a temporary name that is renamed at the end.
 */
#include "WavFile.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <fstream>
#include <stdexcept>

#include "Voice.h"

namespace audio {

namespace {

constexpr std::uint16_t kPcm = 1;
constexpr std::uint16_t kChannels = 1;
constexpr std::uint16_t kBitsPerSample = 16;
constexpr std::uint32_t kBytesPerSample = kBitsPerSample / 8;
constexpr std::uint32_t kFormatChunkSize = 16;
// "WAVE" takes 4 bytes, the format chunk 8 + 16 and the data chunk's own header 8.
constexpr std::uint32_t kHeaderAfterSize = 36;  // the bytes of the header after the size field

// Writes the low byte first whatever the host's byte order: 44100, or 0xAC44, in 4 bytes is 44 AC
// 00 00.
void PutLittle(std::ofstream& out, std::uint32_t value, int bytes) {
    for (int i = 0; i < bytes; ++i) out.put(static_cast<char>((value >> (8 * i)) & 0xFF));
}

}  // namespace

void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples) {
    const auto dataBytes = static_cast<std::uint32_t>(samples.size() * kBytesPerSample);
    std::filesystem::create_directories(path.parent_path());
    std::filesystem::path partial = path;
    partial += ".partial";
    {
        // The inner block closes the stream before the rename below.
        std::ofstream out(partial, std::ios::binary);
        out.write("RIFF", 4);
        PutLittle(out, kHeaderAfterSize + dataBytes, 4);
        out.write("WAVEfmt ", 8);
        PutLittle(out, kFormatChunkSize, 4);
        PutLittle(out, kPcm, 2);
        PutLittle(out, kChannels, 2);
        PutLittle(out, kSampleRate, 4);
        PutLittle(out, kSampleRate * kChannels * kBytesPerSample, 4);
        PutLittle(out, kChannels * kBytesPerSample, 2);
        PutLittle(out, kBitsPerSample, 2);
        out.write("data", 4);
        PutLittle(out, dataBytes, 4);
        for (float sample : samples) {
            // Louder samples are clipped rather than wrapped round. Scaling by 32767 keeps both
            // sides equal, so -1 becomes -32767.
            const auto value =
                static_cast<std::int16_t>(std::lround(std::clamp(sample, -1.0f, 1.0f) * 32767));
            PutLittle(out, static_cast<std::uint16_t>(value), 2);
        }
        if (!out) throw std::runtime_error(partial.string() + ": cannot be written");
    }
    std::filesystem::rename(partial, path);
}

}  // namespace audio
