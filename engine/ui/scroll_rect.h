#pragma once
// A scroll view: its content moves inside its viewport when dragged or scrolled with the wheel,
// glides on after a fling (inertia), springs back when pulled past an end (elastic) or stops there
// (clamped). A drag that starts on a button inside goes to the view and ends the button's press
// without a click.
//
//     <ScrollRect name="List" size="1000 1200" add="RectMask" content="Content" verticalScrollbar="Bar">
//       <Node name="Content" anchors="0 1 1 1" pivot="0.5 1" add="VerticalLayout;ContentSizeFitter"
//             verticalFit="PreferredSize"/>
//     </ScrollRect>
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer.h"
#include "engine/ui/scrollbar.h"

namespace engine {

class Node;

BOOST_DEFINE_ENUM_CLASS(MovementType, Unrestricted, Elastic, Clamped)

class ScrollRect : public Component, public DragHandler, public ScrollHandler {
public:
    // Canvas pixels that one wheel step scrolls.
    static constexpr double kWheelStep = 60;

    Ref<Node> content;
    // The visible window; the view's own node when not set.
    Ref<Node> viewport;
    bool horizontal = false;
    bool vertical = true;
    MovementType movementType = MovementType::Elastic;
    // Seconds an elastic view takes, roughly, to spring back.
    double elasticity = 0.1;
    bool inertia = true;
    // The part of its speed a gliding view keeps after a second.
    double decelerationRate = 0.135;
    double scrollSensitivity = 1;
    Ref<Scrollbar> horizontalScrollbar;
    Ref<Scrollbar> verticalScrollbar;
    // The normalized position, whenever the content moved.
    Event<Vec2> onValueChanged;

    // 0 shows the left or bottom end of the content, 1 the right or top end.
    Vec2 NormalizedPosition() const { return {HorizontalNormalizedPosition(), VerticalNormalizedPosition()}; }
    void SetNormalizedPosition(Vec2 position);
    double HorizontalNormalizedPosition() const { return NormalizedAlong(0); }
    double VerticalNormalizedPosition() const { return NormalizedAlong(1); }
    void SetHorizontalNormalizedPosition(double value) { SetNormalizedAlong(0, value); }
    void SetVerticalNormalizedPosition(double value) { SetNormalizedAlong(1, value); }
    // Canvas pixels a second.
    Vec2 Velocity() const { return velocity_; }
    void SetVelocity(Vec2 velocity) { velocity_ = velocity; }
    void StopMovement() { velocity_ = {0, 0}; }
    bool IsDragging() const { return dragging_; }

    void OnPotentialDrag(PointerEvent& event) override;
    void OnBeginDrag(PointerEvent& event) override;
    void OnDrag(PointerEvent& event) override;
    void OnEndDrag(PointerEvent& event) override;
    void OnScroll(PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(ScrollRect, (),
                         (content, viewport, horizontal, vertical, movementType, elasticity, inertia,
                          decelerationRate, scrollSensitivity, horizontalScrollbar, verticalScrollbar),
                         (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    struct Bounds {
        Vec2 min{0, 0}, max{0, 0};
        Vec2 Size() const { return max - min; }
    };
    Node& View() const;
    Bounds ViewBounds() const;
    Bounds ContentBounds() const;
    // What would bring the content, moved by `delta`, back inside the view.
    Vec2 Offset(Vec2 delta) const;
    Vec2 ContentPosition() const;
    void SetContentPosition(Vec2 position);
    double NormalizedAlong(int axis) const;
    void SetNormalizedAlong(int axis, double value);
    bool Scrolls(int axis) const { return axis == 0 ? horizontal : vertical; }
    // Listens to the bars named now (code may set them after the view is enabled).
    void HookScrollbars();
    void UnhookScrollbars();
    void UpdateScrollbars();
    void Glide(double seconds);

    bool dragging_ = false;
    Vec2 pointerStart_{0, 0}, contentStart_{0, 0};
    Vec2 velocity_{0, 0};
    Vec2 previousPosition_{0, 0};
    Vec2 reportedPosition_{-1, -1};
    Ref<Scrollbar> hooked_[2];
    ListenerHandle listeners_[2];
};

}  // namespace engine
