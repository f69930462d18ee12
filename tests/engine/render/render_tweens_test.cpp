/*
 * Runs tweens on an image and a canvas group through the world's frames and checks their values
 * half way, at the end, after a kill and after the target is destroyed.
 */
#include <gtest/gtest.h>

#include "engine/render/render_tweens.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

class RenderTweensTest : public RenderTest {};

TEST_F(RenderTweensTest, FadesColoursAndFillsReachTheirEndAndGoWithTheirTarget) {
    Node& canvas = MakeCanvas();
    Image& image = MakeImage(canvas, nullptr, {100, 100});
    CanvasGroup& group = canvas.Add<CanvasGroup>();
    image.fillAmount = 0;
    tween::Fade(image, 0.25f, 0.5);
    tween::Fade(group, 0, 0.5).SetEase(Ease::Linear);
    tween::FillAmount(image, 1, 0.5).SetEase(Ease::OutBack);  // overshoots, and is held at 1
    Frames(15);
    // The linear fade goes from 1 to 0, so near half of it is left at half time.
    EXPECT_NEAR(group.alpha, 0.5f, 0.05f);
    EXPECT_LE(image.fillAmount, 1.0f);
    Frames(30);
    EXPECT_FLOAT_EQ(image.color.a, 0.25f);
    EXPECT_FLOAT_EQ(group.alpha, 0);
    EXPECT_FLOAT_EQ(image.fillAmount, 1);

    Tween tint = tween::ColorTo(image, Color{1, 0, 0, 1}, 1);
    Frames(2);
    // The three earlier tweens have finished, so the colour tween is the one counted.
    EXPECT_EQ(tween::KillTweensOf(image), 1);
    EXPECT_FALSE(tint.IsActive());

    Tween fade = tween::Fade(image, 0, 1);
    image.GetNode().Destroy();
    // From here on the test asks the tween handle and leaves the image alone, since its node is
    // destroyed.
    Frames(2);
    EXPECT_FALSE(fade.IsActive());
}

}  // namespace
}  // namespace engine::testing
