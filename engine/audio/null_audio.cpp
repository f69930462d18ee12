/*
 * Hands out clip handles and voice ids, and counts down the voices that do not loop as Advance is
 * called.
 */
#include "engine/audio/null_audio.h"

#include <fstream>
#include <iterator>

#include "engine/audio/wav_file.h"

namespace engine {

std::uint32_t NullAudioDevice::LoadClip(const std::string& file) {
    if (auto known = handles_.find(file); known != handles_.end()) return known->second;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto format = ReadWavFormat(bytes);
    // A file that cannot be opened yields no bytes and ends here too. The failure is not
    // remembered, so a later call reads again.
    if (!format) return 0;
    clips_.push_back({file, format->seconds});
    // Handles are index plus one, which leaves 0 for failure.
    return handles_[file] = std::uint32_t(clips_.size());
}

VoiceId NullAudioDevice::Play(std::uint32_t clip, float volume, bool loop) {
    if (clip == 0 || clip > clips_.size()) return -1;
    ++plays_;
    VoiceId voice = nextVoice_++;
    voices_[voice] = {clip, volume, loop, clips_[clip - 1].length};
    return voice;
}

void NullAudioDevice::SetVolume(VoiceId voice, float volume) {
    if (auto found = voices_.find(voice); found != voices_.end()) found->second.volume = volume;
}

void NullAudioDevice::Advance(double seconds) {
    for (auto entry = voices_.begin(); entry != voices_.end();) {
        Voice& voice = entry->second;
        // The loop test comes first, so a looping voice loses no time. With 1.5 seconds remaining,
        // Advance(1) leaves 0.5 and a second one erases the voice.
        if (!voice.loop && (voice.remaining -= seconds) <= 0) {
            entry = voices_.erase(entry);
        } else {
            ++entry;
        }
    }
}

}  // namespace engine
