#pragma once
// A control dragged along a track (a slider, a scroll bar): from the press on it follows the
// pointer, and it does not dip.
#include <boost/describe.hpp>

#include "engine/ui/pointer.h"
#include "engine/ui/selectable.h"

namespace engine {

class TrackControl : public Selectable, public DragHandler {
public:
    void OnBeginDrag(PointerEvent& event) override {
        if (IsInteractable()) FollowPointer(event);
    }
    void OnDrag(PointerEvent& event) override {
        if (IsInteractable()) FollowPointer(event);
    }
    void OnEndDrag(PointerEvent&) override {}

    BOOST_DESCRIBE_CLASS(TrackControl, (Selectable), (), (), ())

protected:
    TrackControl() {
        pressedScale = 1;
        pressedTint = Color{};
    }
    virtual void FollowPointer(const PointerEvent& event) = 0;
};

}  // namespace engine
