#pragma once
// A slider from minValue to maxValue: its fill spans the part up to the value and its handle sits
// at it. Pressing or dragging it sets the value; setting the value runs the listeners when it
// changes. The load bar tweens it:
//
//     engine::tween::To([this] { return double(Fill->Value()); },
//                       [this](double v) { Fill->SetValue(float(v)); }, value, 0.2);
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "engine/ui/direction.h"
#include "engine/ui/event.h"
#include "engine/ui/track_control.h"

namespace engine {

class Node;

class Slider : public TrackControl {
public:
    Ref<Node> fillRect;
    Ref<Node> handleRect;
    Direction direction = Direction::LeftToRight;
    float minValue = 0;
    float maxValue = 1;
    bool wholeNumbers = false;
    float value = 0;
    Event<float> onValueChanged;

    float Value() const { return value; }
    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    // The value as a fraction of the range, 0..1.
    float NormalizedValue() const;
    void SetNormalizedValue(float fraction);

    void OnPointerDown(PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(Slider, (TrackControl),
                         (fillRect, handleRect, direction, minValue, maxValue, wholeNumbers, value), (), ())

protected:
    void OnCreate() override;
    void FollowPointer(const PointerEvent& event) override;

private:
    void Set(float newValue, bool notify);
    void UpdateVisuals();
};

}  // namespace engine
