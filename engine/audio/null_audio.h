#pragma once
// A device that plays nothing but keeps time like one: a voice ends once its clip's length has
// passed on the device's own clock, which the owner moves on. For tests of what the game plays.
#include <map>
#include <string>
#include <vector>

#include "engine/audio/audio.h"

namespace engine {

class NullAudioDevice final : public AudioDevice {
public:
    struct Voice {
        std::uint32_t clip;
        float volume;
        bool loop;
        double remaining;  // seconds
    };

    std::uint32_t LoadClip(const std::string& file) override;
    VoiceId Play(std::uint32_t clip, float volume, bool loop) override;
    void Stop(VoiceId voice) override { voices_.erase(voice); }
    void SetVolume(VoiceId voice, float volume) override;
    bool IsPlaying(VoiceId voice) const override { return voices_.contains(voice); }

    // Ends the voices whose clips run out within `seconds`; looping ones go on.
    void Advance(double seconds);
    const std::map<VoiceId, Voice>& Playing() const { return voices_; }
    // The file a handle was loaded from.
    const std::string& ClipFile(std::uint32_t clip) const { return clips_.at(clip - 1).file; }
    int PlayCount() const { return plays_; }

private:
    struct Clip {
        std::string file;
        double length;
    };
    std::vector<Clip> clips_;
    std::map<std::string, std::uint32_t> handles_;
    std::map<VoiceId, Voice> voices_;
    VoiceId nextVoice_ = 0;
    int plays_ = 0;
};

}  // namespace engine
