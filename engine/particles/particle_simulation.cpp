/*
 * Moves an effect's particles on and gives birth to new ones, one EmitterState for each emitter of
 * the data. Advance is the step: for each emitter it ages the living with Age, then Emit works out
 * which births fall inside the step and Birth places each as if it had been flying since its exact
 * moment. Play, Stop and Clear only change state between steps. Random numbers are drawn in a
 * fixed order, so reordering the draws changes how every seed plays out.
 */
#include "engine/particles/particle_simulation.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;
constexpr double kFullTurn = 360;

double Draw(Random& random, FloatPair range) {
    // The ends may come in either order: [10, 5] draws between 5 and 10, as [5, 10] does.
    const auto [low, high] = std::minmax(range.first, range.second);
    return random.Float(float(low), float(high));
}

Vec2 Direction(double degrees) {
    return {std::cos(degrees * kRadiansPerDegree), std::sin(degrees * kRadiansPerDegree)};
}

// The effect's pixels turned, scaled and mirrored as its node is, without the move.
Vec2 Linear(const Mat4& effectToSpace, Vec2 pixels) {
    // Only the first two columns are used; the fourth, which holds the move, would be wrong for
    // offsets and velocities.
    return Vec2(effectToSpace[0]) * pixels.x + Vec2(effectToSpace[1]) * pixels.y;
}

}  // namespace

// The states are sized once and matched to the data's emitters by index, so the data must stay
// alive and keep its emitters for as long as this does.
ParticleSimulation::ParticleSimulation(const EffectData& data)
    : data_(&data), emitters_(data.Emitters().size()) {}

void ParticleSimulation::Play() {
    for (EmitterState& state : emitters_) {
        state.emitting = true;
        state.cycleTime = 0;
        state.burstDone = false;
        state.rateBirths = 0;
    }
    // Births start where the effect stands now, not where it stood when it last played.
    hasLastOrigin_ = false;
}

void ParticleSimulation::Stop() {
    for (EmitterState& state : emitters_) state.emitting = false;
}

void ParticleSimulation::Clear() {
    for (EmitterState& state : emitters_) state.particles.clear();
}

bool ParticleSimulation::IsEmitting() const {
    return std::any_of(emitters_.begin(), emitters_.end(),
                       [](const EmitterState& state) { return state.emitting; });
}

bool ParticleSimulation::IsAlive() const {
    return IsEmitting() || ParticleCount() > 0;
}

std::size_t ParticleSimulation::ParticleCount() const {
    std::size_t count = 0;
    for (const EmitterState& state : emitters_) count += state.particles.size();
    return count;
}

void ParticleSimulation::Advance(double seconds, const Mat4& effectToSpace, Random& random) {
    // Birth divides by the step's length, so an empty step must not get that far.
    if (seconds <= 0) return;
    const Vec3 origin(effectToSpace[3]);
    // On the first step after Play both ends are the present origin, so births are not strung out
    // from an old place.
    const Path path{hasLastOrigin_ ? lastOrigin_ : origin, origin, &effectToSpace, seconds};
    for (std::size_t i = 0; i < emitters_.size(); ++i) {
        // Ageing comes first because newborns already carry their share of this step; the other
        // order would move them twice.
        Age(emitters_[i], seconds);
        if (emitters_[i].emitting) Emit(data_->Emitters()[i], emitters_[i], path, random);
    }
    lastOrigin_ = origin;
    hasLastOrigin_ = true;
}

void ParticleSimulation::Age(EmitterState& state, double seconds) {
    // One pass: the dead are dropped and the living moved on, in their order of birth.
    auto& particles = state.particles;
    std::size_t kept = 0;
    for (std::size_t i = 0; i < particles.size(); ++i) {
        Particle& p = particles[i];
        // Together with the same test in Birth, this keeps every stored particle's age below its
        // life.
        if (p.age + seconds >= p.life) continue;
        p.age += seconds;
        // Velocity changes before position, so the move already uses the new speed.
        p.velocity += p.gravity * seconds;
        p.position += Vec3(p.velocity * seconds, 0);
        p.rotation += p.spin * seconds;
        // Survivors slide down over the dead: if the second of three dies, the third is copied
        // into its slot and the list is cut to two.
        if (kept != i) particles[kept] = p;
        ++kept;
    }
    particles.resize(kept);
}

