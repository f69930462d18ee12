#include "engine/ui/slider.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/template/optional_refs.h"

ENGINE_COMPONENT(engine::Slider);
ENGINE_OPTIONAL_REFS(engine::Slider, "targetGraphic", "fillRect", "handleRect")

namespace engine {

void Slider::SetValue(float newValue) {
    Set(newValue, true);
}

void Slider::SetValueWithoutNotify(float newValue) {
    Set(newValue, false);
}

float Slider::NormalizedValue() const {
    if (maxValue == minValue) return 0;
    return std::clamp((value - minValue) / (maxValue - minValue), 0.0f, 1.0f);
}

void Slider::SetNormalizedValue(float fraction) {
    SetValue(minValue + (maxValue - minValue) * fraction);
}

void Slider::Set(float newValue, bool notify) {
    float low = std::min(minValue, maxValue), high = std::max(minValue, maxValue);
    newValue = std::clamp(newValue, low, high);
    if (wholeNumbers) newValue = std::round(newValue);
    if (newValue == value) return;
    value = newValue;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value);
}

void Slider::OnCreate() {
    UpdateVisuals();
}

void Slider::OnPointerDown(PointerEvent& event) {
    Selectable::OnPointerDown(event);
    if (IsInteractable()) FollowPointer(event);
}

// The pointer's place along the track (the handle's or the fill's parent, else the slider itself).
void Slider::FollowPointer(const PointerEvent& event) {
    Node* track = &GetNode();
    if (Node* handle = handleRect.Get(); handle && handle->Parent()) {
        track = handle->Parent();
    } else if (Node* fill = fillRect.Get(); fill && fill->Parent()) {
        track = fill->Parent();
    }
    SetNormalizedValue(float(FractionAlong(*track, event.LocalPoint(*track), direction)));
}

void Slider::UpdateVisuals() {
    double fraction = NormalizedValue();
    if (Node* fill = fillRect.Get()) PlaceAlong(*fill, direction, 0, fraction);
    if (Node* handle = handleRect.Get()) PlaceAlong(*handle, direction, fraction, fraction);
}

}  // namespace engine
