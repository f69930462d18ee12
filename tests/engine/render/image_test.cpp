/*
 * Checks the geometry an Image produces for its fill, slicing and aspect settings. The tests
 * change the public fields, draw a frame and compare vertex positions or the summed area of the
 * triangles with values worked out for a screen at half the canvas scale. An image at the canvas
 * centre lies around x 270 on screen.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "render_fixture.h"

namespace engine::testing {
namespace {

class ImageTest : public RenderTest {};

// The area of the triangles drawn, in screen pixels.
double DrawnArea(const DrawList& list) {
    double area = 0;
    const auto& v = list.Vertices();
    const auto& index = list.Indices();
    // Three indices make a triangle. Half the cross product of two edges is its area, and the
    // absolute value lets either winding count. Triangles that overlap would be counted twice, so
    // a correct sum also means a clean split.
    for (std::size_t i = 0; i + 2 < index.size(); i += 3) {
        const Vertex &a = v[index[i]], &b = v[index[i + 1]], &c = v[index[i + 2]];
        area += std::abs((b.x - a.x) * (c.y - a.y) - (c.x - a.x) * (b.y - a.y)) / 2;
    }
    return area;
}

TEST_F(ImageTest, FillAmountIsKeptWithinZeroAndOne) {
    Image& image = MakeImage(MakeCanvas(), nullptr, {200, 100});
    for (auto [given, kept] : {std::pair{1.5f, 1.0f}, {-0.2f, 0.0f}, {0.25f, 0.25f}}) {
        image.SetFillAmount(given);
        EXPECT_FLOAT_EQ(image.fillAmount, kept) << given;
    }
}

TEST_F(ImageTest, FilledImagesShowTheirShareOfTheRectangle) {
    Image& image = MakeImage(MakeCanvas(), nullptr, {200, 100});  // 100 x 50 screen pixels
    image.type = ImageType::Filled;
    struct Case {
        FillMethod method;
        float amount;
        double area;
    };
    // The full area is 100 * 50 = 5000. For the radial 0.625, two and a half quarters of 1250 give
    // 3125, so the sweep halves a quarter at its corner and not at 45 degrees. The fields are set
    // directly, past SetFillAmount, so the amount of 2 shows that drawing limits the value too.
    for (Case c : {Case{FillMethod::Horizontal, 0.25f, 1250},
                   {FillMethod::Vertical, 0.5f, 2500},
                   {FillMethod::Radial360, 0.25f, 1250},
                   {FillMethod::Radial360, 0.625f, 3125},
                   {FillMethod::Radial360, 1, 5000},
                   {FillMethod::Horizontal, 2, 5000},
                   {FillMethod::Vertical, 0, 0}}) {
        image.fillMethod = c.method;
        image.fillAmount = c.amount;
        EXPECT_NEAR(DrawnArea(Draw()), c.area, 1) << int(c.method) << " " << c.amount;
    }

    // Filling from the right keeps the right edge.
    image.fillMethod = FillMethod::Horizontal;
    image.fillOrigin = 1;
    image.fillAmount = 0.5f;
    const DrawList& list = Draw();
    // Vertices 0 and 2 are opposite corners of the quad. The whole image spans 220 to 320, and its
    // right half starts at 270.
    float left = list.Vertices()[0].x, right = list.Vertices()[2].x;
    EXPECT_FLOAT_EQ(left, 270);
    EXPECT_FLOAT_EQ(right, 320);
}

TEST_F(ImageTest, SlicedSpritesKeepTheirBordersAndShareThemWhenTooSmall) {
    Sprite frame = MakeSprite(3, 60, 60);
    frame.slice = {20, 20, 20, 20};
    Image& image = MakeImage(MakeCanvas(), &frame, {400, 200});
    image.type = ImageType::Sliced;
    const DrawList& list = Draw();
    // A grid of 4 x 4 shared corners forms 9 patches of 6 indices each, 54 in total.
    ASSERT_EQ(list.Vertices().size(), 16u);
    ASSERT_EQ(list.Indices().size(), 54u);
    // Columns at the left edge, 20 canvas pixels in, 20 from the right, the right edge (half scale).
    const float columns[4] = {170, 180, 360, 370};
    for (int i = 0; i < 4; ++i) EXPECT_FLOAT_EQ(list.Vertices()[i].x, columns[i]);
    // The border's texture coordinates stay the sprite's 20 pixels.
    EXPECT_FLOAT_EQ(list.Vertices()[1].u, 20.0f / 256);

    // Two borders of 20 do not fit into a width of 20, so each gets 10 canvas pixels and the
    // middle column shrinks to nothing.
    image.GetNode().Rect()->SetSizeDelta({20, 200});
    const DrawList& squeezed = Draw();
    EXPECT_FLOAT_EQ(squeezed.Vertices()[1].x - squeezed.Vertices()[0].x, 5);  // half of 20, at half scale
    EXPECT_FLOAT_EQ(squeezed.Vertices()[2].x, squeezed.Vertices()[1].x);
}

TEST_F(ImageTest, PreserveAspectAndNativeSizeFollowTheSprite) {
    Sprite wide = MakeSprite(3, 80, 40);
    Image& image = MakeImage(MakeCanvas(), &wide, {200, 200});
    image.preserveAspect = true;
    // A sprite of 2 to 1 in a box of 200 x 200 is shown at 200 x 100 canvas pixels, half that on
    // screen.
    EXPECT_NEAR(DrawnArea(Draw()), 100 * 50, 1);
    image.SetNativeSize();
    EXPECT_EQ(image.GetNode().Rect()->Size(), Vec2(80, 40));
}

}  // namespace
}  // namespace engine::testing
