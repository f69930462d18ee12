#pragma once
// The particles of one effect, in the space it is simulated in (the world, or a page): once born, a
// particle flies on its own, so a moving emitter leaves a trail. Each emitter emits its burst at the start of
// a cycle and its rate evenly through it, for one cycle or, looping, until stopped; it is done when it has
// stopped emitting and its last particle has died. The same seed and the same steps give the same particles.
#include <cstddef>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/particles/effect_data.h"

namespace engine {

struct Particle {
    Vec3 position;  // in the simulation's space
    Vec2 velocity;  // its units per second
    Vec2 gravity;   // its units per second squared
    double age = 0, life = 1;
    double rotation = 0, spin = 0;  // degrees, degrees per second
    double unitsPerPixel = 1;       // units per sprite pixel at birth, before the scale over life
};

class ParticleSimulation {
public:
    // A bound on the particles of one emitter, so that a mistaken rate cannot eat the frame.
    static constexpr std::size_t kMaxParticlesPerEmitter = 2000;

    explicit ParticleSimulation(const EffectData& data);

    // Starts emitting from the beginning of the first cycle; particles already flying go on.
    void Play();
    // Stops emitting; particles already flying live out their lives.
    void Stop();
    // Removes every particle; emission goes on if it was going.
    void Clear();
    // Moves on by `seconds`. `effectToSpace` maps the effect's pixels (at its origin) into the
    // simulation's space at the end of the step; births during the step are spread along the way from
    // where it was at the last one.
    void Advance(double seconds, const Mat4& effectToSpace, Random& random);

    bool IsEmitting() const;
    // Emitting, or with particles left.
    bool IsAlive() const;
    std::size_t ParticleCount() const;
    const EffectData& Data() const { return *data_; }
    std::size_t EmitterCount() const { return emitters_.size(); }
    const std::vector<Particle>& Particles(std::size_t emitter) const { return emitters_[emitter].particles; }

private:
    struct EmitterState {
        bool emitting = false;
        double cycleTime = 0;
        bool burstDone = false;
        long rateBirths = 0;  // in this cycle
        std::vector<Particle> particles;
    };
    // Where the emitter stands at a fraction of the step, from the last step's place to this one's.
    struct Path {
        Vec3 from, to;
        const Mat4* effectToSpace;
        double seconds;
    };

    void Emit(const EmitterData& emitter, EmitterState& state, const Path& path, Random& random);
    void Birth(const EmitterData& emitter, EmitterState& state, const Path& path, double age, Random& random);
    static void Age(EmitterState& state, double seconds);

    const EffectData* data_;
    std::vector<EmitterState> emitters_;
    Vec3 lastOrigin_{0, 0, 0};
    bool hasLastOrigin_ = false;
};

}  // namespace engine
