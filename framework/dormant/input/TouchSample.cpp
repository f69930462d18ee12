/*
 * Moves markers under the fingers and, in a separate component, walks a hero along the joystick
 * page's direction. The three touch handlers all end in Place, which skips an index that has no
 * marker.
 */
#include "framework/dormant/input/TouchSample.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"
#include "framework/dormant/input/CameraFollow.h"
#include "framework/dormant/input/VirtualJoystick.h"
#include "framework/view/ViewMgr.h"

ENGINE_COMPONENT(Lumo::TouchSample);
ENGINE_COMPONENT(Lumo::JoystickSample);

namespace Lumo {

void TouchSample::Start() {
    for (auto& marker : Markers)
        if (marker) marker->SetActive(false);
}

void TouchSample::Place(int index, engine::Vec2 screen, bool shown) {
    if (index < 0 || std::size_t(index) >= Markers.size() || !Markers[std::size_t(index)]) return;
    engine::Node& marker = *Markers[std::size_t(index)];
    marker.SetActive(shown);
    const engine::Vec3 world = GetWorld().Single<engine::EventSystem>().ScreenToWorld(screen);
    // The depth is fixed at 0, so markers stay in one plane whatever z the conversion gives.
    marker.SetPosition({world.x, world.y, 0});
}

void JoystickSample::Start() {
    if (Rig && Hero) Rig->SetPlayer(*Hero);
}

void JoystickSample::Update() {
    engine::Node* hero = Hero.Get();
    VirtualJoystick* stick = ViewMgr::GetViewPage<VirtualJoystick>();
    if (!hero || !stick) return;
    // Scaling by the frame time keeps the pace independent of the frame rate: at Speed 3 and 0.02
    // s, a Dir of length 1 moves the hero 0.06 units.
    hero->SetPosition(hero->Position() + stick->Dir() * (Speed * GetWorld().GetTime().Delta()));
}

}  // namespace Lumo
