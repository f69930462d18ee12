#pragma once
// Tweens and sequences. A tween begins in the next tween pass and reads its start value then; it
// eases out-quad unless told otherwise and runs in game time unless SetRealtime(true). It ends when it
// completes, when it is killed by its handle or by its target, or when its target is destroyed.
//
//     engine::tween::LocalMoveY(node, 220, 0.2).SetEase(engine::Ease::OutBack).OnComplete([this] { ... });
//     auto seq = engine::tween::NewSequence();
//     seq.Append(engine::tween::Scale(node, 1.2, 0.5)).AppendInterval(1).AppendCallback([] { ... });
#include <cstdint>
#include <functional>

#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InOutCubic,
    InQuart,
    OutQuart,
    InOutQuart,
    InQuint,
    OutQuint,
    InOutQuint,
    InExpo,
    OutExpo,
    InOutExpo,
    InCirc,
    OutCirc,
    InOutCirc,
    InBack,
    OutBack,
    InOutBack,
    InElastic,
    OutElastic,
    InOutElastic,
    InBounce,
    OutBounce,
    InOutBounce,
    Flash,
    InFlash,
    OutFlash,
    InOutFlash,
};
inline constexpr Ease kDefaultEase = Ease::OutQuad;

// The eased fraction of t in 0..1.
double Evaluate(Ease ease, double t);

enum class LoopType { Restart, Yoyo, Incremental };

// A handle to a tween or a sequence; it reads as inactive once the tween has gone.
class Tween {
public:
    Tween() = default;

    Tween& SetEase(Ease ease);
    Tween& SetDelay(double seconds);
    // -1 loops for ever.
    Tween& SetLoops(int loops, LoopType type = LoopType::Restart);
    Tween& SetRealtime(bool realtime = true);
    // End values are offsets from the start value.
    Tween& SetRelative(bool relative = true);
    // Ties the tween to an object: killed with it, and found by KillTweensOf.
    // False keeps it when it completes, paused at its end, so that Restart can play it again.
    Tween& SetAutoKill(bool autoKill);
    Tween& SetTarget(ObjectId target);
    Tween& SetId(std::uint64_t id);
    Tween& OnStart(std::function<void()> action);
    Tween& OnUpdate(std::function<void()> action);
    Tween& OnStepComplete(std::function<void()> action);
    Tween& OnComplete(std::function<void()> action);
    Tween& OnKill(std::function<void()> action);

    bool IsActive() const;
    bool IsPlaying() const;
    double Duration(bool includeLoops = true) const;
    double Elapsed() const;
    void Pause();
    void Play();
    void Restart();
    // Ends the tween; with complete, it first jumps to its end and runs OnComplete.
    void Kill(bool complete = false);
    void Complete();

    // Sequences: a tween put into a sequence is played by it and no longer on its own. Parts are
    // placed by their delay and loops as set when they are added; a sequence that has begun takes no
    // more parts.
    Tween& Append(Tween tween);
    Tween& Join(Tween tween);
    Tween& Insert(double at, Tween tween);
    Tween& AppendInterval(double seconds);
    Tween& PrependInterval(double seconds);
    Tween& AppendCallback(std::function<void()> action);
    Tween& InsertCallback(double at, std::function<void()> action);

    std::uint64_t Handle() const { return handle_; }
    explicit operator bool() const { return IsActive(); }

private:
    friend class TweenRunner;
    explicit Tween(std::uint64_t handle) : handle_(handle) {}
    template <class Change>
    Tween& Modify(Change change);
    std::uint64_t handle_ = 0;
};

namespace tween {

// Generic tweens over a getter and a setter; the getter is read when the tween begins.
Tween To(std::function<double()> get, std::function<void(double)> set, double end, double duration);
Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, double duration);
Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, double duration);
// A virtual tween that calls back with the eased value from `from` to `to`.
Tween Virtual(double from, double to, double duration, std::function<void(double)> onValue);
Tween NewSequence();
// Runs the action after a delay, as a tween (cancellable, game time unless realtime).
Tween DelayedCall(double delay, std::function<void()> action, bool realtime = false);

// Node shortcuts; each targets the node.
Tween Move(Node& node, Vec3 to, double duration);
Tween MoveX(Node& node, double to, double duration);
Tween MoveY(Node& node, double to, double duration);
Tween LocalMove(Node& node, Vec3 to, double duration);
Tween LocalMoveX(Node& node, double to, double duration);
Tween LocalMoveY(Node& node, double to, double duration);
Tween AnchorPos(Node& node, Vec2 to, double duration);
Tween AnchorPosY(Node& node, double to, double duration);
Tween Scale(Node& node, Vec3 to, double duration);
Tween Scale(Node& node, double to, double duration);
Tween LocalRotateZ(Node& node, double degrees, double duration);
Tween PunchPosition(Node& node, Vec3 punch, double duration, int vibrato = 10, double elasticity = 1);
Tween PunchScale(Node& node, Vec3 punch, double duration, int vibrato = 10, double elasticity = 1);
Tween PunchRotation(Node& node, Vec3 punch, double duration, int vibrato = 10, double elasticity = 1);
Tween ShakePosition(Node& node, double duration, Vec3 strength, int vibrato = 10);
Tween ShakeScale(Node& node, double duration, Vec3 strength, int vibrato = 10);

// Kills every tween tied to the object; returns how many.
int KillTweensOf(ObjectId target, bool complete = false);
int KillTweensOf(const Object& target, bool complete = false);

}  // namespace tween
}  // namespace engine
