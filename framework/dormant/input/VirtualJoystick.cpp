/*
 * Turns the first touch into a steering direction. Start finds the base and knob among the page's
 * children and sets the knob's reach; Update then opens the stick where a touch begins off the
 * interface, moves the knob and keeps the direction for Dir. isActiveTrue carries the drag from
 * frame to frame until MouseButtonUp clears it.
 */
#include "framework/dormant/input/VirtualJoystick.h"

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/touch/touches.h"
#include "engine/ui/event_system.h"
#include "framework/dormant/input/UIObjectMask.h"

ENGINE_COMPONENT(Lumo::VirtualJoystick);

namespace Lumo {

void VirtualJoystick::Start() {
    _canvas = GetNode();
    GetWorld().Single<engine::Touches>();
    // With no children both references stay empty, and Update returns early.
    if (GetNode().ChildCount() == 0) return;
    bigRect = &GetNode().Child(0);
    if (bigRect->ChildCount() > 0) smallRect = &bigRect->Child(0);
    // A base 200 wide gives a reach of 100 - 10 = 90; without a rect the reach stays 65.
    if (const engine::RectTransform* rect = bigRect->Rect()) _maxDis = rect->Size().x / 2 - kKnobInset;
}

// Worked in the page's own space (canvas pixels), so the page's scale is taken into account.
void VirtualJoystick::Update() {
    const auto& touches = GetWorld().Single<engine::Touches>().Current();
    engine::Node* base = bigRect.Get();
    engine::Node* knob = smallRect.Get();
    engine::Node* page = _canvas.Get();
    if (touches.empty() || !base || !knob || !page) return;
    const engine::Touch& touch = touches.front();
    const engine::Vec3 world = GetWorld().Single<engine::EventSystem>().ScreenToWorld(touch.position);
    const engine::Vec3 local = page->InverseTransformPoint(world);
    const engine::Vec2 at{local.x, local.y};

    if (touch.phase == engine::TouchPhase::Began &&
        !CheckClickUIObj::CheckGuiRaycastObjects(touch.position)) {
        isActiveTrue = true;
        base->SetActive(true);
        base->SetPosition({world.x, world.y, 0});
    }
    if (!isActiveTrue) return;

    const engine::Vec3 baseLocal = page->InverseTransformPoint(base->Position());
    const engine::Vec2 centre{baseLocal.x, baseLocal.y};
    const engine::Vec2 offset = at - centre;
    _dis = glm::length(offset);
    // Past the reach the knob stays on the circle, towards the finger: reach 90 and offset (120,
    // 0) put it at centre + (90, 0).
    const engine::Vec2 knobAt = _dis <= _maxDis ? at : centre + offset / _dis * _maxDis;
    knob->SetPosition(page->TransformPoint({knobAt, 0}));
    // A finger resting on the centre has no direction, and dividing by a zero length would give
    // NaN.
    _dir = _dis < kStill ? engine::Vec3(0, 0, 0) : engine::Vec3(offset / _dis, 0);

    if (touch.phase == engine::TouchPhase::Ended) {
        _dir = {0, 0, 0};
        MouseButtonUp(nullptr);
    }
}

void VirtualJoystick::MouseButtonUp(const MessageEntity*) {
    isActiveTrue = false;
    if (engine::Node* base = bigRect.Get()) base->SetActive(false);
    if (engine::Node* knob = smallRect.Get())
        if (engine::RectTransform* rect = knob->Rect()) rect->SetAnchoredPosition({0, 0});
}

}  // namespace Lumo
