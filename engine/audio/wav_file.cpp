/*
 * Walks the chunks of a RIFF file to find its format, then works out the length in seconds from
 * the data size, the bytes per frame and the sample rate.
 */
#include "engine/audio/wav_file.h"

#include <cstring>

namespace engine {
namespace {

std::uint32_t Little32(const std::uint8_t* at) {
    // The top byte is widened before its shift, since 24 places could push it into an int's sign
    // bit. The bytes 44 AC 00 00 give 44100.
    return at[0] | at[1] << 8 | at[2] << 16 | std::uint32_t(at[3]) << 24;
}
std::uint16_t Little16(const std::uint8_t* at) {
    return std::uint16_t(at[0] | at[1] << 8);
}

}  // namespace

std::optional<WavFormat> ReadWavFormat(std::span<const std::uint8_t> bytes) {
    constexpr std::size_t kRiffHeader = 12, kChunkHeader = 8, kFormatSize = 16;
    if (bytes.size() < kRiffHeader || std::memcmp(bytes.data(), "RIFF", 4) != 0 ||
        std::memcmp(bytes.data() + 8, "WAVE", 4) != 0) {
        return std::nullopt;
    }
    WavFormat format;
    std::uint32_t blockAlign = 0;
    bool haveFormat = false;
    for (std::size_t at = kRiffHeader; at + kChunkHeader <= bytes.size();) {
        const std::uint8_t* chunk = bytes.data() + at;
        std::size_t size = Little32(chunk + 4);
        std::size_t available = bytes.size() - at - kChunkHeader;
        if (std::memcmp(chunk, "fmt ", 4) == 0 && size >= kFormatSize && available >= kFormatSize) {
            format.channels = Little16(chunk + 10);
            format.sampleRate = int(Little32(chunk + 12));
            blockAlign = Little16(chunk + 20);
            format.bitsPerSample = Little16(chunk + 22);
            // Both are divisors below, so a zero in either leaves the format unusable.
            haveFormat = format.sampleRate > 0 && blockAlign > 0;
        } else if (std::memcmp(chunk, "data", 4) == 0) {
            // The format must come before the data. With it, 176400 bytes in 4-byte frames at
            // 44100 Hz make 1 second.
            if (!haveFormat) return std::nullopt;
            // A writer that could not seek may leave the size too large; the file's end bounds it.
            format.seconds = double(std::min(size, available) / blockAlign) / format.sampleRate;
            return format;
        }
        // A size of 5 moves on by 14: 8 of header, 5 of body and 1 of padding.
        at += kChunkHeader + size + (size & 1);  // chunks are padded to even sizes
    }
    return std::nullopt;
}

}  // namespace engine
