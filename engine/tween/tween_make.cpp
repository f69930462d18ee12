// The ways to make a tween: generic getters and setters, node shortcuts, punches and shakes.
#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_record.h"
#include "engine/tween/tween_runner.h"

namespace engine::tween {

namespace {

TweenRunner& Runner() {
    return CurrentWorld().Tweens();
}

// The reference holds only until the next Make, which may grow the pool. The makers here fill the
// record and turn it into a handle before another is made. A negative duration becomes 0.
TweenRecord& Make(TweenKind kind, double duration) {
    TweenRecord& r = Runner().Make();
    r.kind = kind;
    r.duration = std::max(duration, 0.0);
    return r;
}

// The getters and setters of node tweens hold a bare Node pointer. Tying the tween to the node, so
// that it is killed with it, keeps them from running on a node that is gone; every maker that
// captures a node must end here.
Tween Targeting(TweenRecord& r, const Node& node) {
    Runner().SetTarget(r, node.Id());
    return Runner().HandleOf(r);
}

// One axis of a vector tween, the others left where they are when each step lands.
Tween AxisTween(Node& node, double to, double duration, int axis, bool local) {
    Node* n = &node;
    TweenRecord& r = Make(TweenKind::Number, duration);
    // Number tweens use only the x component of their start and end values.
    r.end.x = to;
    if (local) {
        r.getNumber = [n, axis] { return n->LocalPosition()[axis]; };
        // Reads the whole position again at each step and changes one axis, so MoveX and MoveY can
        // run on the same node together without undoing each other.
        r.setNumber = [n, axis](double v) {
            Vec3 p = n->LocalPosition();
            p[axis] = v;
            n->SetLocalPosition(p);
        };
    } else {
        r.getNumber = [n, axis] { return n->Position()[axis]; };
        r.setNumber = [n, axis](double v) {
            Vec3 p = n->Position();
            p[axis] = v;
            n->SetPosition(p);
        };
    }
    return Targeting(r, node);
}

// Shared by the whole-vector shortcuts. Each step writes all three components, so another tween on
// one axis of the same property would be overwritten or overwrite it.
Tween VectorTween(Node& node, Vec3 to, double duration, Vec3 (*get)(Node&), void (*set)(Node&, Vec3)) {
    Node* n = &node;
    TweenRecord& r = Make(TweenKind::Vector, duration);
    // Values have four components; a vector fills the first three and the last is padded with 0.
    r.end = TweenValue(to, 0);
    r.getVector = [n, get] { return get(*n); };
    r.setVector = [n, set](Vec3 v) { set(*n, v); };
    return Targeting(r, node);
}

// Makes punches and shakes, which take a strength rather than an end value. The kind tells them
// apart, and the accessor pair picks the property that moves.
Tween Wobble(TweenKind kind, Node& node, Vec3 strength, double duration, int vibrato, double elasticity,
             Vec3 (*get)(Node&), void (*set)(Node&, Vec3)) {
    Node* n = &node;
    TweenRecord& r = Make(kind, duration);
    r.strength = strength;
    // A vibrato of 0 or less becomes 1, and elasticity is held to 0..1, whatever the caller
    // passes.
    r.vibrato = std::max(vibrato, 1);
    r.elasticity = std::clamp(elasticity, 0.0, 1.0);
    // Drawn for punches as well as shakes, so making either one advances the world's random
    // sequence.
    r.seed = CurrentWorld().GetRandom().Bits();
    r.getVector = [n, get] { return get(*n); };
    r.setVector = [n, set](Vec3 v) { set(*n, v); };
    return Targeting(r, node);
}

Vec3 GetLocalPosition(Node& n) {
    return n.LocalPosition();
}
void SetLocalPosition(Node& n, Vec3 v) {
    n.SetLocalPosition(v);
}
Vec3 GetPosition(Node& n) {
    return n.Position();
}
void SetPosition(Node& n, Vec3 v) {
    n.SetPosition(v);
}
Vec3 GetScale(Node& n) {
    return n.LocalScale();
}
void SetScale(Node& n, Vec3 v) {
    n.SetLocalScale(v);
}
Vec3 GetEuler(Node& n) {
    // One rotation can be written as several sets of angles, and the y angle comes back within
    // -90..90. A turn of 120 degrees about y reads as about 60, with x and z half turned: the same
    // orientation in other numbers.
    return glm::degrees(glm::eulerAngles(n.LocalRotation()));
}
void SetEuler(Node& n, Vec3 v) {
    // Takes degrees, as GetEuler returns them; glm builds the quaternion from radians.
    n.SetLocalRotation(Quat(glm::radians(v)));
}

}  // namespace

// The generic tweens have no target, so KillTweensOf doesn't find them and no object's end stops
// them. Whatever the functions capture must outlive the tween, unless the caller ties it to an
// object with SetTarget.
Tween To(std::function<double()> get, std::function<void(double)> set, double end, double duration) {
    TweenRecord& r = Make(TweenKind::Number, duration);
    r.getNumber = std::move(get);
    r.setNumber = std::move(set);
    r.end.x = end;
    return Runner().HandleOf(r);
}

Tween To(std::function<Vec3()> get, std::function<void(Vec3)> set, Vec3 end, double duration) {
    TweenRecord& r = Make(TweenKind::Vector, duration);
    r.getVector = std::move(get);
    r.setVector = std::move(set);
    r.end = TweenValue(end, 0);
    return Runner().HandleOf(r);
}

Tween To(std::function<Color()> get, std::function<void(Color)> set, Color end, double duration) {
    TweenRecord& r = Make(TweenKind::Colour, duration);
    r.getColour = std::move(get);
    r.setColour = std::move(set);
    // Red, green, blue and alpha fill all four components, so alpha is tweened too.
    r.end = TweenValue(end.r, end.g, end.b, end.a);
    return Runner().HandleOf(r);
}

Tween Virtual(double from, double to, double duration, std::function<void(double)> onValue) {
    TweenRecord& r = Make(TweenKind::Number, duration);
    // With no getter to read when the tween begins, the start value is fixed here.
    r.start.x = from;
    r.end.x = to;
    r.setNumber = std::move(onValue);
    return Runner().HandleOf(r);
}

Tween NewSequence() {
    // Starts empty; the length comes from the parts and intervals added later, not from the
    // duration.
    TweenRecord& r = Make(TweenKind::Sequence, 0);
    // Linear in place of the default ease, so that the sequence's own time runs evenly and each
    // part keeps the pace of its own ease.
    r.ease = Ease::Linear;
    return Runner().HandleOf(r);
}

Tween DelayedCall(double delay, std::function<void()> action, bool realtime) {
    // The wait is stored as the duration, not as the record's delay. A negative wait becomes 0.
    TweenRecord& r = Make(TweenKind::Callback, delay);
    r.callback = std::move(action);
    r.realtime = realtime;
    return Runner().HandleOf(r);
}

Tween Move(Node& node, Vec3 to, double duration) {
    return VectorTween(node, to, duration, GetPosition, SetPosition);
}
Tween MoveX(Node& node, double to, double duration) {
    return AxisTween(node, to, duration, 0, false);
}
Tween MoveY(Node& node, double to, double duration) {
    return AxisTween(node, to, duration, 1, false);
}
Tween LocalMove(Node& node, Vec3 to, double duration) {
    return VectorTween(node, to, duration, GetLocalPosition, SetLocalPosition);
}
Tween LocalMoveX(Node& node, double to, double duration) {
    return AxisTween(node, to, duration, 0, true);
}
Tween LocalMoveY(Node& node, double to, double duration) {
    return AxisTween(node, to, duration, 1, true);
}

// A node without a page rectangle moves its local x and y instead.
Tween AnchorPos(Node& node, Vec2 to, double duration) {
    Node* n = &node;
    TweenRecord& r = Make(TweenKind::Vector, duration);
    r.end = TweenValue(to, 0, 0);
    r.getVector = [n] {
        // The rectangle is looked up at each call rather than captured, so no pointer to it is
        // held between steps. The z of 0 only fills the vector; the setter ignores it.
        return n->Rect() ? Vec3(n->Rect()->AnchoredPosition(), 0) : Vec3(Vec2(n->LocalPosition()), 0);
    };
    r.setVector = [n](Vec3 v) {
        if (RectTransform* rect = n->Rect()) {
            rect->SetAnchoredPosition(Vec2(v));
        } else {
            // Keeps the z the node has at this step, so a depth changed during the tween is not
            // reset.
            n->SetLocalPosition({v.x, v.y, n->LocalPosition().z});
        }
    };
    return Targeting(r, node);
}

Tween AnchorPosY(Node& node, double to, double duration) {
    Node* n = &node;
    TweenRecord& r = Make(TweenKind::Number, duration);
    r.end.x = to;
    r.getNumber = [n] { return n->Rect() ? n->Rect()->AnchoredPosition().y : n->LocalPosition().y; };
    r.setNumber = [n](double y) {
        if (RectTransform* rect = n->Rect()) {
            // Keeps the current x, so something else may move the node sideways at the same time.
            rect->SetAnchoredPosition({rect->AnchoredPosition().x, y});
        } else {
            Vec3 p = n->LocalPosition();
            p.y = y;
            n->SetLocalPosition(p);
        }
    };
    return Targeting(r, node);
}

Tween Scale(Node& node, Vec3 to, double duration) {
    return VectorTween(node, to, duration, GetScale, SetScale);
}
Tween Scale(Node& node, double to, double duration) {
    // The same factor on all three axes: 1.2 becomes (1.2, 1.2, 1.2).
    return Scale(node, Vec3(to), duration);
}

Tween LocalRotateZ(Node& node, double degrees, double duration) {
    Node* n = &node;
    TweenRecord& r = Make(TweenKind::Number, duration);
    r.end.x = degrees;
    // Uses the node's single angle and not the Euler helpers, so the value tweened is one plain
    // number.
    r.getNumber = [n] { return n->LocalAngle(); };
    r.setNumber = [n](double angle) { n->SetLocalAngle(angle); };
    return Targeting(r, node);
}

Tween PunchPosition(Node& node, Vec3 punch, double duration, int vibrato, double elasticity) {
    return Wobble(TweenKind::Punch, node, punch, duration, vibrato, elasticity, GetLocalPosition,
                  SetLocalPosition);
}
Tween PunchScale(Node& node, Vec3 punch, double duration, int vibrato, double elasticity) {
    return Wobble(TweenKind::Punch, node, punch, duration, vibrato, elasticity, GetScale, SetScale);
}
Tween PunchRotation(Node& node, Vec3 punch, double duration, int vibrato, double elasticity) {
    // The punch is in degrees, because the Euler accessors read and write degrees.
    return Wobble(TweenKind::Punch, node, punch, duration, vibrato, elasticity, GetEuler, SetEuler);
}
Tween ShakePosition(Node& node, double duration, Vec3 strength, int vibrato) {
    // Shakes take no elasticity from the caller and pass 1. The duration comes before the strength
    // here, the other way round from the punches.
    return Wobble(TweenKind::Shake, node, strength, duration, vibrato, 1, GetLocalPosition, SetLocalPosition);
}
Tween ShakeScale(Node& node, double duration, Vec3 strength, int vibrato) {
    return Wobble(TweenKind::Shake, node, strength, duration, vibrato, 1, GetScale, SetScale);
}

int KillTweensOf(ObjectId target, bool complete) {
    World* world = World::Current();
    // With no world there are no tweens left to kill, so this returns 0 and may be called while
    // things shut down.
    return world ? world->Tweens().KillTarget(target, complete) : 0;
}

int KillTweensOf(const Object& target, bool complete) {
    return KillTweensOf(target.Id(), complete);
}

}  // namespace engine::tween
