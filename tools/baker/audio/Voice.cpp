/*
 * Turns one layer into samples and adds them to a mix, passing each sample through oscillator,
 * filter, drive, tremolo, envelope and gain. The envelope alone decides how long a voice lasts, so
 * VoiceDuration and RenderVoice agree on it. Phases are counted in cycles from 0 to 1. The random
 * generator belongs to the caller and moves on with each noise sample, so the order in which
 * voices are rendered changes the noise they get.
 */
#include "Voice.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace audio {

namespace {

constexpr double kTwoPi = 2 * std::numbers::pi;
// ln(1000): a decay or release time is the time to fall 60 dB.
constexpr double kSixtyDb = 6.907755278982137;
// The last moments of every voice fade to exactly zero, so that no voice ends on a step.
constexpr double kEndFade = 0.002;
// The shortest attack: a voice that starts at full level clicks.
constexpr double kShortestAttack = 0.0005;
// Filter coefficients are refreshed this often while the cutoff moves.
constexpr int kFilterRefresh = 16;

double Gate(const Layer& layer, double gate) {
    const double attack = std::max(layer.attack, kShortestAttack);
    // A gate of 0 or more wins over the layer's own length; with neither, the voice is held just
    // through its attack and decay.
    double held = gate >= 0 ? gate : (layer.length > 0 ? layer.length : attack + layer.decay);
    // With nothing to sustain, the voice is silent once decayed.
    if (layer.decay > 0 && layer.sustain <= 0) held = std::min(held, attack + layer.decay);
    return held;
}

class Envelope {
public:
    // The release is never shorter than the end fade, so the fade stays inside the release and
    // leaves the held part alone.
    Envelope(const Layer& layer, double gate)
        : attack_(std::max(layer.attack, kShortestAttack)),
          decay_(layer.decay),
          sustain_(layer.decay > 0 ? layer.sustain : 1),
          gate_(Gate(layer, gate)),
          release_(std::max(layer.release, kEndFade)),
          gateLevel_(Held(gate_)) {}

    double Duration() const { return gate_ + release_; }

    double Level(double t) const {
        // The release falls from the level reached at the gate, not from full, so a note let go
        // during its attack does not jump.
        double level = t < gate_ ? Held(t) : gateLevel_ * std::exp(-kSixtyDb * (t - gate_) / release_);
        const double left = Duration() - t;
        if (left < kEndFade) level *= std::max(left, 0.0) / kEndFade;
        return level;
    }

private:
    double Held(double t) const {
        if (t < attack_) return t / attack_;
        if (decay_ <= 0) return 1;
        return sustain_ + (1 - sustain_) * std::exp(-kSixtyDb * (t - attack_) / decay_);
    }

    // Members are initialised in this order and Held reads the first three, so gateLevel_ must
    // stay last.
    double attack_, decay_, sustain_, gate_, release_, gateLevel_;
};

// Removes the step of a saw or square at its jump, which would otherwise fold back as hiss.
double PolyBlep(double t, double dt) {
    // The correction runs from -1 at phase 0 to 0 at dt, and from 0 at 1 - dt up to 1 at the wrap,
    // so a saw passes through 0 where it would leap from 1 to -1.
    if (t < dt) {
        t /= dt;
        return t + t - t * t - 1;
    }
    if (t > 1 - dt) {
        t = (t - 1) / dt;
        return t * t + t + t + 1;
    }
    return 0;
}

double Oscillate(const Layer& layer, double phase, double dt, Random& random) {
    switch (layer.wave) {
        case Wave::Sine: return std::sin(kTwoPi * phase);
        case Wave::Triangle: return 1 - 4 * std::abs(phase - 0.5);
        case Wave::Saw: return 2 * phase - 1 - PolyBlep(phase, dt);
        case Wave::Square:
        case Wave::Pulse: {
            const double width = layer.wave == Wave::Square ? 0.5 : layer.pulseWidth;
            double value = phase < width ? 1 : -1;
            // The rising edge is at phase 0 and the falling one at width; shifting the phase by 1
            // - width brings the second edge to 0 for the same correction.
            value += PolyBlep(phase, dt) - PolyBlep(std::fmod(phase + 1 - width, 1.0), dt);
            // A width of 0.25 averages -0.5, so its levels become 1.5 and -0.5.
            return value - (2 * width - 1);  // no offset, whatever the width
        }
        case Wave::Noise: return random.Uniform();
    }
    return 0;
}

// A state-variable filter in its trapezoidal form: stable while its cutoff moves.
class StateVariableFilter {
public:
    explicit StateVariableFilter(const Filter& filter) : filter_(filter) {}

    void Tune(double cutoff) {
        // The upper limit, 19845 Hz, keeps the tangent away from half the sample rate, where it
        // runs off to infinity. The filter's memory is left alone, so a voice can be retuned while
        // it sounds.
        const double g =
            std::tan(std::numbers::pi * std::clamp(cutoff, 10.0, 0.45 * kSampleRate) / kSampleRate);
        k_ = 1 / std::max(filter_.q, 0.05);
        a1_ = 1 / (1 + g * (g + k_));
        a2_ = g * a1_;
        a3_ = g * a2_;
    }

