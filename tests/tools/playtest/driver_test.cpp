// The driver taps through the real hit-testing: a covered or disabled control is not tapped.
#include <gtest/gtest.h>

#include <filesystem>

#include "driver/driver.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

namespace {

// A page of two buttons, the second under a panel that covers it, and a label.
bool OpenButtons(engine::World& world, int* clicks) {
    // Heights matter here: Open spans y 240 to 360, Disabled -60 to 60 and Covered -360 to -240.
    // The cover spans -450 to -150, so it hides Covered whole and stays clear of Disabled, which
    // is then refused for its own state alone.
    world.CreateNode("Camera").Add<engine::Camera>();
    engine::Node& canvas = world.CreateNode("Canvas");
    canvas.MakeRect();
    canvas.Add<engine::Canvas>();
    // The image gives the button an area that can be hit.
    auto button = [&](const char* name, engine::Vec2 at) -> engine::Button& {
        engine::Node& node = world.CreateNode(name, &canvas);
        node.MakeRect().SetSizeDelta({200, 120});
        node.Rect()->SetAnchoredPosition(at);
        node.Add<engine::Image>();
        return node.Add<engine::Button>();
    };
    // Open adds 1 and Covered adds 100, so the total tells which of them was pressed.
    button("Open", {0, 300}).onClick.AddListener([clicks] { ++*clicks; });
    button("Covered", {0, -300}).onClick.AddListener([clicks] { *clicks += 100; });
    button("Disabled", {0, 0}).SetInteractable(false);
    // Created after the buttons under the same canvas, so it lies on top of them and takes the
    // hit.
    engine::Node& cover = world.CreateNode("Cover", &canvas);
    cover.MakeRect().SetSizeDelta({400, 300});
    cover.Rect()->SetAnchoredPosition({0, -300});
    cover.Add<engine::Image>();
    engine::Node& label = world.CreateNode("Label", &canvas);
    label.MakeRect().SetSizeDelta({600, 80});
    label.Rect()->SetAnchoredPosition({0, 600});
    label.Add<engine::Text>().SetText("Hello there");
    return true;
}

// The pointer is kept inside openScene, which builds the page again after a Restart, so the
// counter has to outlive the driver. Tests declare it first for that reason.
playtest::DriverOptions ButtonsScene(int* clicks) {
    return {.content = CONTENT_DIR,
            .openScene = [clicks](engine::World& world, std::string*) { return OpenButtons(world, clicks); }};
}

TEST(DriverTest, TapsOnlyWhatAPlayerCouldPress) {
    int clicks = 0;
    playtest::Driver game(ButtonsScene(&clicks));
    // A few frames are needed before the first tap, so that the scene is laid out.
    game.Run(0.2);
    EXPECT_TRUE(game.Tap("Open"));
    EXPECT_EQ(clicks, 1);

    std::string why;
    EXPECT_FALSE(game.IsTappable("Covered", &why));
    // The reason names the node in the way, which tells this refusal from that of a disabled
    // button.
    EXPECT_NE(why.find("Cover"), std::string::npos) << why;
    EXPECT_FALSE(game.Tap("Covered"));
    EXPECT_FALSE(game.IsTappable("Disabled", &why));
    EXPECT_NE(why.find("disabled"), std::string::npos) << why;
    EXPECT_FALSE(game.Tap("Missing"));
    // Still one: the refused taps reached no listener, and a node that doesn't exist is refused
    // rather than causing a failure.
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(game.SeesText("Hello"));
}

TEST(DriverTest, RestartKeepsThePreferencesAndTheClockMovesWithFrames) {
    int clicks = 0;
    playtest::Driver game(ButtonsScene(&clicks));
    const engine::DateTime start = game.Clock().LocalNow();
    game.World().GetPrefs().SetInt("kept", 7);
    game.Run(2);
    game.JumpClock(engine::TimeSpan::FromDays(1));
    // One day is 86400 seconds and the run adds 2. The tolerance takes up the rounding of many
    // small frame steps.
    EXPECT_NEAR((game.Clock().LocalNow() - start).TotalSeconds(), 86402, 0.01);
    game.Restart();
    // The restarted world has to read the value back from preferences that outlived the old one;
    // the tap then shows that the scene was opened again.
    EXPECT_EQ(game.World().GetPrefs().GetInt("kept"), 7);
    EXPECT_TRUE(game.Tap("Open"));
}

TEST(DriverTest, WritesThePictureOfTheGame) {
    // Without an openScene the driver opens its own default scene from the content, so its error
    // is checked before any frame runs. Pictures are switched on for SavePng.
    playtest::Driver game({.pictures = true, .content = CONTENT_DIR});
    ASSERT_EQ(game.OpenError(), "");
    game.Run(0.5);
    const auto file = std::filesystem::temp_directory_path() / "drovantil_driver_test.png";
    std::string error;
    ASSERT_TRUE(game.SavePng(file, &error)) << error;
    // The floor on the size catches an empty or cut-off file; what the picture shows is not
    // compared.
    EXPECT_GT(std::filesystem::file_size(file), 1000u);
    std::filesystem::remove(file);
}

}  // namespace
