#pragma once
// The touch base as its sample scene shows it: a ring follows each finger on the screen.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/object.h"
#include "framework/dormant/input/TouchCtr.h"

namespace engine {
class Node;
}

namespace Lumo {

class TouchSample : public TouchCtr {
public:
    // One marker a finger, by the finger's place in the list of touches.
    std::vector<engine::Ref<engine::Node>> Markers;

    BOOST_DESCRIBE_CLASS(TouchSample, (TouchCtr), (Markers), (), ())

protected:
    void Start() override;
    void TouchDown(int index, engine::Vec2 position) override { Place(index, position, true); }
    void TouchDrag(int index, engine::Vec2 position) override { Place(index, position, true); }
    void TouchUp(int index, engine::Vec2 position) override { Place(index, position, false); }

private:
    void Place(int index, engine::Vec2 screen, bool shown);
};

class CameraFollow;

// Walks a world object the way the joystick page points, with the camera rig following it.
class JoystickSample : public engine::Component {
public:
    engine::Ref<engine::Node> Hero;
    engine::Ref<CameraFollow> Rig;
    // World units a second at full tilt.
    double Speed = 3;

    BOOST_DESCRIBE_CLASS(JoystickSample, (), (Hero, Rig, Speed), (), ())

protected:
    void Start() override;
    void Update() override;
};

}  // namespace Lumo
