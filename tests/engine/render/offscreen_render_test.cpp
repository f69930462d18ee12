/*
 * Draws small worlds through a real window and graphics device and checks the pixels that come
 * back. SetUp opens the window and gives its device to the world, the tests fill the world with
 * nodes, and Render runs one frame and reads the picture into the fixture for At to sample.
 * Colours are compared with wide margins, while pictures that must be identical are compared
 * exactly. Some tests also count how often a texture made on use is decoded.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <tuple>
#include <utility>

#include "../text/font_fixture.h"
#include "engine/core/rect_transform.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "engine/sdl/png.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/window.h"
#include "engine/text/font_library.h"
#include "engine/text/text_layout.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

struct Pixel {
    int r, g, b;
};

class OffscreenRenderTest : public ::testing::Test {
protected:
    static constexpr int kWidth = 270, kHeight = 480;  // a quarter of the canvas each way

    void SetUp() override {
        // The last argument 0 keeps a driver already chosen in the environment. The variable has
        // to be set before the window opens, since SDL picks its driver when video starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window_ = Window::Open({.width = kWidth, .height = kHeight}, &error);
        ASSERT_TRUE(window_) << error;
        WorldConfig config;
        config.clock = &clock_;
        config.prefs = &prefs_;
        config.graphics = &window_->Graphics();
        config.screenSize = window_->DrawableSize();
        world_ = std::make_unique<World>(config);
        world_->GetConsole().SetEcho(false);
    }
    void TearDown() override {
        // The world goes first because it was given the fonts and the device, then the fonts,
        // which hold the device as well, and last the window that provides it.
        world_.reset();
        fonts_.reset();
        window_.reset();
    }

    // Fills 16 x 16 opaque pixels, four bytes each in the order red, green, blue, alpha. With one
    // colour throughout, a sample does not depend on filtering or on the exact spot.
    TextureId SolidTexture(std::uint8_t r, std::uint8_t g, std::uint8_t b) {
        std::vector<std::uint8_t> rgba(16 * 16 * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4) {
            rgba[i] = r, rgba[i + 1] = g, rgba[i + 2] = b, rgba[i + 3] = 255;
        }
        return window_->Graphics().CreateTexture(16, 16, rgba.data());
    }

    // Advances the world by one frame, draws it and reads the picture back. ASSERT_TRUE needs a
    // function that returns void, so the result is left in pixels_, width_ and height_.
    void Render() {
        world_->Frame(1.0 / 60);
        window_->Graphics().Draw(world_->Draw(), world_->background);
        ASSERT_TRUE(window_->Graphics().ReadPixels(pixels_, width_, height_));
    }
    Pixel At(int x, int y) const {
        // Rows follow each other from the top without padding, four bytes a pixel. The row length
        // comes from the last Render, so one must have run, and x and y must lie inside the
        // picture.
        const std::uint8_t* p = &pixels_[(std::size_t(y) * width_ + x) * 4];
        return {p[0], p[1], p[2]};
    }

    // The world's config points at the clock and the preferences. They are declared before world_
    // so that they outlive it.
    ManualClock clock_{DateTime::FromParts(2024, 5, 1, 12)};
    CountingPrefs prefs_;
    std::unique_ptr<Window> window_;
    std::unique_ptr<FontLibrary> fonts_;
    std::unique_ptr<World> world_;
    std::vector<std::uint8_t> pixels_;
    int width_ = 0, height_ = 0;
};

TEST_F(OffscreenRenderTest, ASmallSceneReachesThePixelsAndAPngFile) {
    Sprite red;
    red.texture = SolidTexture(230, 40, 40);
    red.textureWidth = red.textureHeight = red.width = red.height = 16;

    // The world: a red square of 2 units at the camera's centre, under a page.
    Node& cameraNode = world_->CreateNode("Camera");
    cameraNode.Add<Camera>();
    cameraNode.SetPosition({5000, 3, -10});
    Node& square = world_->CreateNode("Square");
    square.SetPosition({5000, 3, 0});
    square.SetLocalScale(9);  // 16 px at 9 times is 144 canvas pixels, 2 units
    square.Add<SpriteRenderer>().sprite = &red;

    // The page: a plain blue bar along the bottom and a white label in it.
    Node& canvas = world_->CreateNode("Canvas");
    canvas.Add<Canvas>();
    Node& bar = world_->CreateNode("Bar", &canvas);
    RectTransform& barRect = bar.MakeRect();
    // Anchored to both bottom corners with no extra width, the bar spans the canvas. Its 400
    // canvas pixels of height are 100 on this quarter-size screen.
    barRect.SetAnchors({0, 0}, {1, 0});
    barRect.SetPivot({0.5, 0});
    barRect.SetSizeDelta({0, 400});
    bar.Add<Image>().color = Color::Hex("#3050d0");
    fonts_ = std::make_unique<FontLibrary>(TestFontFiles(), &window_->Graphics());
    // The label finds its fonts through the world's TextSettings, so they are set before the first
    // frame.
    world_->Single<TextSettings>().SetFonts(fonts_.get());
    Node& label = world_->CreateNode("Label", &bar);
    label.MakeRect().Stretch();
    Text& text = label.Add<Text>();
    text.text = "HHHH";
    text.fontSize = 300;
    text.outlineWidth = 12;

    Render();
    ASSERT_EQ(width_, kWidth);
    ASSERT_EQ(height_, kHeight);
    // The square covers 144 / 4 = 36 pixels around the centre, so (5, 5) shows bare background.
    // The bottom sample sits 3 pixels in from the corner, on the bar and clear of the label.
    Pixel centre = At(kWidth / 2, kHeight / 2), background = At(5, 5), bottom = At(3, kHeight - 3);
    EXPECT_GT(centre.r, 200);
    EXPECT_LT(centre.g, 80);
    EXPECT_LT(background.r, 60);  // the plum behind everything
    EXPECT_GT(bottom.b, 180);
    EXPECT_LT(bottom.r, 80);
    // The label's middle stroke of the H is white, its outline dark.
    int whites = 0, darks = 0;
    for (int x = 0; x < kWidth; ++x) {
        // This row is half way up the 100 pixel bar, where it crosses the upright strokes of the
        // letters. Blue is the bar's strongest channel, so a low blue tells an outline pixel from
        // the bar.
        Pixel p = At(x, kHeight - 50);
        whites += p.r > 220 && p.g > 220 && p.b > 220;
        darks += p.r < 70 && p.b < 90;
    }
    EXPECT_GT(whites, 10);
    EXPECT_GT(darks, 4);

    std::filesystem::path file = std::filesystem::path(::testing::TempDir()) / "offscreen_scene.png";
    std::string error;
    ASSERT_TRUE(SaveScreenshot(window_->Graphics(), file, &error)) << error;
    std::ifstream in(file, std::ios::binary);
    std::vector<std::uint8_t> bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    auto decoded = DecodePng(bytes, error);
    ASSERT_TRUE(decoded) << error;
    EXPECT_EQ(decoded->width, kWidth);
    // PNG loses nothing, so the decoded file must match the pixels read earlier byte for byte. No
    // frame is run in between, which is why the two pictures can be the same.
    EXPECT_EQ(decoded->pixels, pixels_);
}

// A picture made on use is decoded only when first drawn, and once more after it gave its memory back:
// the pixels are the same each time, and a picture never drawn is never decoded.
TEST_F(OffscreenRenderTest, ATextureMadeOnUseIsDecodedWhenDrawnAndAgainAfterARelease) {
    GraphicsDevice& device = window_->Graphics();
    int decodes = 0, unusedDecodes = 0;
    auto green = [&decodes]() {
        ++decodes;
        std::vector<std::uint8_t> rgba(16 * 16 * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = 30, rgba[i + 1] = 210, rgba[i + 2] = 60, rgba[i + 3] = 255;
        return rgba;
    };
    Sprite sprite;
    sprite.texture = device.CreateTextureOnUse(16, 16, green);
    sprite.textureWidth = sprite.textureHeight = sprite.width = sprite.height = 16;
    // This texture is given to no sprite, so its counter must stay at 0 through the whole test.
    device.CreateTextureOnUse(16, 16, [&unusedDecodes] {
        ++unusedDecodes;
        return std::vector<std::uint8_t>(16 * 16 * 4, 255);
    });

    Node& cameraNode = world_->CreateNode("Camera");
    cameraNode.Add<Camera>();
    cameraNode.SetPosition({0, 0, -10});
    Node& square = world_->CreateNode("Square");
    square.SetLocalScale(9);
    square.Add<SpriteRenderer>().sprite = &sprite;
    EXPECT_EQ(decodes, 0) << "nothing drawn yet";

    Render();
    // The second frame draws the same texture again and must use what the first one decoded.
    Render();
    EXPECT_EQ(decodes, 1);
    const Pixel first = At(kWidth / 2, kHeight / 2);
    EXPECT_GT(first.g, 180);
    EXPECT_LT(first.r, 80);

    // The sprite keeps its texture id across the release. The next frame that draws it runs the
    // callback again, which raises the count from 1 to 2.
    device.ReleaseUntilUsed(sprite.texture);
    Render();
    EXPECT_EQ(decodes, 2);
    const Pixel again = At(kWidth / 2, kHeight / 2);
    // Pixel has no comparison of its own, so the channels are compared as tuples.
    EXPECT_EQ(std::tie(again.r, again.g, again.b), std::tie(first.r, first.g, first.b));
    EXPECT_EQ(unusedDecodes, 0);
}

// Pictures first drawn in the same frame are decoded side by side, once each; rows handed over with a
// wider stride than the picture, as a decoder leaves them, are drawn as packed ones.
TEST_F(OffscreenRenderTest, PicturesFirstDrawnTogetherAreEachDecodedOnceAndDrawnRight) {
    GraphicsDevice& device = window_->Graphics();
    // A packed row is 16 * 4 = 64 bytes, while a row here takes 21 * 4 = 84, the last 20 of them
    // padding.
    constexpr int kSide = 16, kPitch = (kSide + 5) * 4;
    // The counters are atomic because the two callbacks may run at the same time on different
    // threads.
    std::atomic<int> greenDecodes = 0, redDecodes = 0;
    // The return type is spelled out so that the packed vector is converted to TextureRows. The
    // other callback returns the same type but states its pitch.
    auto green = [&greenDecodes]() -> TextureRows {
        ++greenDecodes;
        std::vector<std::uint8_t> rgba(kSide * kSide * 4);
        for (std::size_t i = 0; i < rgba.size(); i += 4)
            rgba[i] = 30, rgba[i + 1] = 210, rgba[i + 2] = 60, rgba[i + 3] = 255;
        return rgba;
    };
    auto red = [&redDecodes]() -> TextureRows {
        ++redDecodes;
        auto rows = std::make_shared<std::vector<std::uint8_t>>(std::size_t(kPitch) * kSide, 0);
        for (int y = 0; y < kSide; ++y) {
            for (int x = 0; x < kSide; ++x) {
                // Rows start 84 bytes apart and the padding stays zero. Reading the rows as if
                // packed would bring transparent pixels into the picture and shift its colours.
                std::uint8_t* p = rows->data() + y * kPitch + x * 4;
                p[0] = 220, p[1] = 40, p[2] = 30, p[3] = 255;
            }
        }
        // The shared pointer travels with the raw address, so the pixels stay alive after the
        // callback has returned.
        return TextureRows(rows->data(), kPitch, rows);
    };
    Sprite left, right;
    left.texture = device.CreateTextureOnUse(kSide, kSide, green);
    right.texture = device.CreateTextureOnUse(kSide, kSide, red);
    for (Sprite* sprite : {&left, &right})
        sprite->textureWidth = sprite->textureHeight = sprite->width = sprite->height = kSide;

    Node& cameraNode = world_->CreateNode("Camera");
    cameraNode.Add<Camera>();
    cameraNode.SetPosition({0, 0, -10});
    // 1.5 units are 108 canvas pixels, a quarter of which is 27. The squares are 36 wide, so each
    // starts 9 pixels from the middle and the two do not touch.
    constexpr double kApart = 1.5;  // world units either side of the middle, 27 pixels here
    for (auto [sprite, x] : {std::pair{&left, -kApart}, std::pair{&right, kApart}}) {
        Node& square = world_->CreateNode("Square");
        square.SetLocalScale(9);
        square.SetPosition({x, 0, 0});
        square.Add<SpriteRenderer>().sprite = sprite;
    }
    Render();
    Render();
    EXPECT_EQ(greenDecodes, 1);
    EXPECT_EQ(redDecodes, 1);
    // Both samples are taken at the centres of the squares, so swapped textures would fail as
    // surely as missing ones.
    const Pixel onLeft = At(kWidth / 2 - 27, kHeight / 2), onRight = At(kWidth / 2 + 27, kHeight / 2);
    EXPECT_GT(onLeft.g, 180);
    EXPECT_LT(onLeft.r, 80);
    EXPECT_GT(onRight.r, 180);
    EXPECT_LT(onRight.g, 80);
}

}  // namespace
}  // namespace engine::testing
