#pragma once
// Sound output: the SDL mixer in engine/sdl, or none (the game then plays silently).
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/component.h"

namespace engine {

class Assets;

using VoiceId = std::int32_t;  // -1: nothing playing

class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Decodes a packaged WAV; a handle, or 0 when it cannot be read.
    virtual std::uint32_t LoadClip(const std::string& file) = 0;
    virtual VoiceId Play(std::uint32_t clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// A packaged clip: "Audio/<name>.wav".
struct AudioClip {
    std::string name;
    std::string file;
    double length = 0;  // seconds
    std::uint32_t handle = 0;
    static std::unique_ptr<AudioClip> Load(Assets& assets, std::string_view path);
};

class AudioSource : public Component {
public:
    const AudioClip* clip = nullptr;
    bool loop = false;
    float volume = 1;
    bool mute = false;

    void Play();
    void Stop();
    bool IsPlaying() const;
    void SetVolume(float value);
    void SetMute(bool value);

    BOOST_DESCRIBE_CLASS(AudioSource, (), (loop, volume, mute), (), ())

protected:
    void OnDisable() override { Stop(); }

private:
    VoiceId voice_ = -1;
};

}  // namespace engine
