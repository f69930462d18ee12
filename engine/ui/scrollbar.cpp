/*
 * Places a handle on its track to show value and size, and turns the pointer's place on the track
 * back into a value. SetValue and SetValueWithoutNotify both go through Set, which clamps, rounds
 * to steps, moves the handle and, if asked, notifies. A press first records in grabOffset_ how far
 * along the handle it landed, which FollowPointer then subtracts.
 */
#include "engine/ui/scrollbar.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/template/optional_refs.h"

ENGINE_COMPONENT(engine::Scrollbar);
ENGINE_OPTIONAL_REFS(engine::Scrollbar, "targetGraphic")

namespace engine {

void Scrollbar::SetValue(float newValue) {
    Set(newValue, true);
}

void Scrollbar::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

void Scrollbar::SetSize(float newSize) {
    newSize = std::clamp(newSize, 0.0f, 1.0f);
    if (newSize == size) return;
    size = newSize;
    UpdateVisuals();
}

void Scrollbar::Set(float newValue, bool notify) {
    newValue = std::clamp(newValue, 0.0f, 1.0f);
    // With 5 steps there are 4 intervals: 0.3 becomes 1.2, rounds to 1 and gives 0.25.
    if (numberOfSteps > 1)
        newValue = std::round(newValue * float(numberOfSteps - 1)) / float(numberOfSteps - 1);
    if (newValue == value) return;
    value = newValue;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Scrollbar::OnCreate() {
    UpdateVisuals();
}

void Scrollbar::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (!IsInteractable()) return;
    // Taken on the handle, the handle keeps its place under the pointer; elsewhere it jumps there.
    Node* handle = handleRect.Get();
    Node* track = handle ? handle->Parent() : nullptr;
    if (!track) return;
    double at = FractionAlong(*track, event.LocalPoint(*track), direction);
    double start = value * (1 - size);
    // At value 0.5 and size 0.2 the handle spans 0.4 to 0.6: a press at 0.45 stores 0.05 and moves
    // nothing, one at 0.9 stores 0.1 and gives value 1.
    grabOffset_ = at >= start && at <= start + size ? at - start : size / 2;
    FollowPointer(event);
}

void Scrollbar::FollowPointer(const PointerEvent& event) {
    Node* handle = handleRect.Get();
    Node* track = handle ? handle->Parent() : nullptr;
    if (!track) return;
    double free = 1 - size;
    // A handle that fills the track has nowhere to go, and the division below needs room.
    if (free <= 0) return;
    double at = FractionAlong(*track, event.LocalPoint(*track), direction);
    SetValue(float((at - grabOffset_) / free));
}

void Scrollbar::UpdateVisuals() {
    if (Node* handle = handleRect.Get()) {
        double start = value * (1 - size);
        PlaceAlong(*handle, direction, start, start + size);
    }
}

}  // namespace engine
