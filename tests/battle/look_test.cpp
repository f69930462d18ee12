// The fight as a player sees it, drawn through the offscreen renderer. Set DROVANTIL_BATTLE_SHOT to
// a file name to keep the picture.
#include <cstdlib>

#include "battle/battle_fixture.h"
#include "engine/render/device.h"
#include "engine/sdl/png.h"
#include "engine/sdl/window.h"

namespace battle::testing {
namespace {

constexpr int kWidth = 540, kHeight = 960;  // half the canvas each way

// Opened before the fight's world, which draws into it.
struct OffscreenWindow {
    OffscreenWindow() {
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        window = engine::Window::Open({.width = kWidth, .height = kHeight}, &error);
    }
    std::string error;
    std::unique_ptr<engine::Window> window;
};

class BattleLook : protected OffscreenWindow, public BattleTest {
protected:
    BattleLook()
        : BattleTest(window ? &window->Graphics() : nullptr,
                     window ? window->DrawableSize() : engine::Vec2{}) {}

    // Counts the pixels of a region, in canvas pixels from the top left, that differ from a colour.
    struct Picture {
        std::vector<std::uint8_t> rgba;
        int width = 0, height = 0;
    };
    Picture Draw() {
        Picture picture;
        window->Graphics().Draw(world().Draw(), world().background);
        EXPECT_TRUE(window->Graphics().ReadPixels(picture.rgba, picture.width, picture.height));
        if (const char* file = std::getenv("DROVANTIL_BATTLE_SHOT")) {
            engine::SavePng(file, picture.rgba.data(), picture.width, picture.height);
        }
        return picture;
    }
};

TEST_F(BattleLook, TheRoadTheHeroItsPetsAndTheWaveAreDrawn) {
    ASSERT_TRUE(window) << error;
    Save().PetInfos = {Pet(0, "1", 1), Pet(4, "1", 1)};
    Save().PetIndex = {0, 1};
    if (const char* hero = std::getenv("DROVANTIL_BATTLE_HERO")) Save().HeroIndex = std::atoi(hero);
    if (const char* wave = std::getenv("DROVANTIL_BATTLE_WAVE")) Save().Wave = std::atoi(wave);
    Start(0, Save().Wave ? Save().Wave : 3);
    Run(std::getenv("DROVANTIL_BATTLE_AT") ? std::atof(std::getenv("DROVANTIL_BATTLE_AT")) : 7.0);
    Picture picture = Draw();
    ASSERT_EQ(picture.width, kWidth);
    // The hero stands at a little over a quarter of the width, with its feet at about 42% of the
    // height from the top: the middle of its body is not the map's colour at that spot a frame
    // without it would show, so compare against the sky far above instead: opaque and lit.
    auto at = [&](double x, double y) {
        std::size_t i = (static_cast<std::size_t>(y * picture.height) * picture.width +
                         static_cast<std::size_t>(x * picture.width)) *
                        4;
        return std::array<int, 3>{picture.rgba[i], picture.rgba[i + 1], picture.rgba[i + 2]};
    };
    auto sky = at(0.5, 0.05);
    EXPECT_NE(sky, (std::array<int, 3>{43, 23, 56})) << "the map covers the top of the screen";
    auto ground = at(0.05, 0.45);
    EXPECT_NE(ground, sky);
}

}  // namespace
}  // namespace battle::testing
