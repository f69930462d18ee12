// The camera follows the walking hero and the background steps with it.
#include "battle/battle_fixture.h"

namespace battle::testing {
namespace {

using CameraAndBackground = BattleTest;

// Checks camera and background after every single frame rather than at the end, so a camera that
// lags the hero by one frame, or a step taken late or twice, fails where it happens.
TEST_F(CameraAndBackground, TheCameraKeepsItsOffsetAndTheBackgroundStepsEveryMapWidth) {
    Start();
    Level().ClearEnemys();  // nothing to fight: the hero walks on
    TQ_CameraCtr& camera = battle::Camera();
    TQ_BgCtr& background = battle::Background();
    const engine::Vec3 offset = camera.Offset();
    const double startX = background.GetNode().Position().x;
    int steps = 0;
    double lastX = Hero().GetNode().Position().x;
    // 1500 frames of 1/60 s make 25 s of walking, enough for the hero to pass two marks.
    for (int frame = 0; frame < 60 * 25; ++frame) {
        Frames(1);
        engine::Vec3 hero = Hero().GetNode().Position();
        ASSERT_NEAR(camera.GetNode().Position().x, hero.x + offset.x, 1e-9);
        ASSERT_NEAR(camera.GetNode().Position().y, hero.y + offset.y, 1e-9);
        // The background takes its step on the frame the hero passes each mark.
        if (std::floor(hero.x / TQ_BgCtr::kStep) > std::floor(lastX / TQ_BgCtr::kStep)) ++steps;
        ASSERT_NEAR(background.GetNode().Position().x, startX + steps * TQ_BgCtr::kStep, 1e-9);
        lastX = hero.x;
    }
    EXPECT_EQ(steps, 2) << "50 units walked";
    EXPECT_NEAR(camera.SlidingCamera()->LocalPosition().x, -3, 1e-9) << "the camera leads the walk";
}

TEST_F(CameraAndBackground, MapsAreShownByNameAndASlideReplacesTheOneUnderWay) {
    Start();
    TQ_BgCtr& background = battle::Background();
    background.ChangeMap("Map_3");
    int shown = 0;
    for (const auto& map : background.Maps) shown += map->ActiveSelf();
    EXPECT_EQ(shown, 1);
    EXPECT_TRUE(background.GetNode().Find("Map_3")->ActiveSelf());
    // An unknown name is not ignored: it hides the map shown before, so the count falls from 1 to
    // 0.
    background.ChangeMap("NoSuchMap");
    shown = 0;
    for (const auto& map : background.Maps) shown += map->ActiveSelf();
    EXPECT_EQ(shown, 0);

    TQ_CameraCtr& camera = battle::Camera();
    // The slide to -3 takes 2 s and is cut short after 0.5 s. The second one, to 0 in 1 s, has 1.1
    // s to finish; a first slide still running would be 1.6 s into its 2 s and would keep pulling
    // the camera away from 0.
    camera.MoveCamera(-3, 2);
    Run(0.5);
    double midway = camera.SlidingCamera()->LocalPosition().x;
    EXPECT_LT(midway, 0);
    camera.MoveCamera(0, 1);
    Run(1.1);
    EXPECT_NEAR(camera.SlidingCamera()->LocalPosition().x, 0, 1e-9);
}

}  // namespace
}  // namespace battle::testing
