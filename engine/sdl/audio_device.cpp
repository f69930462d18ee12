#include "engine/sdl/audio_device.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <algorithm>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

namespace engine {
namespace {

constexpr int kFrequency = 44100;  // Hz, as the clips are baked
constexpr int kOutputChannels = 2;
constexpr int kBufferFrames = 1024;
constexpr int kFirstMixerChannels = 16;

// Long clips (the music) are streamed from their file through the mixer's one music channel rather
// than decoded whole: a minute of music would otherwise sit in memory at the output's rate. The
// short effects are decoded once and kept. A long clip asked for while the music channel is taken
// is decoded like an effect.
constexpr std::uintmax_t kStreamedClipBytes = 1 << 20;

class MixerDevice final : public AudioDevice {
public:
    MixerDevice() { channelVoices_.assign(std::size_t(Mix_AllocateChannels(kFirstMixerChannels)), -1); }
    ~MixerDevice() override {
        Mix_HaltMusic();
        Mix_HaltChannel(-1);
        clips_.clear();
        Mix_CloseAudio();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
    }

    std::uint32_t LoadClip(const std::string& file) override {
        if (auto known = handles_.find(file); known != handles_.end()) return known->second;
        Clip clip;
        std::error_code error;
        const std::uintmax_t bytes = std::filesystem::file_size(file, error);
        if (error) return 0;
        if (bytes >= kStreamedClipBytes) {
            clip.music.reset(Mix_LoadMUS(file.c_str()));
            if (!clip.music) return 0;
        } else if (!Decode(file, clip)) {
            return 0;
        }
        clip.file = file;
        clips_.push_back(std::move(clip));
        return handles_[file] = std::uint32_t(clips_.size());
    }

    VoiceId Play(std::uint32_t clip, float volume, bool loop) override {
        if (clip == 0 || clip > clips_.size()) return -1;
        Clip& played = clips_[clip - 1];
        if (played.music && !Mix_PlayingMusic()) return PlayMusic(*played.music, volume, loop);
        if (!played.chunk && !Decode(played.file, played)) return -1;
        int channel = FreeChannel();
        Mix_Volume(channel, MixerVolume(volume));
        if (Mix_PlayChannel(channel, played.chunk.get(), loop ? -1 : 0) < 0) return -1;
        VoiceId voice = NextVoice();
        channelVoices_[std::size_t(channel)] = voice;
        return voice;
    }

    void Stop(VoiceId voice) override {
        if (IsMusic(voice)) {
            Mix_HaltMusic();
            musicVoice_ = -1;
        } else if (int channel = ChannelOf(voice); channel >= 0) {
            Mix_HaltChannel(channel);
            channelVoices_[std::size_t(channel)] = -1;
        }
    }

    void SetVolume(VoiceId voice, float volume) override {
        if (IsMusic(voice)) {
            Mix_VolumeMusic(MixerVolume(volume));
        } else if (int channel = ChannelOf(voice); channel >= 0) {
            Mix_Volume(channel, MixerVolume(volume));
        }
    }

    bool IsPlaying(VoiceId voice) const override {
        if (IsMusic(voice)) return Mix_PlayingMusic() != 0;
        int channel = ChannelOf(voice);
        return channel >= 0 && Mix_Playing(channel);
    }

private:
    struct Clip {
        std::string file;
        std::unique_ptr<Mix_Chunk, decltype(&Mix_FreeChunk)> chunk{nullptr, Mix_FreeChunk};
        std::unique_ptr<Mix_Music, decltype(&Mix_FreeMusic)> music{nullptr, Mix_FreeMusic};
    };

    static bool Decode(const std::string& file, Clip& clip) {
        // The mixer loses a stream it was told to close when decoding fails, so it is closed here.
        SDL_RWops* stream = SDL_RWFromFile(file.c_str(), "rb");
        if (!stream) return false;
        clip.chunk.reset(Mix_LoadWAV_RW(stream, 0));
        SDL_RWclose(stream);
        return clip.chunk != nullptr;
    }

    VoiceId PlayMusic(Mix_Music& music, float volume, bool loop) {
        Mix_VolumeMusic(MixerVolume(volume));
        if (Mix_PlayMusic(&music, loop ? -1 : 1) != 0) return -1;
        musicVoice_ = NextVoice();
        return musicVoice_;
    }

    static int MixerVolume(float volume) {
        return int(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME + 0.5f);
    }

    bool IsMusic(VoiceId voice) const { return voice >= 0 && voice == musicVoice_; }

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

    std::vector<Clip> clips_;
    std::unordered_map<std::string, std::uint32_t> handles_;
    std::vector<VoiceId> channelVoices_;  // the voice each channel last played
    VoiceId musicVoice_ = -1;             // the voice on the music channel, when it is the last one there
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
