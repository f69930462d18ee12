#pragma once
// One layer of a sound: an oscillator through an envelope, a filter and a few modulations. A sound
// (an effect, or an instrument of the score) is the sum of its layers.
#include <cstdint>
#include <string>
#include <vector>

namespace audio {

enum class Wave { Sine, Triangle, Square, Saw, Pulse, Noise };
enum class FilterKind { None, Lowpass, Highpass, Bandpass };

struct Filter {
    FilterKind kind = FilterKind::None;
    double cutoff = 1000;     // Hz at the start of the voice
    double cutoffEnd = 1000;  // Hz at its end, reached exponentially
    double q = 0.707;
};

struct Repeat {
    int count = 1;
    double every = 0;   // seconds between starts
    double step = 0;    // semitones each repetition climbs above the one before
    double jitter = 0;  // semitones, up or down at random for each repetition
    double fadeDb = 0;  // each repetition this much quieter than the one before
};

struct Layer {
    Wave wave = Wave::Sine;
    double pulseWidth = 0.5;
    double freq = 440;                         // Hz; a pitched note of the score replaces it
    double transpose = 0;                      // semitones
    double sweep = 1;                          // the pitch is multiplied by this, exponentially...
    double sweepTime = 0;                      // ...over this many seconds (0: the whole voice)
    double vibratoRate = 0, vibratoDepth = 0;  // Hz, semitones
    double tremoloRate = 0, tremoloDepth = 0;  // Hz, 0 to 1
    double fmRatio = 0, fmIndex = 0, fmIndexEnd = 0;
    double attack = 0.002;  // seconds
    double decay = 0;       // seconds to fall 60 dB towards the sustain level; 0: no decay
    double sustain = 0;     // level once decayed, 0 to 1
    double length = 0;      // seconds held before the release (effects only); 0: attack + decay
    double release = 0.01;  // seconds to fall 60 dB once let go
    double at = 0;          // seconds from the start of the sound (effects only)
    double gainDb = 0;
    double drive = 0;  // soft saturation; 0: none
    double send = 0;   // share sent to the sound's delay line, 0 to 1
    Filter filter;
    Repeat repeat;
};

struct Sound {
    std::vector<Layer> layers;
    double legato = 0.9;  // share of a score note's length that is held
};

}  // namespace audio
