#pragma once
// An on-screen joystick page: a touch that begins anywhere but on the interface shows the base
// there, the knob follows the finger within the base's reach, and Dir() is the way to steer until
// the finger lifts. The base is the page's first child and the knob the base's first child.
#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Node;
}

namespace Lumo {

class MessageEntity;

class VirtualJoystick : public ViewPage {
public:
    // How far inside the base's edge the knob stops, in canvas pixels.
    static constexpr double kKnobInset = 10;
    static constexpr double kStill = 0.00001;

    // Ends a drag: the base hides and the knob goes back to its middle.
    void MouseButtonUp(const MessageEntity* message);

    // The unit way to steer, or zero.
    engine::Vec3 Dir() const { return _dir; }
    bool IsDragging() const { return isActiveTrue; }
    double MaxDistance() const { return _maxDis; }

    BOOST_DESCRIBE_CLASS(VirtualJoystick, (ViewPage), (), (), ())

protected:
    void Start() override;
    void Update() override;

private:
    engine::Ref<engine::Node> bigRect;
    engine::Ref<engine::Node> smallRect;
    bool isActiveTrue = false;
    engine::Vec3 _dir{0, 0, 0};
    engine::Ref<engine::Node> _canvas;
    double _maxDis = 65;
    double _dis = 0;
};

}  // namespace Lumo
