/*
 * Sets the object's scale once, in Start, from the screen size.
 */
#include "framework/dormant/widgets/Widget.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

ENGINE_COMPONENT(Lumo::Widget);

namespace Lumo {

void Widget::Start() {
    const engine::Vec2 screen = GetWorld().ScreenSize();
    const double a = screen.x / DesignWidth, b = screen.y / DesignHeight;
    // With the default design size, a 360 x 1334 screen gives 0.5 and 1, so the ratio is 0.5.
    ratio = a >= 1 && b >= 1 ? 1 : std::min(a, b);
    GetNode().SetLocalScale(ratio);
}

}  // namespace Lumo
