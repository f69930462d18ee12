#pragma once
// Sound through SDL_mixer: one mixer channel per playing voice, more channels when all are busy.
#include <memory>
#include <string>

#include "engine/audio/audio.h"

namespace engine {

// The sound output, or nullptr with `error` set when no audio device can be opened; the game then
// plays silently.
std::unique_ptr<AudioDevice> OpenAudioDevice(std::string* error = nullptr);

}  // namespace engine
