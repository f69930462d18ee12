#pragma once
// Presses, clicks, drags and the wheel, as the event system hands them to components. A component
// that wants one derives from its handler beside Component:
//
//     class TQ_MineGrid : public engine::Component, public engine::PointerDownHandler,
//                         public engine::DragHandler { ... };
//
// A press goes to the topmost page graphic that takes presses (raycastTarget, inside the clipping of
// its masks, under no canvas group that lets presses through) and rises from that graphic's node to
// the first node with an active, enabled component that handles that kind of event; every such
// component of that node gets it, in component order. A disabled button still takes its presses, so
// nothing under it does.
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {

class Node;

enum class PointerKind { Enter, Exit, Down, Up, Click, PotentialDrag, BeginDrag, Drag, EndDrag, Scroll };

struct PointerEvent {
    int pointer = 0;
    Vec2 screen{0, 0};         // pixels, y down
    Vec3 world{0, 0, 0};       // the same point in world space, where pages live too
    Vec3 worldDelta{0, 0, 0};  // movement since the last event of this pointer
    Vec2 pressScreen{0, 0};    // where the press began
    Vec3 pressWorld{0, 0, 0};
    double wheel = 0;  // Scroll: steps, positive away from the user
    bool dragging = false;
    Ref<Node> hit;       // the node of the graphic under the pointer now
    Ref<Node> pressHit;  // the node of the graphic that was pressed

    // The pointer in a node's own space (canvas pixels for a page element), and where it went down.
    Vec2 LocalPoint(const Node& node) const;
    Vec2 LocalPressPoint(const Node& node) const;
};

class PointerEnterHandler {
public:
    virtual ~PointerEnterHandler() = default;
    virtual void OnPointerEnter(PointerEvent& event) = 0;
};

class PointerExitHandler {
public:
    virtual ~PointerExitHandler() = default;
    virtual void OnPointerExit(PointerEvent& event) = 0;
};

class PointerDownHandler {
public:
    virtual ~PointerDownHandler() = default;
    virtual void OnPointerDown(PointerEvent& event) = 0;
};

// Goes to the node that took the press, when it is released (or the press ends in a drag).
class PointerUpHandler {
public:
    virtual ~PointerUpHandler() = default;
    virtual void OnPointerUp(PointerEvent& event) = 0;
};

// A press released over the node that took it, without a drag in between.
class PointerClickHandler {
public:
    virtual ~PointerClickHandler() = default;
    virtual void OnPointerClick(PointerEvent& event) = 0;
};

// The drag handler nearest the pressed graphic gets the drag once the pointer has moved far enough;
// when that is not the node that took the press, the press ends there without a click.
class DragHandler {
public:
    virtual ~DragHandler() = default;
    // At the press, before any movement (a scroll view stops gliding).
    virtual void OnPotentialDrag(PointerEvent&) {}
    virtual void OnBeginDrag(PointerEvent& event) = 0;
    virtual void OnDrag(PointerEvent& event) = 0;
    virtual void OnEndDrag(PointerEvent& event) = 0;
};

class ScrollHandler {
public:
    virtual ~ScrollHandler() = default;
    virtual void OnScroll(PointerEvent& event) = 0;
};

// For a handler that takes only some of the kinds it implements (an event trigger takes those it has
// listeners for); the others rise past it.
class PointerFilter {
public:
    virtual ~PointerFilter() = default;
    virtual bool TakesPointer(PointerKind kind) const = 0;
};

}  // namespace engine
