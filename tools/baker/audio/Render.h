#pragma once
// Turns a recipe or a score into samples: every voice mixed, the delay line added, and the whole
// scaled to the file's peak. A score's mix is a seamless loop: what rings past its end is heard
// again at its start.
#include <vector>

#include "SoundFile.h"

namespace audio {

std::vector<float> Render(const SoundFile& file);

}  // namespace audio
