#pragma once
// A scroll bar: a handle of `size` (a fraction of the track) at `value` (0..1 along the direction).
// A scroll view keeps its bars in step with its content, and dragging a bar scrolls the view.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "engine/ui/direction.h"
#include "engine/ui/event.h"
#include "engine/ui/track_control.h"

namespace engine {

class Node;

class Scrollbar : public TrackControl {
public:
    Ref<Node> handleRect;
    Direction direction = Direction::BottomToTop;
    float value = 0;
    float size = 0.2f;
    // 0 for a smooth bar; otherwise the value moves in that many steps.
    int numberOfSteps = 0;
    Event<float> onValueChanged;

    void SetValue(float newValue);
    void SetValueWithoutNotify(float newValue);
    void SetSize(float newSize);

    void OnPointerDown(PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(Scrollbar, (TrackControl), (handleRect, direction, value, size, numberOfSteps), (),
                         ())

protected:
    void OnCreate() override;
    void FollowPointer(const PointerEvent& event) override;

private:
    void Set(float newValue, bool notify);

    void UpdateVisuals();

    double grabOffset_ = 0;  // where along the handle it was taken, as a fraction of the track
};

}  // namespace engine
