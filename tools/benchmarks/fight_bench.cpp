// The busiest fight the game shows, played through the real game on a late record: five pets, six
// skills on auto-cast, every shot a triple and 61 damage numbers up. The figures to hold, on a release
// build: a frame's update and draw list in 0.33 ms at the median (a tenth of a frame at the 300 a
// second the game asks for) and 1 ms at the 99th percentile with the autosaves in, at most 30 draw
// calls; and, without drawing at 30 steps a second, at least 500 times as fast as real time.
#include <time.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>

#include "driver/driver.h"
#include "driver/late_game.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"

namespace {

constexpr double kGameFrame = 1.0 / 300;  // the frame rate the game asks for
constexpr double kIdleStep = 1.0 / 30;    // the steps of a run without drawing
constexpr int kMostDrawCalls = 30;
constexpr int kFullDamageNumbers = 61;

using Clock = std::chrono::steady_clock;

double Milliseconds(Clock::duration span) {
    return std::chrono::duration<double, std::milli>(span).count();
}

// This thread's processor time: on a machine shared with other work, a frame's own cost without the
// waits for a processor.
double ThreadMilliseconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return double(now.tv_sec) * 1e3 + double(now.tv_nsec) / 1e6;
}

double Percentile(std::vector<double> values, double fraction) {
    if (values.empty()) return 0;
    const auto at = static_cast<std::size_t>(fraction * static_cast<double>(values.size() - 1));
    std::nth_element(values.begin(), values.begin() + static_cast<std::ptrdiff_t>(at), values.end());
    return values[at];
}

bool Start(benchmark::State& state, playtest::Driver& game) {
    std::string error;
    if (playtest::StartHeaviestFight(game, &error)) return true;
    state.SkipWithError(error.c_str());
    return false;
}

// One benchmark iteration is one frame at the game's rate: the frame itself (input, timers, tweens,
// the fight, the pages, and every second the autosave) and the draw list it leaves.
void BM_HeaviestFightFrame(benchmark::State& state) {
    playtest::Driver game({.seed = 11, .screen = {1080, 1920}, .pictures = true, .framesPerSecond = 300});
    if (!Start(state, game)) return;
    // The first picture lays out every label and fills the glyph atlas; a game does that at its start.
    game.World().Draw();
    std::vector<double> frames, processor;
    frames.reserve(static_cast<std::size_t>(state.max_iterations));
    processor.reserve(static_cast<std::size_t>(state.max_iterations));
    std::size_t mostDrawCalls = 0, quads = 0;
    int fewestNumbers = kFullDamageNumbers;
    for (auto _ : state) {
        const auto begin = Clock::now();
        const double beginProcessor = ThreadMilliseconds();
        game.Step(kGameFrame);
        const engine::DrawList& list = game.World().Draw();
        processor.push_back(ThreadMilliseconds() - beginProcessor);
        frames.push_back(Milliseconds(Clock::now() - begin));
        mostDrawCalls = std::max(mostDrawCalls, list.Batches().size());
        quads = std::max(quads, list.Indices().size() / 6);
        fewestNumbers = std::min(fewestNumbers, playtest::LiveDamageNumbers());
    }
    state.counters["median_ms"] = Percentile(frames, 0.5);
    state.counters["p99_ms"] = Percentile(frames, 0.99);
    state.counters["max_ms"] = Percentile(frames, 1);
    state.counters["cpu_median_ms"] = Percentile(processor, 0.5);
    state.counters["cpu_p99_ms"] = Percentile(processor, 0.99);
    state.counters["cpu_max_ms"] = Percentile(processor, 1);
    state.counters["draw_calls"] = static_cast<double>(mostDrawCalls);
    state.counters["quads"] = static_cast<double>(quads);
    state.counters["damage_numbers_min"] = fewestNumbers;
    state.counters["autosaves"] = static_cast<double>(frames.size()) * kGameFrame;
    if (mostDrawCalls > kMostDrawCalls) state.SetLabel("more than 30 draw calls in a frame");
}
// 25 s of the boss fight, with 25 autosaves.
BENCHMARK(BM_HeaviestFightFrame)->Iterations(7500)->Unit(benchmark::kMillisecond);

// The same fight with no picture at all, as a phone plays it while the screen is off: game seconds
// played per real second.
void BM_HeaviestFightWithoutDrawing(benchmark::State& state) {
    playtest::Driver game({.seed = 11, .framesPerSecond = 30});
    if (!Start(state, game)) return;
    const auto begin = Clock::now();
    const double beginProcessor = ThreadMilliseconds();
    for (auto _ : state) game.Step(kIdleStep);
    const double seconds = Milliseconds(Clock::now() - begin) / 1000;
    const double processorSeconds = (ThreadMilliseconds() - beginProcessor) / 1000;
    const double played = static_cast<double>(state.iterations()) * kIdleStep;
    state.counters["times_real_time"] = seconds > 0 ? played / seconds : 0;
    state.counters["times_real_time_cpu"] = processorSeconds > 0 ? played / processorSeconds : 0;
    state.counters["damage_numbers_end"] = playtest::LiveDamageNumbers();
}
// Ten minutes of play.
BENCHMARK(BM_HeaviestFightWithoutDrawing)->Iterations(18000)->Unit(benchmark::kMicrosecond);

}  // namespace
