#include "Render.h"

#include <algorithm>
#include <cmath>
#include <stdexcept>

#include "Voice.h"

namespace audio {

namespace {

// An echo is dropped once it has fallen 80 dB.
constexpr double kEchoFloor = 1e-4;
// An effect is cut where nothing is left above 70 dB below its peak, fading out over 5 ms.
constexpr double kTailFloorDb = -70;
constexpr double kTailFade = 0.005;

// A layer played once, or as many times as its repeat says.
void PlayLayer(const Layer& layer, VoiceStart start, Random& random, Mix& mix) {
    const double baseFreq = start.freq > 0 ? start.freq : layer.freq;
    const double baseAmplitude = start.amplitude;
    const double firstTime = start.time;
    for (int i = 0; i < layer.repeat.count; ++i) {
        start.time = firstTime + i * layer.repeat.every;
        start.freq =
            baseFreq * std::exp2((layer.repeat.step * i + layer.repeat.jitter * random.Uniform()) / 12);
        start.amplitude = baseAmplitude * std::pow(10.0, -layer.repeat.fadeDb * i / 20);
        RenderVoice(layer, start, random, mix);
    }
}

std::size_t EchoTail(const SoundFile& file) {
    if (file.delayTime <= 0 || file.delayFeedback <= 0) return 0;
    const double echoes = std::ceil(std::log(kEchoFloor) / std::log(std::min(file.delayFeedback, 0.99)));
    return static_cast<std::size_t>(echoes * file.delayTime * kSampleRate);
}

// Each echo is the line's input from one delay ago, plus the echo before it turned down.
void AddEchoes(const SoundFile& file, Mix& mix) {
    const auto delay = static_cast<std::size_t>(std::lround(file.delayTime * kSampleRate));
    if (delay == 0 || file.delayFeedback <= 0) return;
    mix.Reserve(mix.dry.size() + EchoTail(file));
    std::vector<float> echo(mix.dry.size(), 0);
    for (std::size_t i = delay; i < echo.size(); ++i) {
        echo[i] = mix.send[i - delay] + static_cast<float>(file.delayFeedback) * echo[i - delay];
    }
    for (std::size_t i = 0; i < echo.size(); ++i) mix.dry[i] += echo[i];
}

// The same for a loop, where the line is fed by the loop over and over: going round until the
// first pass has died away leaves the echoes that every later pass hears.
void AddLoopEchoes(const SoundFile& file, Mix& mix) {
    const auto delay = static_cast<std::size_t>(std::lround(file.delayTime * kSampleRate));
    if (delay == 0 || file.delayFeedback <= 0) return;
    const std::size_t loop = mix.dry.size();
    const std::size_t rounds = 2 + EchoTail(file) / loop;
    std::vector<float> echo(loop * rounds, 0);
    for (std::size_t i = delay; i < echo.size(); ++i) {
        echo[i] = mix.send[(i - delay) % loop] + static_cast<float>(file.delayFeedback) * echo[i - delay];
    }
    for (std::size_t i = 0; i < loop; ++i) mix.dry[i] += echo[(rounds - 1) * loop + i];
}

Mix RenderEffect(const SoundFile& file) {
    Random random(file.seed);
    Mix mix;
    for (const Layer& layer : file.effect.layers) PlayLayer(layer, {.time = layer.at}, random, mix);
    AddEchoes(file, mix);
    return mix;
}

void PlayPattern(const SoundFile& file, const Pattern& pattern, double firstBeat, Random& random, Mix& mix) {
    const double secondsPerBeat = 60 / file.tempo;
    const Sound& instrument = file.instruments.at(pattern.instrument);
    static const std::vector<double> kUnpitched = {0};
    for (const Note& note : pattern.notes) {
        const double time = (firstBeat + note.beat) * secondsPerBeat;
        const double gate = note.beats * secondsPerBeat * instrument.legato;
        for (const Layer& layer : instrument.layers) {
            for (double freq : note.freqs.empty() ? kUnpitched : note.freqs) {
                PlayLayer(layer, {.time = time, .freq = freq, .gate = gate, .amplitude = note.velocity},
                          random, mix);
            }
        }
    }
}

// What rings past the end of the loop is folded back onto its start.
void FoldIntoLoop(std::size_t loop, Mix& mix) {
    mix.Reserve(loop);
    for (std::size_t i = loop; i < mix.dry.size(); ++i) {
        mix.dry[i % loop] += mix.dry[i];
        mix.send[i % loop] += mix.send[i];
    }
    mix.dry.resize(loop);
    mix.send.resize(loop);
}

Mix RenderScore(const SoundFile& file) {
    Random random(file.seed);
    Mix mix;
    for (const Track& track : file.tracks) {
        double beat = 0;
        for (const std::string& name : track.bars) {
            if (name == "-") {
                beat += file.beatsPerBar;
                continue;
            }
            const Pattern& pattern = file.patterns.at(name);
            PlayPattern(file, pattern, beat, random, mix);
            beat += pattern.beats;
        }
    }
    const double seconds = file.bars * file.beatsPerBar * 60 / file.tempo;
    FoldIntoLoop(static_cast<std::size_t>(std::lround(seconds * kSampleRate)), mix);
    AddLoopEchoes(file, mix);
    return mix;
}

// An effect ends where its last echo or ring has fallen out of hearing, with a short fade there.
void TrimTail(float loudest, std::vector<float>& samples) {
    const float floor = loudest * static_cast<float>(std::pow(10.0, kTailFloorDb / 20));
    std::size_t end = samples.size();
    while (end > 0 && std::abs(samples[end - 1]) < floor) --end;
    samples.resize(end);
    const std::size_t fade = std::min(end, static_cast<std::size_t>(kTailFade * kSampleRate));
    for (std::size_t i = 0; i < fade; ++i)
        samples[end - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
}

}  // namespace

std::vector<float> Render(const SoundFile& file) {
    Mix mix = file.IsScore() ? RenderScore(file) : RenderEffect(file);
    std::vector<float> samples = std::move(mix.dry);
    float loudest = 0;
    for (float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0) throw std::runtime_error("the sound is silent");
    if (!file.IsScore()) TrimTail(loudest, samples);
    const auto scale = static_cast<float>(std::pow(10.0, file.peakDb / 20) / loudest);
    for (float& sample : samples) sample *= scale;
    return samples;
}

}  // namespace audio
