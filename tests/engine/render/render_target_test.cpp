// Render targets: a list drawn into an image, and the image drawn on screen, through the window's
// own renderer.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/render/device.h"
#include "engine/render/draw_list.h"
#include "engine/sdl/window.h"

namespace engine::testing {
namespace {

// Texture 0 is used below for plain coloured rectangles. The texture coordinate v is 0 at the
// upper edge y0 and 1 at the lower edge y1, which decides which way up an image appears.
void AddRect(DrawList& list, TextureId texture, float x0, float y0, float x1, float y1, std::uint8_t r,
             std::uint8_t g, std::uint8_t b) {
    const Vertex corners[4] = {{x0, y1, r, g, b, 255, 0, 1},
                               {x0, y0, r, g, b, 255, 0, 0},
                               {x1, y0, r, g, b, 255, 1, 0},
                               {x1, y1, r, g, b, 255, 1, 1}};
    list.AddQuad(texture, BlendMode::Alpha, std::nullopt, corners);
}

TEST(RenderTargetTest, AnImageDrawnIntoShowsOnScreenUprightAndInPlace) {
    setenv("SDL_VIDEODRIVER", "offscreen", 0);
    std::string error;
    auto window = Window::Open({.width = 64, .height = 64, .vsync = false}, &error);
    ASSERT_TRUE(window) << error;
    GraphicsDevice& device = window->Graphics();
    const TextureId target = device.CreateTarget(64, 64);
    ASSERT_NE(target, 0u);

    // Red on the top half of the image, green below.
    DrawList into;
    AddRect(into, 0, 0, 0, 64, 32, 255, 0, 0);
    AddRect(into, 0, 0, 32, 64, 64, 0, 255, 0);
    // The two rectangles cover the whole target, so its blue background must not be seen. Blue at
    // a sample would mean that the drawing missed its place.
    device.DrawInto(target, into, Color{0, 0, 1, 1});

    DrawList show;
    // White corners leave the image's colours as they are. Target and window are both 64 x 64, so
    // pixels map one to one and the exact values 255 and 0 can be expected.
    AddRect(show, target, 0, 0, 64, 64, 255, 255, 255);
    device.Draw(show, Color{0, 0, 0, 1});
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    ASSERT_TRUE(device.ReadPixels(rgba, width, height));
    auto at = [&](int x, int y) { return &rgba[(std::size_t(y) * width + x) * 4]; };
    // Row 8 lies in the upper half and row 56 in the lower. An image drawn upside down would swap
    // red and green.
    EXPECT_EQ(at(32, 8)[0], 255);
    EXPECT_EQ(at(32, 8)[1], 0);
    EXPECT_EQ(at(32, 56)[0], 0);
    EXPECT_EQ(at(32, 56)[1], 255);
    device.DestroyTexture(target);
}

}  // namespace
}  // namespace engine::testing
