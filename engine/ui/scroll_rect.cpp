/*
 * Moves a content node inside a view in answer to drags, the wheel, scrollbars and its own
 * momentum. The pointer handlers and SetNormalizedAlong move the content at once through
 * SetContentPosition; LateUpdate then lets it glide or spring back, brings the bars in step and
 * reports a move. Limits come from Offset, which compares the content's bounds with the view's,
 * both in the view's space. With inertia on, Glide measures velocity_ while a drag lasts and
 * spends it once the drag ends.
 */
#include "engine/ui/scroll_rect.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/template/optional_refs.h"
#include "engine/ui/event_system.h"

ENGINE_COMPONENT(engine::ScrollRect);
ENGINE_OPTIONAL_REFS(engine::ScrollRect, "viewport", "horizontalScrollbar", "verticalScrollbar")

namespace engine {
namespace {

// Below this speed (canvas pixels a second) a view stops gliding.
constexpr double kRestingSpeed = 1;
// An elastic view closer than this to its end (canvas pixels) is there.
constexpr double kSnapDistance = 0.01;
// How quickly the fling speed follows the finger while dragging, per second.
constexpr double kVelocityFollow = 10;
// How stiffly a pulled view resists, as a fraction of the view's size.
constexpr double kRubberStiffness = 0.55;

// The part of a pull past the end that shows: less and less as the pull grows.
double RubberDelta(double overStretching, double viewSize) {
    if (viewSize <= 0) return 0;
    // With a view of 1000, a pull of 100 shows as about 52 and one of 1000 as about 355; the
    // result stays below the view's size however far the pull goes.
    return (1 - 1 / (std::abs(overStretching) * kRubberStiffness / viewSize + 1)) * viewSize *
           (overStretching < 0 ? -1 : 1);
}

// A critically damped spring toward `target` that takes about `smoothTime` seconds.
double SmoothDamp(double current, double target, double& velocity, double smoothTime, double seconds) {
    // The floor keeps the division below from failing when elasticity is 0.
    smoothTime = std::max(0.0001, smoothTime);
    double omega = 2 / smoothTime;
    double x = omega * seconds;
    double decay = 1 / (1 + x + 0.48 * x * x + 0.235 * x * x * x);
    double change = current - target;
    double temp = (velocity + omega * change) * seconds;
    velocity = (velocity - omega * temp) * decay;
    double result = target + (change + temp) * decay;
    // True when the step went past the target, from either side: from 0 toward 10, a result of
    // 10.2 is set back to 10 and the spring stops instead of swinging.
    if ((target - current > 0) == (result > target)) {
        result = target;
        velocity = 0;
    }
    return result;
}

}  // namespace

void ScrollRect::SetNormalizedPosition(Vec2 position) {
    SetNormalizedAlong(0, position.x);
    SetNormalizedAlong(1, position.y);
}

void ScrollRect::OnEnable() {
    GetWorld().Single<EventSystem>();
    HookScrollbars();
    previousPosition_ = ContentPosition();
}

void ScrollRect::OnDisable() {
    UnhookScrollbars();
    dragging_ = false;
    velocity_ = {0, 0};
}

void ScrollRect::HookScrollbars() {
    const Ref<Scrollbar> wanted[2] = {horizontalScrollbar, verticalScrollbar};
    for (int axis = 0; axis < 2; ++axis) {
        if (hooked_[axis] == wanted[axis]) continue;
        if (Scrollbar* old = hooked_[axis].Get()) old->onValueChanged.RemoveListener(listeners_[axis]);
        hooked_[axis] = wanted[axis];
        if (Scrollbar* bar = hooked_[axis].Get()) {
            // The listener holds a bare pointer to this view, so it has to be removed before the
            // view goes; OnDisable does that.
            listeners_[axis] =
                bar->onValueChanged.AddListener([this, axis](float v) { SetNormalizedAlong(axis, v); });
        }
    }
}

void ScrollRect::UnhookScrollbars() {
    for (int axis = 0; axis < 2; ++axis) {
        if (Scrollbar* bar = hooked_[axis].Get()) bar->onValueChanged.RemoveListener(listeners_[axis]);
        // Forgetting the bar lets HookScrollbars attach again on the next enable; an equal
        // reference would be skipped.
        hooked_[axis].Reset();
    }
}

void ScrollRect::OnPotentialDrag(PointerEvent&) {
    velocity_ = {0, 0};
}

void ScrollRect::OnBeginDrag(PointerEvent& event) {
    if (!content) return;
    dragging_ = true;
    pointerStart_ = event.LocalPoint(View());
    contentStart_ = ContentPosition();
}

void ScrollRect::OnDrag(PointerEvent& event) {
    if (!dragging_ || !content) return;
    // Reckoned from where the drag began, not from the last event, so the rubber resistance does
    // not add up from event to event.
    Vec2 position = contentStart_ + (event.LocalPoint(View()) - pointerStart_);
    Vec2 offset = Offset(position - ContentPosition());
    // This puts the content exactly at its end; an elastic view then gives back part of the pull.
    // For 100 past the end of a view of 1000, offset is -100 and the content stops about 52 past.
    position += offset;
    if (movementType == MovementType::Elastic) {
        Vec2 viewSize = ViewBounds().Size();
        for (int axis = 0; axis < 2; ++axis) {
            if (offset[axis] != 0) position[axis] -= RubberDelta(offset[axis], viewSize[axis]);
        }
    }
    SetContentPosition(position);
}

void ScrollRect::OnEndDrag(PointerEvent&) {
    dragging_ = false;
}

void ScrollRect::OnScroll(PointerEvent& event) {
    if (!content) return;
    double step = event.wheel * kWheelStep * scrollSensitivity;
    Vec2 move(0, 0);
    // Away from the user shows what lies above (or, for a sideways view, to the left).
    if (vertical) {
        move.y = -step;
    } else if (horizontal) {
        move.x = step;
    }
    Vec2 position = ContentPosition() + move;
    // An elastic view may pass its end here; Glide springs it back.
    if (movementType == MovementType::Clamped) position += Offset(position - ContentPosition());
    SetContentPosition(position);
}

void ScrollRect::LateUpdate() {
    if (!content || !content->Rect()) return;
    HookScrollbars();
    Glide(GetWorld().GetTime().Delta());
    UpdateScrollbars();
    Vec2 now = ContentPosition();
    if (now != reportedPosition_) {
        // (-1, -1) marks that nothing was reported yet, so the first pass records the position
        // without an event.
        bool first = reportedPosition_ == Vec2(-1, -1);
        reportedPosition_ = now;
        if (!first) onValueChanged.Invoke(NormalizedPosition());
    }
}

void ScrollRect::Glide(double seconds) {
    if (seconds <= 0) return;
    Vec2 position = ContentPosition();
    Vec2 offset = Offset({0, 0});
    if (!dragging_ && (offset != Vec2(0, 0) || velocity_ != Vec2(0, 0))) {
        for (int axis = 0; axis < 2; ++axis) {
            if (!Scrolls(axis)) {
                velocity_[axis] = 0;
            } else if (movementType == MovementType::Elastic && offset[axis] != 0) {
                if (std::abs(offset[axis]) < kSnapDistance) {
                    position[axis] += offset[axis];
                    velocity_[axis] = 0;
                } else {
                    double speed = velocity_[axis];
                    position[axis] =
                        SmoothDamp(position[axis], position[axis] + offset[axis], speed, elasticity, seconds);
                    velocity_[axis] = std::abs(speed) < kRestingSpeed ? 0 : speed;
                }
            } else if (inertia) {
                // The power makes the slowing independent of the frame rate: at 0.135, a speed of
                // 1000 is 135 after one second, whether that took 30 steps or 60.
                velocity_[axis] *= std::pow(decelerationRate, seconds);
                if (std::abs(velocity_[axis]) < kRestingSpeed) velocity_[axis] = 0;
                position[axis] += velocity_[axis] * seconds;
            } else {
                velocity_[axis] = 0;
            }
        }
        if (movementType == MovementType::Clamped) position += Offset(position - ContentPosition());
        SetContentPosition(position);
    }
    if (dragging_ && inertia) {
        Vec2 followed = (ContentPosition() - previousPosition_) / seconds;
        // A frame of 0.02 s closes a fifth of the gap to the finger's speed, and one of 0.1 s or
        // more closes it all. Holding still before release therefore lets the fling die away.
        velocity_ += (followed - velocity_) * std::min(1.0, seconds * kVelocityFollow);
    }
    // Also kept up outside drags, or the next drag would begin with a false jump in speed.
    previousPosition_ = ContentPosition();
}

Node& ScrollRect::View() const {
    Node* view = viewport.Get();
    return view ? *view : GetNode();
}

ScrollRect::Bounds ScrollRect::ViewBounds() const {
    const RectTransform* rect = View().Rect();
    if (!rect) return {};
    Rect local = rect->LocalRect();
    return {{local.x, local.y}, {local.x + local.w, local.y + local.h}};
}

// The content's rectangle in the view's space; content smaller than the view counts as the view's
// size, grown about the content's pivot, so that a short list rests at its pivot's end.
ScrollRect::Bounds ScrollRect::ContentBounds() const {
    const Node* node = content.Get();
    if (!node || !node->Rect()) return {};
    Vec3 corners[4];
    node->Rect()->WorldCorners(corners);
    Bounds bounds{Vec2(std::numeric_limits<double>::max()), Vec2(std::numeric_limits<double>::lowest())};
    for (const Vec3& corner : corners) {
        Vec2 local(View().InverseTransformPoint(corner));
        bounds.min = glm::min(bounds.min, local);
        bounds.max = glm::max(bounds.max, local);
    }
    Vec2 viewSize = ViewBounds().Size();
    Vec2 pivot = node->Rect()->Pivot();
    for (int axis = 0; axis < 2; ++axis) {
        double missing = viewSize[axis] - bounds.Size()[axis];
        // With a view of 1000, content of 400 and pivot y 1, the missing 600 go below, so the top
        // edge stays where it is.
        if (missing > 0) {
            bounds.min[axis] -= missing * pivot[axis];
            bounds.max[axis] += missing * (1 - pivot[axis]);
        }
    }
    return bounds;
}

Vec2 ScrollRect::Offset(Vec2 delta) const {
    Vec2 offset(0, 0);
    if (movementType == MovementType::Unrestricted) return offset;
    Bounds view = ViewBounds();
    Bounds moved = ContentBounds();
    moved.min += delta;
    moved.max += delta;
    for (int axis = 0; axis < 2; ++axis) {
        if (!Scrolls(axis)) continue;
        // ContentBounds is at least as large as the view, so both ends cannot gape at once. With
        // the view starting at 0 and the content at 30, the offset is -30.
        if (moved.min[axis] > view.min[axis]) {
            offset[axis] = view.min[axis] - moved.min[axis];
        } else if (moved.max[axis] < view.max[axis]) {
            offset[axis] = view.max[axis] - moved.max[axis];
        }
    }
    return offset;
}

Vec2 ScrollRect::ContentPosition() const {
    const Node* node = content.Get();
    return node && node->Rect() ? node->Rect()->AnchoredPosition() : Vec2(0, 0);
}

void ScrollRect::SetContentPosition(Vec2 position) {
    Node* node = content.Get();
    if (!node || !node->Rect()) return;
    Vec2 current = node->Rect()->AnchoredPosition();
    if (!horizontal) position.x = current.x;
    if (!vertical) position.y = current.y;
    if (position != current) node->Rect()->SetAnchoredPosition(position);
}

double ScrollRect::NormalizedAlong(int axis) const {
    Bounds view = ViewBounds(), bounds = ContentBounds();
    double hidden = bounds.Size()[axis] - view.Size()[axis];
    if (hidden <= 0) return view.min[axis] > bounds.min[axis] ? 1 : 0;
    // With the view from 0 to 1000 and the content from -500 to 1000, 500 are hidden and 500 / 500
    // gives 1, the top. Content pulled past an end gives a result outside 0..1.
    return (view.min[axis] - bounds.min[axis]) / hidden;
}

void ScrollRect::SetNormalizedAlong(int axis, double value) {
    Bounds view = ViewBounds(), bounds = ContentBounds();
    double hidden = bounds.Size()[axis] - view.Size()[axis];
    // The inverse of NormalizedAlong: with those same bounds, 0.5 wants the content's low edge at
    // -250, so delta is 250.
    double delta = view.min[axis] - value * hidden - bounds.min[axis];
    if (std::abs(delta) < kSnapDistance) return;
    Vec2 position = ContentPosition();
    position[axis] += delta;
    SetContentPosition(position);
    // Otherwise a glide in progress would carry the content away from the place just set.
    velocity_[axis] = 0;
}

void ScrollRect::UpdateScrollbars() {
    Bounds view = ViewBounds(), bounds = ContentBounds();
    Scrollbar* bars[2] = {horizontalScrollbar.Get(), verticalScrollbar.Get()};
    for (int axis = 0; axis < 2; ++axis) {
        Scrollbar* bar = bars[axis];
        if (!bar) continue;
        double contentSize = bounds.Size()[axis];
        bar->SetSize(contentSize > 0 ? float(std::clamp(view.Size()[axis] / contentSize, 0.0, 1.0)) : 1.0f);
        // Notifying would come back through SetNormalizedAlong, which would stop the glide and
        // pull overshooting content to the clamped end.
        bar->SetValueWithoutNotify(float(std::clamp(NormalizedAlong(axis), 0.0, 1.0)));
    }
}

}  // namespace engine
