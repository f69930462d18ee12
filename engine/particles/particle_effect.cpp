/*
 * Puts a ParticleSimulation on a node: Play loads the named effect when needed and starts it,
 * Update advances it and reports its end, and Fill draws its particles. Particles are kept in a
 * space of their own, the world or the page's root rectangle; EffectToSpace leads into it at each
 * update, and Fill leads out of it when drawing. Play sets wasAlive_, and Update clears it just
 * before telling the listeners, so each end is told once.
 */
#include "engine/particles/particle_effect.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include <cmath>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

constexpr double kWorldUnitsPerPixel = 1.0 / kPixelsPerUnit;
constexpr double kPageUnitsPerPixel = 1.0;

// A spark's placement: moved to where it flies, then turned about the view axis. Written out, as a
// turn about any axis costs each of a frame's hundreds of sparks several times as much; the third
// column, which a flat sprite never reads, is left as it was.
Mat4 SparkPlacement(const Mat4& spaceToWorld, Vec3 position, double degrees) {
    Mat4 place = glm::translate(spaceToWorld, position);
    const double angle = glm::radians(degrees);
    const double c = std::cos(angle), s = std::sin(angle);
    // Both columns are copied first, since the second result needs the old first column. At 90
    // degrees c is 0 and s is 1, so the new x axis is the old y and the new y axis is the old x
    // negated.
    const glm::dvec4 x = place[0], y = place[1];
    place[0] = x * c + y * s;
    place[1] = x * -s + y * c;
    return place;
}

}  // namespace

ParticleEffect::ParticleEffect() {
    // Sparks never stop a press.
    raycastTarget = false;
}

// A failed load is remembered too: loaded_ and loadedName_ are set before the lookup, so a wrong
// name is tried once and not at every call. A changed `effect` is noticed at the next Play, Stop
// or Clear; until then the old simulation runs on. Reloading drops the particles in flight, and
// their end is not told.
ParticleSimulation* ParticleEffect::EnsureLoaded() {
    if (loaded_ && effect == loadedName_) return simulation_ ? &*simulation_ : nullptr;
    loaded_ = true;
    loadedName_ = effect;
    const std::string path = effect.empty() ? std::string() : EffectData::PathOf(effect);
    simulation_.reset();
    sprites_.clear();
    wasAlive_ = false;
    const EffectData* data = path.empty() ? nullptr : GetWorld().GetAssets().Get<EffectData>(path);
    if (!data) return nullptr;
    // The simulation keeps a pointer to the data, not a copy, so the loaded asset has to outlive
    // it.
    simulation_.emplace(*data);
    Assets& assets = GetWorld().GetAssets();
    for (const EmitterData& emitter : data->Emitters()) {
        // An unknown sprite still takes its place as a null entry, which keeps sprites_ in step
        // with the emitters; Fill passes over it.
        sprites_.push_back(assets.FindSprite(emitter.sprite));
        if (!sprites_.back()) LogError(fmt::format("{}: unknown sprite \"{}\"", path, emitter.sprite));
    }
    return &*simulation_;
}

void ParticleEffect::Play() {
    if (ParticleSimulation* simulation = EnsureLoaded()) {
        simulation->Play();
        wasAlive_ = true;
    }
}

void ParticleEffect::Stop() {
    if (ParticleSimulation* simulation = EnsureLoaded()) simulation->Stop();
}

void ParticleEffect::Clear() {
    if (ParticleSimulation* simulation = EnsureLoaded()) simulation->Clear();
}

bool ParticleEffect::IsAlive() const {
    return simulation_ && simulation_->IsAlive();
}

bool ParticleEffect::IsEmitting() const {
    return simulation_ && simulation_->IsEmitting();
}

std::size_t ParticleEffect::ParticleCount() const {
    return simulation_ ? simulation_->ParticleCount() : 0;
}

// Nothing here drops listeners on a reload or when the node goes inactive, so add one once, not at
// every Play.
ListenerId ParticleEffect::OnFinished(std::function<void()> action) {
    return finished_.Add(std::move(action));
}

bool ParticleEffect::RemoveOnFinished(ListenerId id) {
    return finished_.Remove(id);
}

void ParticleEffect::OnEnable() {
    if (playOnEnable) Play();
}

void ParticleEffect::OnDisable() {
    if (!simulation_) return;
    simulation_->Stop();
    simulation_->Clear();
    // Without this, the first update after enabling again would take the cleared simulation for a
    // finished one and tell the listeners.
    wasAlive_ = false;
}

void ParticleEffect::Update() {
    if (!simulation_ || !wasAlive_) return;
    // An effect that was stopped and cleared since the last update is not advanced, but still goes
    // on to the telling below.
    if (simulation_->IsAlive()) {
        simulation_->Advance(GetWorld().GetTime().Delta(), EffectToSpace(), GetWorld().GetRandom());
    }
    // The end is told from an update, never inside Play, Stop or Clear, so that a listener added
    // just after them hears it.
    if (simulation_->IsAlive()) return;
    // Cleared before the listeners run, so that one of them may call Play again and have the new
    // run's end told as well.
    wasAlive_ = false;
    finished_.Invoke();
}

// Climbs for as long as the parent has a rectangle too, and gives nullptr for a node in the world.
const Node* ParticleEffect::PageRoot() const {
    if (!GetNode().Rect()) return nullptr;
    const Node* root = &GetNode();
    while (root->Parent() && root->Parent()->Rect()) root = root->Parent();
    return root;
}

Mat4 ParticleEffect::EffectToSpace() const {
    const double unitsPerPixel = GetNode().Rect() ? kPageUnitsPerPixel : kWorldUnitsPerPixel;
    // The scale stands on the right and so applies first: pixels become units before the node's
    // own transform. On a page, the root's inverse then takes out the page's own placement, so
    // scrolling the page does not count as movement of the effect.
    const Mat4 effectToWorld =
        GetNode().LocalToWorld() * glm::scale(Mat4(1.0), Vec3(unitsPerPixel, unitsPerPixel, 1));
    const Node* page = PageRoot();
    return page ? page->WorldToLocal() * effectToWorld : effectToWorld;
}

void ParticleEffect::Fill(DrawContext& context) {
    if (!simulation_ || simulation_->ParticleCount() == 0) return;
    const Node* page = PageRoot();
    // Taken afresh at each draw, so sparks already in flight follow the page to where it is now.
    const Mat4 spaceToWorld = page ? page->LocalToWorld() : Mat4(1.0);
    const auto& emitters = simulation_->Data().Emitters();
    for (std::size_t i = 0; i < emitters.size(); ++i) {
        const Sprite* sprite = sprites_[i];
        if (!sprite) continue;
        const EmitterData& emitter = emitters[i];
        for (const Particle& p : simulation_->Particles(i)) {
            const float lived = float(p.age / p.life);
            const Color tint = color * Lerp(emitter.startColor, emitter.endColor, lived);
            if (tint.a <= 0) continue;
            // A straight run from birth to death: a scale of [1, 3] a quarter of the way through
            // life gives 1.5. The unitsPerPixel it multiplies was fixed at birth, so rescaling the
            // node leaves flying sparks as they are.
            const double size = emitter.scale.first + (emitter.scale.second - emitter.scale.first) * lived;
            const Mat4 place = SparkPlacement(spaceToWorld, p.position, p.rotation);
            context.AddSprite(*sprite, place, p.unitsPerPixel * size, tint, emitter.blend);
        }
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::ParticleEffect);
