// The camera's blur, drawn for real through render targets.
#include <gtest/gtest.h>

#include <cstdlib>

#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/render_target.h"
#include "framework/dormant/dormant_scenes.h"
#include "framework/dormant/widgets/Blur.h"
#include "framework/framework_fixture.h"

namespace {

// How much neighbouring pixels differ on average: high for a sharp picture, low for a blurred one.
double Sharpness(const std::vector<std::uint8_t>& rgba, int width, int height) {
    // Sums the red, green and blue differences of each pixel and its right neighbour, then divides
    // by the number of pairs, not of channels. (10, 20, 30) beside (13, 20, 26) adds 3 + 0 + 4 =
    // 7.
    double sum = 0;
    int count = 0;
    for (int y = 0; y < height; ++y) {
        // Stops one column early: p[c + 4] is the same channel one pixel on, and from the last
        // column it would be in the next row. There must be at least two columns for a pair to
        // exist.
        for (int x = 0; x + 1 < width; ++x) {
            const std::uint8_t* p = &rgba[(std::size_t(y) * width + x) * 4];
            for (int c = 0; c < 3; ++c) sum += std::abs(int(p[c]) - int(p[c + 4]));
            ++count;
        }
    }
    return sum / count;
}

struct Picture {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    double Mean(int channel) const {
        double sum = 0;
        // Starts at the channel's own byte and steps over whole four-byte pixels.
        for (std::size_t i = std::size_t(channel); i < rgba.size(); i += 4) sum += rgba[i];
        return sum / (rgba.size() / 4);
    }
};

// Draws the world as it stands and runs no frame, so two pictures taken in a row differ by what
// was switched in between, here the blur.
Picture Take(playtest::Driver& game) {
    engine::GraphicsDevice& device = *game.World().Graphics();
    device.Draw(game.World().Draw(), game.World().background);
    Picture picture;
    EXPECT_TRUE(device.ReadPixels(picture.rgba, picture.width, picture.height));
    return picture;
}

TEST(BlurScene, BlursThePictureAndLeavesItsColoursAlone) {
    // The true asks for pictures, which gives the driver the graphics device that Take
    // dereferences.
    playtest::Driver game(dormanttest::Sample("Blur", true));
    ASSERT_EQ(game.OpenError(), "");
    game.Run(0.3);
    auto* blur = game.Find("Main Camera")->Get<Lumo::Blur>();
    ASSERT_TRUE(blur->Enabled()) << "the offscreen renderer has render targets";
    const Picture blurred = Take(game);
    dormanttest::Shot(game, "blur_on");
    blur->SetEnabled(false);
    const Picture sharp = Take(game);
    dormanttest::Shot(game, "blur_off");
    ASSERT_EQ(blurred.width, sharp.width);
    EXPECT_LT(Sharpness(blurred.rgba, blurred.width, blurred.height),
              Sharpness(sharp.rgba, sharp.width, sharp.height) * 0.5);
    for (int channel = 0; channel < 3; ++channel)
        EXPECT_NEAR(blurred.Mean(channel), sharp.Mean(channel), 6) << "an average, upright and unshifted";
    // The top half stays the sky's colour and the bottom the road's: nothing turned upside down.
    const auto rowMean = [](const Picture& picture, int y) {
        // Averages one row's blue channel, byte 2 of each pixel. Whole-picture means would miss a
        // flip, since they stay the same when rows change places.
        double sum = 0;
        for (int x = 0; x < picture.width; ++x)
            sum += picture.rgba[(std::size_t(y) * picture.width + x) * 4 + 2];
        return sum / picture.width;
    };
    EXPECT_NEAR(rowMean(blurred, blurred.height / 3), rowMean(sharp, sharp.height / 3), 20);
    EXPECT_NEAR(rowMean(blurred, blurred.height * 3 / 4), rowMean(sharp, sharp.height * 3 / 4), 20);
    EXPECT_EQ(dormanttest::ConsoleErrors(game), 0u);
}

class BlurSetupTest : public frameworktest::FrameworkTest {};

TEST_F(BlurSetupTest, SwitchesItselfOffWithoutAProgramOrADevice) {
    for (const char* shader : {"", "FourTapAverage", "Bloom"}) {
        engine::Node& camera = world().CreateNode("Camera");
        camera.Add<engine::Camera>();
        auto& blur = camera.Add<Lumo::Blur>();
        blur.blurShader = shader;
        // The shader name is set before this frame, by the end of which the blur must be off.
        Frames(1);
        EXPECT_FALSE(blur.Enabled()) << "no device here draws into images; shader '" << shader << "'";
        camera.Destroy();
        Frames(1);
    }
    // ConeOffsets needs neither a component nor a device. The 1.7 equals 0.5 + 2 * 0.6.
    const auto cone = Lumo::Blur::ConeOffsets(2, 0.6);
    EXPECT_DOUBLE_EQ(cone[0].x, -1.7);
    EXPECT_DOUBLE_EQ(cone[2].y, 1.7);
}

}  // namespace
