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

// Voices are never reused: a voice that has ended, or was stopped, stays ended whatever plays next.
class AudioDevice {
public:
    virtual ~AudioDevice() = default;
    // Decodes a packaged WAV once; the same file gives the same handle. 0 when it cannot be read.
    virtual std::uint32_t LoadClip(const std::string& file) = 0;
    // Volume 0..1; -1 when the clip is unknown.
    virtual VoiceId Play(std::uint32_t clip, float volume, bool loop) = 0;
    virtual void Stop(VoiceId voice) = 0;
    virtual void SetVolume(VoiceId voice, float volume) = 0;
    virtual bool IsPlaying(VoiceId voice) const = 0;
};

// A packaged clip: "Audio/<name>.wav", loaded through Assets::Get<AudioClip>(path); each device
// decodes it on first play.
struct AudioClip {
    std::string name;   // the file stem
    std::string file;   // where it lies on disk
    double length = 0;  // seconds
    static std::unique_ptr<AudioClip> Load(Assets& assets, std::string_view path);
};

// Plays one clip at a time through the world's device; with no device it stays silent and never
// reads as playing. A muted source keeps playing at volume 0.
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
    float HeardVolume() const;

    VoiceId voice_ = -1;
};

}  // namespace engine