    double Process(double input) {
        const double v3 = input - ic2_;
        const double v1 = a1_ * ic1_ + a2_ * v3;
        const double v2 = ic2_ + a2_ * ic1_ + a3_ * v3;
        ic1_ = 2 * v1 - ic1_;
        ic2_ = 2 * v2 - ic2_;
        switch (filter_.kind) {
            case FilterKind::Lowpass: return v2;
            case FilterKind::Bandpass: return v1;
            case FilterKind::Highpass: return input - k_ * v1 - v2;
            case FilterKind::None: break;
        }
        return input;
    }

private:
    Filter filter_;
    double k_ = 1, a1_ = 0, a2_ = 0, a3_ = 0;
    double ic1_ = 0, ic2_ = 0;
};

}  // namespace

double Random::Uniform() {
    state_ ^= state_ >> 12;
    state_ ^= state_ << 25;
    state_ ^= state_ >> 27;
    const std::uint64_t bits = state_ * 0x2545F4914F6CDD1DULL;
    // The top 53 bits over 2^52 give 0 to just under 2, so the result can be -1 but not 1.
    return static_cast<double>(bits >> 11) / static_cast<double>(1ULL << 52) - 1;
}

void Mix::Reserve(std::size_t samples) {
    // Both buffers grow together and never shrink, so one size check serves for both and earlier
    // voices are kept.
    if (dry.size() < samples) {
        dry.resize(samples, 0);
        send.resize(samples, 0);
    }
}

double VoiceDuration(const Layer& layer, double gate) {
    return Envelope(layer, gate).Duration();
}

void RenderVoice(const Layer& layer, const VoiceStart& start, Random& random, Mix& mix) {
    const Envelope envelope(layer, start.gate);
    const double duration = envelope.Duration();
    const auto first = static_cast<std::size_t>(std::lround(start.time * kSampleRate));
    const auto count = static_cast<std::size_t>(std::ceil(duration * kSampleRate));
    mix.Reserve(first + count);

    const double baseFreq = (start.freq > 0 ? start.freq : layer.freq) * std::exp2(layer.transpose / 12);
    const double sweepTime = layer.sweepTime > 0 ? layer.sweepTime : duration;
    const double amplitude = start.amplitude * std::pow(10.0, layer.gainDb / 20);
    // Dividing by this brings a full-level input back to 1: with a drive of 2, 0.5 becomes 0.762 /
    // 0.964 = 0.79.
    const double driveNorm = layer.drive > 0 ? std::tanh(layer.drive) : 1;
    const bool sweepsCutoff = layer.filter.cutoffEnd != layer.filter.cutoff;
    StateVariableFilter filter(layer.filter);
    // The coefficients start at zero, so the filter must be tuned before its first sample even
    // when the cutoff stays put.
    filter.Tune(layer.filter.cutoff);

    double phase = 0, modPhase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double t = static_cast<double>(i) / kSampleRate;
        const double progress = std::min(t / duration, 1.0);
        // The pitch glides by ratio and then holds: a sweep of 0.5 is at 0.707 halfway and stays
        // an octave down after sweepTime.
        double freq = baseFreq * std::pow(layer.sweep, std::min(t / sweepTime, 1.0));
        if (layer.vibratoDepth != 0)
            freq *= std::exp2(layer.vibratoDepth / 12 * std::sin(kTwoPi * layer.vibratoRate * t));
        const double dt = std::min(freq / kSampleRate, 0.5);

        double oscPhase = phase;
        if (layer.fmRatio > 0) {
            const double index = layer.fmIndex + (layer.fmIndexEnd - layer.fmIndex) * progress;
            // The index is in radians, hence the division. Only a copy of the phase is bent, so
            // the carrier keeps its own pace; floor also wraps negative phases, -0.2 to 0.8.
            oscPhase += index / kTwoPi * std::sin(kTwoPi * modPhase);
            oscPhase -= std::floor(oscPhase);
            modPhase += dt * layer.fmRatio;
            modPhase -= std::floor(modPhase);
        }
        double value = Oscillate(layer, oscPhase, dt, random);
        phase += dt;
        phase -= std::floor(phase);

        if (layer.filter.kind != FilterKind::None) {
            if (sweepsCutoff && i % kFilterRefresh == 0) {
                // The cutoff moves by ratio too: from 400 to 1600 Hz it is at 800 halfway through
                // the voice.
                filter.Tune(layer.filter.cutoff *
                            std::pow(layer.filter.cutoffEnd / layer.filter.cutoff, progress));
            }
            value = filter.Process(value);
        }
        if (layer.drive > 0) value = std::tanh(layer.drive * value) / driveNorm;
        if (layer.tremoloDepth > 0) {
            value *= 1 - layer.tremoloDepth * 0.5 * (1 - std::cos(kTwoPi * layer.tremoloRate * t));
        }
        const double sample = value * envelope.Level(t) * amplitude;
        mix.dry[first + i] += static_cast<float>(sample);
        mix.send[first + i] += static_cast<float>(sample * layer.send);
    }
}

}  // namespace audio
