#pragma once
// Pointer triggers: listeners for the pointer events of one node, for code that wants a press or a
// drag without a class of its own (hold-to-repeat listens to a button's presses this way). A trigger
// takes only the kinds of event it has listeners for; the others rise past it, so a trigger for
// presses inside a scroll view leaves the drags to the view.
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer.h"

namespace engine {

class EventTrigger : public Component,
                     public PointerEnterHandler,
                     public PointerExitHandler,
                     public PointerDownHandler,
                     public PointerUpHandler,
                     public PointerClickHandler,
                     public DragHandler,
                     public ScrollHandler,
                     public PointerFilter {
public:
    Event<PointerEvent&> onPointerEnter, onPointerExit;
    Event<PointerEvent&> onPointerDown, onPointerUp, onPointerClick;
    Event<PointerEvent&> onBeginDrag, onDrag, onEndDrag;
    Event<PointerEvent&> onScroll;

    bool TakesPointer(PointerKind kind) const override;

    void OnPointerEnter(PointerEvent& event) override { onPointerEnter.Invoke(event); }
    void OnPointerExit(PointerEvent& event) override { onPointerExit.Invoke(event); }
    void OnPointerDown(PointerEvent& event) override { onPointerDown.Invoke(event); }
    void OnPointerUp(PointerEvent& event) override { onPointerUp.Invoke(event); }
    void OnPointerClick(PointerEvent& event) override { onPointerClick.Invoke(event); }
    void OnBeginDrag(PointerEvent& event) override { onBeginDrag.Invoke(event); }
    void OnDrag(PointerEvent& event) override { onDrag.Invoke(event); }
    void OnEndDrag(PointerEvent& event) override { onEndDrag.Invoke(event); }
    void OnScroll(PointerEvent& event) override { onScroll.Invoke(event); }

    BOOST_DESCRIBE_CLASS(EventTrigger, (), (), (), ())

protected:
    void OnEnable() override;
};

}  // namespace engine
