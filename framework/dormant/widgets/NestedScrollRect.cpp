/*
 * Shares one drag between this scroll view and an outer one. Both are told of its start and end,
 * but the first movement picks which of them gets the moves in between. isScrollRect means that
 * the choice has been made, and each start clears it.
 */
#include "framework/dormant/widgets/NestedScrollRect.h"

#include <cmath>
#include <numbers>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/template/optional_refs.h"
#include "framework/dormant/widgets/HorizontalScrollPage.h"

ENGINE_COMPONENT(Lumo::NestedScrollRect);
ENGINE_OPTIONAL_REFS(Lumo::NestedScrollRect, "viewport", "horizontalScrollbar", "verticalScrollbar",
                     "anotherScrollRect")

namespace Lumo {

void NestedScrollRect::OnCreate() {
    if (anotherScrollRect) return;
    // The search starts at the parent, since this node's own scroll view would match too.
    for (engine::Node* node = GetNode().Parent(); node; node = node->Parent()) {
        if (auto* outer = node->Get<engine::ScrollRect>()) {
            anotherScrollRect = outer;
            return;
        }
    }
}

void NestedScrollRect::OnBeginDrag(engine::PointerEvent& event) {
    if (engine::ScrollRect* outer = anotherScrollRect.Get()) outer->OnBeginDrag(event);
    if (HorizontalScrollPage* pages = horizontalScrollPage.Get()) pages->OnBeginDrag(event);
    ScrollRect::OnBeginDrag(event);
    isScrollRect = false;
}

// The way is decided before this first movement is handed on, so the view left out never moves.
void NestedScrollRect::Decide(engine::Vec3 movement) {
    isScrollRect = true;
    const engine::Vec2 flat{movement.x, movement.y};
    const double length = glm::length(flat);
    // A movement of (3, 4) gives acos(4/5), about 37 degrees, which is not sideways; (4, 3) gives
    // about 53, which is. The clamp keeps rounding from pushing the ratio past 1, where acos
    // yields NaN.
    const double angle =
        length > 0 ? std::acos(std::clamp(flat.y / length, -1.0, 1.0)) * 180 / std::numbers::pi : 0;
    const bool sideways = length > 0 && angle > kSidewaysFrom && angle < kSidewaysTo;
    const bool inner = sideways ? !thisIsUpAndDown : thisIsUpAndDown;
    thisScrolls_ = inner;
    if (engine::ScrollRect* outer = anotherScrollRect.Get()) outer->SetEnabled(!inner);
}

void NestedScrollRect::OnDrag(engine::PointerEvent& event) {
    if (!isScrollRect) Decide(event.worldDelta);
    if (engine::ScrollRect* outer = anotherScrollRect.Get(); outer && outer->Enabled()) outer->OnDrag(event);
    if (thisScrolls_) ScrollRect::OnDrag(event);
}

void NestedScrollRect::OnEndDrag(engine::PointerEvent& event) {
    if (engine::ScrollRect* outer = anotherScrollRect.Get()) outer->OnEndDrag(event);
    if (HorizontalScrollPage* pages = horizontalScrollPage.Get()) pages->OnEndDrag(event);
    ScrollRect::OnEndDrag(event);
    thisScrolls_ = true;
    // Switched on again only after the end was passed on, ready for the next drag's choice.
    if (engine::ScrollRect* outer = anotherScrollRect.Get()) outer->SetEnabled(true);
}

}  // namespace Lumo