void ParticleSimulation::Emit(const EmitterData& emitter, EmitterState& state, const Path& path,
                              Random& random) {
    const bool cycles = emitter.loop && emitter.duration > 0;
    double remaining = path.seconds;
    double stepTime = 0;  // into this step
    // Each pass covers the rest of the step or the rest of the cycle, whichever is shorter. With a
    // duration of 1, 0.9 into the cycle and a step of 0.25, a looping emitter first covers 0.1,
    // then starts a new cycle whose burst is born with an age of 0.15.
    while (remaining > 0 && state.emitting) {
        if (!state.burstDone) {
            for (int i = 0; i < emitter.burst; ++i)
                Birth(emitter, state, path, path.seconds - stepTime, random);
            state.burstDone = true;
        }
        const double span = std::min(remaining, std::max(0.0, emitter.duration - state.cycleTime));
        if (emitter.rate > 0) {
            // Births at whole multiples of the interval into the cycle, so none drift with the frames.
            for (double at = state.rateBirths / emitter.rate; at < state.cycleTime + span;
                 at = ++state.rateBirths / emitter.rate) {
                // The age is the time from the birth to the end of the step. At a rate of 10, a
                // first step of 0.25 has births at 0, 0.1 and 0.2 with ages 0.25, 0.15 and 0.05;
                // the next step goes on from 0.3. A birth that is turned down still counts, so the
                // timing holds.
                Birth(emitter, state, path, path.seconds - (stepTime + at - state.cycleTime), random);
            }
        }
        state.cycleTime += span;
        stepTime += span;
        remaining -= span;
        if (state.cycleTime < emitter.duration) continue;
        if (cycles) {
            state.cycleTime = 0;
            state.burstDone = false;
            state.rateBirths = 0;
        } else {
            state.emitting = false;
        }
    }
}

void ParticleSimulation::Birth(const EmitterData& emitter, EmitterState& state, const Path& path, double age,
                               Random& random) {
    const double life = Draw(random, emitter.life);
    const double speed = Draw(random, emitter.speed);
    const double angle = Draw(random, emitter.angle);
    const double rotation = Draw(random, emitter.rotation);
    const double spin = Draw(random, emitter.spin);
    Vec2 offset{0, 0};
    if (emitter.circle > 0) {
        // The square root spreads births evenly over the disc rather than crowding its centre.
        const double radius = emitter.circle * std::sqrt(double(random.Value()));
        offset = Direction(random.Float(0, float(kFullTurn))) * radius;
    }
    // Left until after the draws, so a birth that is turned down uses up as many random numbers as
    // one that is kept.
    if (age >= life || state.particles.size() >= kMaxParticlesPerEmitter) return;

    const Mat4& toSpace = *path.effectToSpace;
    // 0 is the start of the step and 1 its end: an age of 0.15 in a step of 0.25 stands 0.4 of the
    // way along.
    const double along = std::clamp(1 - age / path.seconds, 0.0, 1.0);
    Particle p;
    p.life = life;
    p.position = glm::mix(path.from, path.to, along) + Vec3(Linear(toSpace, offset), 0);
    p.velocity = Linear(toSpace, Direction(angle) * speed);
    p.gravity = Linear(toSpace, {0, emitter.gravity});
    p.rotation = rotation;
    p.spin = spin;
    // The root of the area scale, one size for a node stretched unevenly: 2 by 8 gives 4. The
    // absolute value is for mirrored nodes, whose determinant is negative.
    p.unitsPerPixel = std::sqrt(std::abs(toSpace[0][0] * toSpace[1][1] - toSpace[0][1] * toSpace[1][0]));
    // Born partway through the step, it has already flown for `age`.
    p.position += Vec3(p.velocity * age + p.gravity * (0.5 * age * age), 0);
    // Only after the position, whose formula needs the velocity at birth.
    p.velocity += p.gravity * age;
    p.rotation += spin * age;
    p.age = age;
    state.particles.push_back(p);
}

}  // namespace engine
