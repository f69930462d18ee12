#pragma once
// The text of a recipe (one effect: global settings and layers) or of a score (instruments, note
// patterns and the tracks that string them together). The format is described in
// content/Audio/README.md.
#include <cstdint>
#include <filesystem>
#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "Layer.h"

namespace audio {

// A mistake in a file, with its place: "bgm.score:12: ...".
class SoundFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

struct Note {
    double beat = 0;            // from the start of its pattern
    double beats = 1;           // how long it lasts
    std::vector<double> freqs;  // Hz, one per note of a chord; empty for an unpitched hit
    double velocity = 1;
};

struct Pattern {
    std::string instrument;
    double beats = 0;
    std::vector<Note> notes;
};

struct Track {
    int line = 0;
    std::vector<std::string> bars;  // pattern names, each repeated as written; "-" is a silent bar
};

struct SoundFile {
    double peakDb = -6;  // the loudest sample after mixing, in dB below full scale
    double delayTime = 0, delayFeedback = 0;
    std::uint64_t seed = 1;

    Sound effect;  // a recipe's own layers

    double tempo = 0;  // quarter notes a minute
    int beatsPerBar = 4;
    int bars = 0;
    std::map<std::string, Sound> instruments;
    std::map<std::string, Pattern> patterns;
    std::vector<Track> tracks;

    bool IsScore() const { return !tracks.empty(); }
};

SoundFile ReadSoundFile(const std::filesystem::path& path);

}  // namespace audio
