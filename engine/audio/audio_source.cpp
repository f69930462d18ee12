/*
 * Reads clip details from WAV headers and drives at most one device voice per source. Play stops
 * the old voice, loads the clip and keeps the new id in voice_, which Stop, IsPlaying and
 * SetVolume then use. A negative voice_ means no voice, and a world without an audio device is
 * tolerated throughout.
 */
#include <algorithm>
#include <filesystem>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/audio/wav_file.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

ENGINE_COMPONENT(engine::AudioSource);

namespace engine {

std::unique_ptr<AudioClip> AudioClip::Load(Assets& assets, std::string_view path) {
    auto bytes = assets.ReadBytes(path);
    auto format = bytes ? ReadWavFormat(*bytes) : std::nullopt;
    if (!format) return nullptr;
    auto clip = std::make_unique<AudioClip>();
    clip->name = std::filesystem::path(path).stem().string();
    clip->file = (assets.Root() / path).string();
    clip->length = format->seconds;
    return clip;
}

float AudioSource::HeardVolume() const {
    return mute ? 0.0f : std::clamp(volume, 0.0f, 1.0f);
}

void AudioSource::Play() {
    // Runs before the checks, so a call that fails them still ends the old voice.
    Stop();
    AudioDevice* device = GetWorld().Audio();
    if (!clip || !device || !IsActiveAndEnabled()) return;
    std::uint32_t handle = device->LoadClip(clip->file);
    if (handle != 0) voice_ = device->Play(handle, HeardVolume(), loop);
}

void AudioSource::Stop() {
    if (voice_ < 0) return;
    if (AudioDevice* device = GetWorld().Audio()) device->Stop(voice_);
    voice_ = -1;
}

bool AudioSource::IsPlaying() const {
    AudioDevice* device = GetWorld().Audio();
    return voice_ >= 0 && device && device->IsPlaying(voice_);
}

void AudioSource::SetVolume(float value) {
    volume = value;
    if (AudioDevice* device = GetWorld().Audio(); device && voice_ >= 0)
        device->SetVolume(voice_, HeardVolume());
}

void AudioSource::SetMute(bool value) {
    mute = value;
    // Passes the unchanged volume back so that a live voice picks up the new mute state.
    SetVolume(volume);
}

}  // namespace engine
