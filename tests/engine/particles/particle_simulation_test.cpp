/*
 * Advances the particle simulation by hand, with no world or nodes, and checks births, deaths and
 * motion against times worked out on paper. A test parses one emitter from JSON, builds a
 * simulation and a seeded random source, calls Play and then steps it, mostly through a helper
 * that carries the clock from one check to the next. The last test turns to the parser, with its
 * defaults and the mistakes it must refuse.
 */
#include <gtest/gtest.h>

#include <glm/gtc/matrix_transform.hpp>

#include <memory>
#include <string>

#include "engine/core/console.h"
#include "engine/particles/effect_data.h"
#include "engine/particles/particle_simulation.h"

namespace engine {
namespace {

// Emitter for an effect at the origin: it scales x and y from the pixels used in effect files to
// world units and leaves z alone.
const Mat4 kWorldEffect = glm::scale(Mat4(1.0), Vec3(1 / kPixelsPerUnit, 1 / kPixelsPerUnit, 1));

std::unique_ptr<EffectData> Effect(const std::string& emitter) {
    auto data = EffectData::Parse(R"({"emitters": [)" + emitter + "]}", "Effects/test.json");
    EXPECT_TRUE(data) << emitter;
    return data;
}

// Runs the simulation in even frames until `seconds`, returning the particles alive then.
std::size_t CountAt(ParticleSimulation& simulation, Random& random, double& now, double seconds,
                    double frame) {
    // The small slack stops rounding in the summed `now` from causing one more, vanishingly short
    // step. `now` is the caller's, so successive calls continue the same run.
    while (now + 1e-9 < seconds) {
        // The last step is cut to land on `seconds`: with frames of 0.25 s, a check at 0.05 s
        // takes one step of 0.05 s.
        const double step = std::min(frame, seconds - now);
        simulation.Advance(step, kWorldEffect, random);
        now += step;
    }
    return simulation.ParticleCount();
}

TEST(ParticleSimulation, BurstAppearsAtOnceAndEndsWhenTheLastDies) {
    auto data = Effect(R"({"sprite": "spark", "duration": 0.4, "burst": 12, "life": [0.3, 0.6]})");
    ParticleSimulation simulation(*data);
    Random random(7);
    EXPECT_FALSE(simulation.IsAlive());
    simulation.Play();
    double now = 0;
    EXPECT_EQ(CountAt(simulation, random, now, 1.0 / 60, 1.0 / 60), 12u);
    // The shortest life is 0.3 s, so none can have died yet.
    EXPECT_EQ(CountAt(simulation, random, now, 0.29, 1.0 / 60), 12u);
    // At 0.45 s the emitter's 0.4 s are over, but lives are drawn between 0.3 and 0.6 s. The exact
    // count depends on the seed, so only its upper bound is checked, along with something still
    // being alive.
    const std::size_t midway = CountAt(simulation, random, now, 0.45, 1.0 / 60);
    EXPECT_LE(midway, 12u);
    EXPECT_FALSE(simulation.IsEmitting());
    EXPECT_TRUE(simulation.IsAlive());
    EXPECT_EQ(CountAt(simulation, random, now, 0.61, 1.0 / 60), 0u);
    EXPECT_FALSE(simulation.IsAlive());
}

TEST(ParticleSimulation, RateEmitsEvenlyWhateverTheFrameLength) {
    auto data = Effect(R"({"sprite": "spark", "duration": 1, "rate": 10, "life": 0.35})");
    struct Sample {
        double at;
        std::size_t alive;
    };
    // Births at 0, 0.1, ... 0.9 s, each living 0.35 s.
    const Sample samples[] = {{0.05, 1}, {0.5, 3}, {1.0, 3}, {1.2, 1}, {1.3, 0}};
    // At 0.5 s the births of 0.2, 0.3 and 0.4 s are alive; the one due at exactly 0.5 s belongs to
    // the next step. A frame of 0.25 s spans several births, so each must be dated within the
    // step, not at its edge, for the counts to agree.
    for (double frame : {1.0 / 60, 0.05, 0.25}) {
        ParticleSimulation simulation(*data);
        Random random(1);
        simulation.Play();
        double now = 0;
        for (const Sample& sample : samples) {
            EXPECT_EQ(CountAt(simulation, random, now, sample.at, frame), sample.alive)
                << "at " << sample.at << " in frames of " << frame;
        }
        EXPECT_FALSE(simulation.IsAlive()) << frame;
    }
}

TEST(ParticleSimulation, LoopingGoesOnUntilStoppedThenLivesOut) {
    auto data =
        Effect(R"({"sprite": "spark", "duration": 0.5, "loop": true, "burst": 2, "rate": 4, "life": 0.3})");
    ParticleSimulation simulation(*data);
    Random random(1);
    simulation.Play();
    double now = 0;
    // Each half-second cycle: a burst of two at its start, and rate births at 0 and 0.25 s into it.
    EXPECT_EQ(CountAt(simulation, random, now, 5.1, 0.05), 3u);
    EXPECT_TRUE(simulation.IsEmitting());
    simulation.Stop();
    EXPECT_EQ(CountAt(simulation, random, now, 5.2, 0.05), 3u);
    // The three particles born at 5.0 s die at 5.3 s. Had the emitter gone on, its birth at 5.25 s
    // would still be alive here.
    EXPECT_EQ(CountAt(simulation, random, now, 5.5, 0.05), 0u);
    EXPECT_FALSE(simulation.IsAlive());

    // Playing again begins a new cycle: the burst of two and the first rate birth.
    simulation.Play();
    simulation.Advance(0.05, kWorldEffect, random);
    EXPECT_EQ(simulation.ParticleCount(), 3u);
    simulation.Clear();
    EXPECT_EQ(simulation.ParticleCount(), 0u);
    // Clear removes the particles but does not stop the emitter, so the effect still counts as
    // alive.
    EXPECT_TRUE(simulation.IsAlive());
}

TEST(ParticleSimulation, ParticlesFlyAndFallInWorldUnits) {
    auto data = Effect(R"({"sprite": "spark", "duration": 0, "burst": 1, "life": 5,
                           "speed": 144, "angle": 0, "gravity": -72, "spin": 90, "rotation": 10})");
    ParticleSimulation simulation(*data);
    Random random(1);
    simulation.Play();
    // Two units a second to the right, and falling at one unit per second squared.
    for (int frame = 0; frame < 60; ++frame) simulation.Advance(1.0 / 60, kWorldEffect, random);
    const Particle& p = simulation.Particles(0).at(0);
    EXPECT_NEAR(p.position.x, 2, 1e-9);
    // The exact fall is half of 1 unit/s² over one second, 0.5. The tolerance leaves room for
    // integrating in steps: adding gravity before each move, for instance, would give 0.508.
    EXPECT_NEAR(p.position.y, -0.5, 0.01);
    // Starts at 10 degrees and turns 90 degrees in the one second.
    EXPECT_NEAR(p.rotation, 100, 1e-9);
    // The particle takes its pixel size from the scale of the emitter's matrix.
    EXPECT_NEAR(p.unitsPerPixel, 1 / kPixelsPerUnit, 1e-12);
}

TEST(ParticleSimulation, AMovingEmitterLeavesATrail) {
    auto data = Effect(R"({"sprite": "spark", "duration": 1, "rate": 100, "life": 1})");
    ParticleSimulation simulation(*data);
    Random random(1);
    simulation.Play();
    simulation.Advance(0.01, kWorldEffect, random);
    // The emitter jumps ten units in one tenth of a second: the births spread along the way.
    simulation.Advance(0.1, glm::translate(Mat4(1.0), Vec3(10, 0, 0)) * kWorldEffect, random);
    const auto& particles = simulation.Particles(0);
    // Births at 0.01 s (where the step begins), 0.02 s, ... 0.1 s, a unit apart.
    ASSERT_EQ(particles.size(), 11u);
    // Particle 0 was born in the first step, at the origin. Particle 1 is born as the second step
    // begins, also at x = 0, and particle 10, born 0.09 s into that step, is nine units along.
    for (std::size_t i = 1; i < particles.size(); ++i)
        EXPECT_NEAR(particles[i].position.x, double(i - 1), 1e-6) << i;
}

TEST(ParticleSimulation, TheSameSeedGivesTheSameParticles) {
    auto data = Effect(R"({"sprite": "spark", "burst": 20, "life": [0.5, 1], "speed": [10, 400],
                           "angle": [0, 360], "shape": {"circle": 30}, "spin": [-180, 180]})");
    // Each run builds its own simulation and random source, so the seed is the only difference.
    // Ten frames are 0.17 s and the shortest life is 0.5 s, so all twenty particles are there to
    // compare, and the positions must match exactly.
    auto run = [&](std::uint64_t seed) {
        ParticleSimulation simulation(*data);
        Random random(seed);
        simulation.Play();
        for (int frame = 0; frame < 10; ++frame) simulation.Advance(1.0 / 60, kWorldEffect, random);
        std::vector<double> xs;
        for (const Particle& p : simulation.Particles(0)) xs.push_back(p.position.x);
        return xs;
    };
    EXPECT_EQ(run(42), run(42));
    EXPECT_NE(run(42), run(43));
}

