#pragma once
// A skeleton on a node: it plays named clips on one track in game time and draws each slot's sprite
// on its bone, in slot order. SkeletonAnimation stands in the world (72 rig pixels to a unit);
// SkeletonGraphic stands on a page (a rig pixel is a canvas pixel). Both load their skeleton the
// first time they are used, so a template's attributes decide it:
//
//     <SkeletonAnimation name="Body" skeleton="Hero1" clip="stand"/>
//
//     auto* anim = node.GetInChildren<engine::SkeletonPlayer>();
//     anim->OnEvent("shoot", [this] { Shoot(); });
//     anim->timeScale = 1.7f;
//     anim->Play("attack", false);
#include <boost/describe.hpp>

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/render/graphic.h"
#include "engine/skeleton/animation_track.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_pose.h"

namespace engine {

struct Sprite;

class SkeletonPlayer : public Graphic {
public:
    // The skeleton by name ("Hero1" is "Skeletons/Hero1.json") or by path.
    std::string skeleton;
    // The skin it is dressed in.
    std::string skin = "default";
    // A clip to start with, played as the clip itself says (looping or not); empty starts still.
    std::string clip;
    // Playback speed: 1 plays clips as authored, 0 holds the pose.
    float timeScale = 1;

    // Switches to another skeleton, dressed in `skin` and starting as `clip` says. False, changing
    // nothing, when it does not load.
    bool SetSkeleton(std::string_view nameOrPath);
    // Dresses the skeleton in another skin and puts it back in its setup pose; the clip playing goes
    // on. False, changing nothing, for a skin the skeleton lacks.
    bool SetSkin(std::string_view name);

    // Plays a clip on the track from its start, replacing the one playing. False, changing nothing,
    // when the skeleton has no clip of that name.
    bool Play(std::string_view name, bool loop);
    bool HasClip(std::string_view name);
    // Seconds, at a playback speed of 1; 0 for a clip the skeleton lacks.
    double ClipLength(std::string_view name);
    // The clip on the track, or empty.
    std::string_view CurrentClip() const;
    // The animator's state: 1 is one play through the clip; a loop counts on past it.
    double NormalizedTime() const;
    // A one-shot that has played through (it holds its last pose).
    bool IsComplete() const;

    // Runs at the end of every loop, and at the end of a one-shot.
    ListenerId OnComplete(std::function<void()> action);
    bool RemoveOnComplete(ListenerId id);
    // Runs when playback passes an event of that name.
    ListenerId OnEvent(std::string name, std::function<void()> action);
    bool RemoveOnEvent(ListenerId id);
    // Completion and event listeners now held.
    std::size_t ListenerCount() const { return track_.completed.Count() + track_.events.Count(); }

    // nullptr when the skeleton does not load.
    const SkeletonData* Data();

    void Fill(DrawContext& context) override;

    BOOST_DESCRIBE_CLASS(SkeletonPlayer, (Graphic), (skeleton, skin, clip, timeScale), (), ())

protected:
    explicit SkeletonPlayer(double unitsPerPixel);
    void Update() override;

private:
    // Loads what the content fields name, the first time and whenever `skeleton` has changed.
    const SkeletonData* EnsureLoaded();
    bool Dress(std::string_view skinName);
    void RefreshPose();

    double unitsPerPixel_;
    std::string loadedName_;  // `skeleton` as it was when loaded
    std::string loadedPath_;
    bool loaded_ = false;
    const SkeletonData* data_ = nullptr;
    std::vector<const Sprite*> sprites_;  // by slot; nullptr leaves a slot empty
    AnimationTrack track_;
    Pose pose_;
    std::vector<glm::dmat3> boneWorld_;
    bool poseDirty_ = true;
};

// In the world: rig pixels at 72 to a unit.
class SkeletonAnimation final : public SkeletonPlayer {
public:
    SkeletonAnimation();
    BOOST_DESCRIBE_CLASS(SkeletonAnimation, (SkeletonPlayer), (), (), ())
};

// On a page: a rig pixel is a canvas pixel.
class SkeletonGraphic final : public SkeletonPlayer {
public:
    SkeletonGraphic();
    BOOST_DESCRIBE_CLASS(SkeletonGraphic, (SkeletonPlayer), (), (), ())
};

}  // namespace engine
