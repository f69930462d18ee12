#pragma once
// Base of a component steered by touch: each frame, while IsOn, every finger on the screen is
// raised as a down, drag or up event with its place in the list of touches and its screen position
// (pixels, y down). A subclass supplies TouchDown, TouchDrag and TouchUp, which are subscribed first.
#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/ui/event.h"
#include "framework/pool/PoolBase.h"

namespace Lumo {

class TouchCtr : public PoolBase {
public:
    bool IsOn = true;

    engine::Event<int, engine::Vec2> ClickDown, ClickDrag, ClickUp;

    // Touch i as (x, y, 0); zero when there are not that many.
    engine::Vec3 GetPos(int i) const;
    // The same events from the primary mouse button, for hosts without touch: a press, a release,
    // then a drag while held, in that order within one frame.
    void OnMouseClick();

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TouchCtr, (PoolBase), (IsOn), (), ())

protected:
    void Update() override;
    virtual void OnTouchClick();
    virtual void TouchDown(int index, engine::Vec2 position) = 0;
    virtual void TouchDrag(int index, engine::Vec2 position) = 0;
    virtual void TouchUp(int index, engine::Vec2 position) = 0;
};

}  // namespace Lumo
