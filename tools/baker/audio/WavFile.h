#pragma once
// Packaged clips are 44.1 kHz, 16-bit, one channel.
#include <filesystem>
#include <vector>

namespace audio {

// Samples from -1 to 1. The file is written beside its place and moved in, so that a failed
// bake never leaves half a clip.
void WriteWav(const std::filesystem::path& path, const std::vector<float>& samples);

}  // namespace audio
