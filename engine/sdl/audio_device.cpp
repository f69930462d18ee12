#include "engine/sdl/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <limits>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr int kFrequency = 44100;  // Hz, as the clips are baked
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstMixerChannels = 16;

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { channelVoices_.assign(std::size_t(Mix_AllocateChannels(kFirstMixerChannels)), -1); }
    ~MixerDevice() override {
        Mix_HaltChannel(-1);
        chunks_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::uint32_t LoadClip(const std::string& file) override {
        if (auto known = handles_.find(file); known != handles_.end()) return known->second;
        // The mixer loses a stream it was told to close when decoding fails, so it is closed here.
        SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
        if (!stream) return 0;
        Mix_Chunk* chunk = Mix_LoadWAV_RW(stream, 0);
        SDL_RWclose(stream);
        if (!chunk) return 0;
        chunks_.emplace_back(chunk, Mix_FreeChunk);
        return handles_[file] = std::uint32_t(chunks_.size());
    }

    VoiceId Play(std::uint32_t clip, float volume, bool loop) override {
        if (clip == 0 || clip > chunks_.size()) return -1;
        int channel = FreeChannel();
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, chunks_[clip - 1].get(), loop ? -1 : 0) < 0) return -1;
        VoiceId voice = NextVoice();
        channelVoices_[std::size_t(channel)] = voice;
        return voice;
    }

    void Stop(VoiceId voice) override {
        if (int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            channelVoices_[std::size_t(channel)] = -1;
        }
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (int channel = ChannelOf(voice); channel >= 0) Mix_Volume(channel, MixerVolume(volume));
    }

    bool IsPlaying(VoiceId voice) const override {
        int channel = ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel);
    }

private:
    static int MixerVolume(float volume) {
        return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    }

    int ChannelOf(VoiceId voice) const {
        if (voice < 0) return -1;
        auto found = std::find(channelVoices_.begin(), channelVoices_.end(), voice);
        return found == channelVoices_.end() ? -1 : int(found - channelVoices_.begin());
    }

    // A channel with nothing on it, doubling the channels when every one is busy.
    int FreeChannel() {
        for (std::size_t channel = 0; channel < channelVoices_.size(); ++channel) {
            if (!Mix_Playing(int(channel))) return int(channel);
        }
        int first = int(channelVoices_.size());
        channelVoices_.resize(std::size_t(Mix_AllocateChannels(first * 2)), -1);
        return first;
    }

    VoiceId NextVoice() {
        VoiceId voice = nextVoice_;
        nextVoice_ = nextVoice_ == std::numeric_limits<VoiceId>::max() ? 0 : nextVoice_ + 1;
        return voice;
    }

    std::vector<std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)>> chunks_;
    std::unordered_map<std::string, std::uint32_t> handles_;
    std::vector<VoiceId> channelVoices_;  // the voice each channel last played
    VoiceId nextVoice_ = 0;
};

}  // namespace

std::unique_ptr<AudioDevice> OpenAudioDevice(std::string* error) {
    auto fail = [&](const char* what) -> std::unique_ptr<AudioDevice> {
        if (error) *error = std::string(what) + ": " + SDL_GetError();
        return nullptr;
    };
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return fail("No sound output");
    if (Mix_OpenAudio(kFrequency, AUDIO_S16SYS, kOutputChannels, kBufferFrames) != 0) {
        auto failed = fail("The sound output cannot be opened");
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return failed;
    }
    return std::make_unique<MixerDevice>();
}

}  // namespace engine
