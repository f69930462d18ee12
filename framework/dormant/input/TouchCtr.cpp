/*
 * Turns each frame's touches into down, drag and up events. PoolAwake ties the three events to the
 * subclass's handlers, Update polls while IsOn, and OnTouchClick raises at most one event for each
 * touch, in list order.
 */
#include "framework/dormant/input/TouchCtr.h"

#include "engine/core/world.h"
#include "engine/touch/touches.h"

namespace Lumo {

void TouchCtr::PoolAwake() {
    GetWorld().Single<engine::Touches>();
    // The lambdas call the virtual handlers on this object, so a subclass's override runs without
    // subscribing by itself.
    ClickDown.AddListener([this](int index, engine::Vec2 position) { TouchDown(index, position); });
    ClickUp.AddListener([this](int index, engine::Vec2 position) { TouchUp(index, position); });
    ClickDrag.AddListener([this](int index, engine::Vec2 position) { TouchDrag(index, position); });
}

void TouchCtr::Update() {
    if (IsOn) OnTouchClick();
}

void TouchCtr::OnTouchClick() {
    const std::vector<engine::Touch> touches = GetWorld().Single<engine::Touches>().Current();
    for (std::size_t i = 0; i < touches.size(); ++i) {
        const engine::Touch& touch = touches[i];
        // The index is the touch's place in this frame's list, not an identity: it can change when
        // an earlier touch leaves the list.
        const int index = static_cast<int>(i);
        switch (touch.phase) {
            case engine::TouchPhase::Began: ClickDown.Invoke(index, touch.position); break;
            // A finger at rest still raises a drag each frame, so a handler must not take a drag
            // as proof of movement.
            case engine::TouchPhase::Moved:
            case engine::TouchPhase::Stationary: ClickDrag.Invoke(index, touch.position); break;
            case engine::TouchPhase::Ended: ClickUp.Invoke(index, touch.position); break;
            case engine::TouchPhase::Canceled: break;
        }
    }
}

void TouchCtr::OnMouseClick() {
    const engine::Touches& touches = GetWorld().Single<engine::Touches>();
    const engine::Vec2 at = touches.PointerPosition();
    if (touches.ButtonDown()) ClickDown.Invoke(0, at);
    if (touches.ButtonUp()) ClickUp.Invoke(0, at);
    if (touches.Button()) ClickDrag.Invoke(0, at);
}

engine::Vec3 TouchCtr::GetPos(int i) const {
    const auto& touches = GetWorld().Single<engine::Touches>().Current();
    // A touch at the screen's origin gives zero as well, so the result alone does not tell whether
    // touch i exists.
    if (i < 0 || std::size_t(i) >= touches.size()) return {0, 0, 0};
    return {touches[std::size_t(i)].position, 0};
}

}  // namespace Lumo