TEST(EffectFiles, DefaultsAndMistakes) {
    auto data = Effect(
        R"({"sprite": "spark", "color": ["#ffe27a", "#ff7a2b00"], "blend": "add", "scale": [1, 0.2]})");
    const EmitterData& emitter = data->Emitters().at(0);
    EXPECT_EQ(emitter.blend, BlendMode::Additive);
    // The end colour has eight hex digits, and the last two, 00, are its alpha.
    EXPECT_EQ(emitter.endColor.a, 0);
    EXPECT_EQ(emitter.scale.second, 0.2);
    EXPECT_EQ(emitter.life.first, 1);
    EXPECT_FALSE(emitter.loop);

    // The errors below are expected, so echo is off while they are provoked and back on at the
    // end, since the console is shared.
    GetConsole().SetEcho(false);
    // One mistake apiece: no sprite, an unknown blend, an unknown key, a range of three values, a
    // colour that is not hex, a negative rate and a misspelt top-level key.
    const char* mistakes[] = {
        R"({"emitters": [{"burst": 3}]})",
        R"({"emitters": [{"sprite": "a", "blend": "screen"}]})",
        R"({"emitters": [{"sprite": "a", "colour": "#fff"}]})",
        R"({"emitters": [{"sprite": "a", "life": [1, 2, 3]}]})",
        R"({"emitters": [{"sprite": "a", "color": "red"}]})",
        R"({"emitters": [{"sprite": "a", "rate": -1}]})",
        R"({"emitter": []})",
    };
    for (const char* json : mistakes) {
        // Cleared each time, so the count of one belongs to this text alone.
        GetConsole().Clear();
        EXPECT_FALSE(EffectData::Parse(json, "Effects/bad.json")) << json;
        ASSERT_EQ(GetConsole().ErrorCount(), 1u) << json;
        EXPECT_NE(GetConsole().Lines().back().text.find("Effects/bad.json"), std::string::npos);
    }
    GetConsole().Clear();
    GetConsole().SetEcho(true);
    EXPECT_EQ(EffectData::PathOf("spark"), "Effects/spark.json");
}

}  // namespace
}  // namespace engine
