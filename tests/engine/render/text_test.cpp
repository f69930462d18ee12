/*
 * Checks text labels in worlds opened over a content folder: the quads of their layout, how they
 * follow changes to text and box, shaking, placing in the world and missing fonts. Each test picks
 * its folder with MakeWorld and then reads either a label's Layout or the vertices of a drawn
 * frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/rect_transform.h"
#include "engine/render/canvas.h"
#include "engine/render/text.h"
#include "render_fixture.h"
#include "tools/temp_folder.h"

namespace engine::testing {
namespace {

class TextTest : public ::testing::Test {
protected:
    // Has to run before MakeLabel, because world_ is null until then. world_ merely points into
    // content_, which owns the world.
    void MakeWorld(const std::filesystem::path& content) {
        content_ = std::make_unique<ContentWorld>(content);
        world_ = &content_->world();
    }
    Text& MakeLabel(Vec2 size) {
        Node& canvas = world_->CreateNode("Canvas");
        canvas.Add<Canvas>();
        Node& node = world_->CreateNode("Label", &canvas);
        node.MakeRect().SetSizeDelta(size);
        return node.Add<Text>();
    }

    std::unique_ptr<ContentWorld> content_;
    World* world_ = nullptr;
};

TEST_F(TextTest, LabelsDrawWithThePackagedFontsAndFollowTheirTextAndBox) {
    MakeWorld(CONTENT_DIR);
    Text& label = MakeLabel({400, 100});
    label.text = "Lv.12";
    label.fontSize = 60;
    EXPECT_EQ(label.Layout().quads.size(), 5u);
    label.outlineWidth = 4;
    // The outline adds one more quad for each glyph, so 5 become 10, and the 6 characters of the
    // next text give 12.
    EXPECT_EQ(label.Layout().quads.size(), 10u);
    label.SetText("Lv.123");
    EXPECT_EQ(label.Layout().quads.size(), 12u);

    label.bestFit = true;
    label.minSize = 20;
    label.GetNode().Rect()->SetSizeDelta({100, 100});
    // At size 60 the text is too wide for the narrowed box, so best fit must choose a smaller
    // size, and one at which the text fits.
    EXPECT_LT(label.Layout().fontSize, 60);
    EXPECT_TRUE(label.Layout().fits);
    EXPECT_EQ(world_->GetConsole().ErrorCount(), 0u);
}

TEST_F(TextTest, ShakingGlyphsMoveEveryFrameAndTheOthersStayPut) {
    MakeWorld(CONTENT_DIR);
    Text& label = MakeLabel({600, 100});
    label.text = "<shake>99</shake>KO";
    auto frame = [&] {
        world_->Frame(1.0 / 60);
        // The lambda's return type is a plain vector, so each call hands back a copy. The first
        // frame's vertices therefore survive the second frame.
        return world_->Draw().Vertices();
    };
    std::vector<Vertex> first = frame(), second = frame();
    // The tags are not drawn. Four glyphs of 4 vertices make 16, of which the first 8 belong to
    // the shaking 99.
    ASSERT_EQ(first.size(), 16u);
    ASSERT_EQ(second.size(), 16u);
    bool shakerMoved = false;
    for (std::size_t v = 0; v < 8; ++v)
        shakerMoved = shakerMoved || first[v].x != second[v].x || first[v].y != second[v].y;
    EXPECT_TRUE(shakerMoved);
    for (std::size_t v = 8; v < 16; ++v) {
        EXPECT_EQ(first[v].x, second[v].x);
        EXPECT_EQ(first[v].y, second[v].y);
    }
}

TEST_F(TextTest, AWorldLabelIsCentredOnItsNode) {
    MakeWorld(CONTENT_DIR);
    Node& number = world_->CreateNode("Damage");
    number.SetPosition({2, 3, 0});
    number.SetLocalScale(1 / kPixelsPerUnit);  // canvas pixels, as on a page
    Text& text = number.Add<Text>();
    text.text = "1.5K";
    world_->Frame(1.0 / 60);
    const auto& vertices = world_->Draw().Vertices();
    ASSERT_FALSE(vertices.empty());
    // The box around the vertices starts from the first one, which is why the list must not be
    // empty.
    float left = vertices[0].x, right = left, top = vertices[0].y, bottom = top;
    for (const Vertex& v : vertices) {
        left = std::min(left, v.x), right = std::max(right, v.x);
        top = std::min(top, v.y), bottom = std::max(bottom, v.y);
    }
    // The default camera looks at the origin: (2, 3) is 72 and 108 screen pixels off the centre.
    EXPECT_NEAR((left + right) / 2, 270 + 72, 3);
    // World y grows upward and screen y downward, so 108 is subtracted. The tolerance is wider
    // than for x.
    EXPECT_NEAR((top + bottom) / 2, 480 - 108, 6);
}

TEST_F(TextTest, MissingFontsAreOneConsoleErrorAndLabelsDrawNothing) {
    TempFolder empty;
    MakeWorld(empty.Path());
    Text& first = MakeLabel({400, 100});
    first.text = "Gold";
    Text& second = MakeLabel({400, 100});
    second.text = "Gems";
    world_->Frame(1.0 / 60);
    EXPECT_TRUE(world_->Draw().Vertices().empty());
    EXPECT_TRUE(second.Layout().quads.empty());
    // Both labels lack their fonts, and one of them is also laid out a second time, yet the error
    // is reported once for the world.
    EXPECT_EQ(world_->GetConsole().ErrorCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
