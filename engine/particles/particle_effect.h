#pragma once
// A particle effect on a node, in the world or on a page (where an effect pixel is a canvas pixel).
// It advances in game time while its node is active, and plays when enabled unless told not to:
//
//     <ParticleEffect name="Exp" effect="spark" playOnEnable="false"/>
//
//     Exp->OnFinished([this] { ReturnToPool(); });  // once, when the object is made
//     Exp->GetNode().SetPosition(target);
//     Exp->Play();
//
// Going inactive clears it without a word. OnFinished runs in the first update that finds a played
// effect ended: all its emitters done, or stopped and cleared.
#include <boost/describe.hpp>

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/particles/effect_data.h"
#include "engine/particles/particle_simulation.h"
#include "engine/render/graphic.h"
#include "engine/skeleton/listeners.h"

namespace engine {

struct Sprite;

class ParticleEffect : public Graphic {
public:
    // The effect by name ("spark" is "Effects/spark.json") or by path.
    std::string effect;
    bool playOnEnable = true;

    ParticleEffect();

    // Starts emitting from the beginning; particles already flying go on.
    void Play();
    // Stops emitting and lets the particles live out.
    void Stop();
    // Removes every particle at once.
    void Clear();
    bool IsAlive() const;
    bool IsEmitting() const;
    std::size_t ParticleCount() const;

    ListenerId OnFinished(std::function<void()> action);
    bool RemoveOnFinished(ListenerId id);
    std::size_t ListenerCount() const { return finished_.Count(); }

    void Fill(DrawContext& context) override;

    BOOST_DESCRIBE_CLASS(ParticleEffect, (Graphic), (effect, playOnEnable), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

private:
    // Loads what `effect` names, the first time and whenever it has changed; nullptr when it fails.
    ParticleSimulation* EnsureLoaded();
    // World sparks fly in the world, so a moving effect leaves a trail. Page sparks fly in the space of
    // their page's outermost rectangle, so they ride along with the page as the camera scrolls.
    const Node* PageRoot() const;
    Mat4 EffectToSpace() const;

    std::string loadedName_;  // `effect` as it was when loaded
    bool loaded_ = false;
    std::optional<ParticleSimulation> simulation_;
    std::vector<const Sprite*> sprites_;  // by emitter
    Listeners<> finished_;
    bool wasAlive_ = false;  // played, and its end not yet told
};

}  // namespace engine
