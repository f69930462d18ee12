// Touch input: the engine's list of fingers, the touch base, the camera rig, the interface mask and
// the joystick page, on their own and in the joystick's sample scene.
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/space/orientation.h"
#include "engine/touch/touches.h"
#include "engine/ui/event_system.h"
#include "framework/dormant/dormant_scenes.h"
#include "framework/dormant/input/CameraFollow.h"
#include "framework/dormant/input/TouchCtr.h"
#include "framework/dormant/input/UIObjectMask.h"
#include "framework/dormant/input/VirtualJoystick.h"
#include "framework/framework_fixture.h"
#include "framework/view/ViewMgr.h"

namespace {

using engine::Vec2;
using engine::Vec3;

// Writes down what the touch base raises.
class RecordingTouches : public Lumo::TouchCtr {
public:
    std::vector<std::string> seen;

protected:
    // The number is the finger's place in the current list, not the id given to Down. The position
    // is left out because these tests compare only which calls came and in what order.
    void TouchDown(int index, Vec2) override { seen.push_back("down" + std::to_string(index)); }
    void TouchDrag(int index, Vec2) override { seen.push_back("drag" + std::to_string(index)); }
    void TouchUp(int index, Vec2) override { seen.push_back("up" + std::to_string(index)); }
};

class TouchInputTest : public frameworktest::FrameworkTest {
protected:
    engine::Input& input() { return world().GetInput(); }
};

TEST_F(TouchInputTest, EveryFingerIsRaisedWithItsPlaceInTheList) {
    engine::Node& node = world().CreateNode("Touch");
    auto& touch = node.Add<RecordingTouches>();
    Frames(1);

    input().Down(0, {10, 10});
    Frames(1);
    input().Down(1, {50, 50});
    input().Move(0, {20, 20});
    Frames(1);
    EXPECT_EQ(touch.seen, (std::vector<std::string>{"down0", "drag0", "down1"}));
    EXPECT_EQ(touch.GetPos(1), Vec3(50, 50, 0));
    // An index with no finger behind it gives zero instead of failing, so a zero result does not
    // prove that a finger is at the origin.
    EXPECT_EQ(touch.GetPos(3), Vec3(0, 0, 0));

    touch.seen.clear();
    input().Up(0, {20, 20});
    Frames(1);
    // A lifted finger keeps its place for the frame that raises its up, so the other is still 1
    // here and moves to 0 a frame later. Code that remembers a finger by index has to allow for
    // that shift.
    EXPECT_EQ(touch.seen, (std::vector<std::string>{"up0", "drag1"}));
    touch.seen.clear();
    Frames(1);
    EXPECT_EQ(touch.seen, (std::vector<std::string>{"drag0"})) << "the second finger is first now";

    // A tap within one frame is a down, then an up the next frame.
    touch.seen.clear();
    input().Up(1, {50, 50});
    input().Down(2, {70, 70});
    input().Up(2, {70, 70});
    Frames(1);
    // Finger 1 is first in the list, so its lift reads up0, and finger 2 joins behind it as 1. By
    // the next frame finger 1 is gone and finger 2 lifts from place 0.
    EXPECT_EQ(touch.seen, (std::vector<std::string>{"up0", "down1"}));
    touch.seen.clear();
    Frames(1);
    EXPECT_EQ(touch.seen, (std::vector<std::string>{"up0"}));

    touch.IsOn = false;
    touch.seen.clear();
    input().Down(0, {5, 5});
    Frames(1);
    EXPECT_TRUE(touch.seen.empty());
    // This call raises its events directly, a down and then a drag for index 0, without waiting
    // for a frame and even though IsOn is false.
    touch.OnMouseClick();
    EXPECT_EQ(touch.seen, (std::vector<std::string>{"down0", "drag0"}));
}

TEST_F(TouchInputTest, TheRigFollowsItsTargetAndTheCameraLooksAtIt) {
    engine::Node& rig = world().CreateNode("Rig");
    engine::Node& camera = world().CreateNode("Camera", &rig);
    camera.Add<engine::Camera>();
    auto& follow = rig.Add<Lumo::CameraFollow>();
    follow.rotationtime = 4;
    engine::Node& target = world().CreateNode("Target");
    target.SetPosition({2, 0, 5});
    target.SetRotation(engine::YawRotation(90));  // facing +x
    Frames(1);
    EXPECT_FALSE(follow.IsInit());

    // The camera is placed within this call; no frame runs before the checks that follow.
    follow.SetPlayer(target);
    EXPECT_TRUE(follow.IsInit());
    EXPECT_NEAR(glm::distance(camera.Position(), Vec3(0.5, 0.8, 5)), 0, 1e-9) << "1.5 behind, 0.8 up";
    EXPECT_NEAR(follow.Euler(), 180, 1e-9);
    const Vec3 look = engine::Forward(camera.Rotation());
    // From the camera at height 0.8 the look rises 0.2 over 1.5, so it aims at a point 1.0 above
    // the target's origin and not at the origin itself.
    EXPECT_NEAR(glm::distance(look, glm::normalize(Vec3(1.5, 0.2, 0))), 0, 1e-9);

    // The target turns about and walks on: the rig is there at once and turns over time.
    target.SetRotation(engine::YawRotation(-90));
    target.SetPosition({6, 0, 5});
    Frames(1);
    EXPECT_NEAR(glm::distance(rig.Position(), target.Position()), 0, 1e-9);
    const double yawAfterOne = engine::Yaw(rig.Rotation());
    EXPECT_GT(std::abs(yawAfterOne), 1);
    Frames(120);
    // A quaternion and its negative are the same rotation, so the sign of the dot product is
    // dropped; 1 means that the two rotations agree.
    EXPECT_NEAR(std::abs(glm::dot(rig.Rotation(), target.Rotation())), 1, 1e-6);
    const Vec3 toTarget = glm::normalize(target.Position() + follow.lookAtPlayerOffset - camera.Position());
    EXPECT_NEAR(glm::distance(engine::Forward(camera.Rotation()), toTarget), 0, 1e-9);

    // Angles above 180 are brought below zero by taking off a full turn, 270 - 360 = -90, while
    // 180 itself stays positive.
    for (auto [angle, mapped] : {std::pair{270.0, -90.0}, {90.0, 90.0}, {0.0, 0.0}, {180.0, 180.0}})
        EXPECT_DOUBLE_EQ(Lumo::CameraFollow::CheckAngle(angle), mapped) << angle;
}

TEST(JoystickScene, ATouchOutsideTheInterfaceSteersUntilItLifts) {
    playtest::Driver game(dormanttest::Sample("Joystick"));
    ASSERT_EQ(game.OpenError(), "");
    auto* stick = Lumo::ViewMgr::ShowViewPage<Lumo::VirtualJoystick>();
    ASSERT_NE(stick, nullptr);
    game.Run(0.6);
    EXPECT_DOUBLE_EQ(stick->MaxDistance(), 140);  // a base 300 wide
    engine::Node* hero = game.Find("Hero");
    const Vec3 start = hero->Position();
    dormanttest::Shot(game, "joystick_idle");

    // On the bar at the bottom: interface, so no joystick.
    const Vec2 onBar{270, 900};
    // The touch is fed to the input by hand because the finger has to stay down over several
    // steps. Its y grows downwards: 900 lies on the bar, 500 above it.
    game.World().GetInput().Down(0, onBar);
    game.Step(1.0 / 30);
    EXPECT_FALSE(stick->IsDragging());
    game.World().GetInput().Up(0, onBar);
    game.Step(1.0 / 30);

    // Above it: the base shows where the finger lands; a pull to the right walks the hero right.
    const Vec2 press{270, 500};
    game.World().GetInput().Down(0, press);
    game.Step(1.0 / 30);
    EXPECT_TRUE(stick->IsDragging());
    EXPECT_NE(game.Find("Base"), nullptr);
    game.World().GetInput().Move(0, press + Vec2{120, 0});
    game.Run(1);
    // The direction has length 1 however far the finger is pulled, so x is 1 here and not the
    // length of the pull.
    EXPECT_NEAR(stick->Dir().x, 1, 1e-9);
    EXPECT_NEAR(stick->Dir().y, 0, 1e-9);
    game.World().GetInput().Down(1, {120, 300});  // a second finger, marked by its ring
    game.Run(0.5);
    dormanttest::Shot(game, "joystick_steering");
    // The second finger landed for the last half second of this walk and must not take the
    // joystick over or stop it.
    EXPECT_GT(hero->Position().x, start.x + 3);
    const engine::Node* knob = game.Find("Knob");
    const engine::Node* base = game.Find("Base");
    // Node positions are in world units, so the distance is multiplied back into pixels to be
    // compared with MaxDistance.
    const double reach =
        glm::distance(Vec2(knob->Position()), Vec2(base->Position())) * engine::kPixelsPerUnit;
    EXPECT_NEAR(reach, 140, 1) << "the knob stops at the edge of the base";
    EXPECT_NE(game.Find("Markers"), nullptr);

    // Both fingers lift before the same step, and the joystick must still notice that its own has
    // gone.
    game.World().GetInput().Up(1, {120, 300});
    game.World().GetInput().Up(0, press + Vec2{120, 0});
    game.Run(0.2);
    EXPECT_FALSE(stick->IsDragging());
    EXPECT_EQ(stick->Dir(), Vec3(0, 0, 0));
    EXPECT_EQ(game.Find("Base"), nullptr);
    // Taken after the lift has been handled. From here the hero may not drift at all, since the
    // two values are compared without a wider tolerance.
    const double stopped = hero->Position().x;
    game.Run(0.5);
    EXPECT_DOUBLE_EQ(hero->Position().x, stopped);
    EXPECT_NEAR(game.Find("Main Camera")->Position().x, hero->Position().x, 1e-6)
        << "the rig follows the hero";
    EXPECT_EQ(dormanttest::ConsoleErrors(game), 0u);
}

}  // namespace
