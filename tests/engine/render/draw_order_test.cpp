/*
 * Checks what a whole world puts into its draw list: the order of graphics, how they share
 * batches, the clips of masks, the alpha of groups and the mapping from world to screen. Each test
 * builds nodes with the fixture's helpers, runs a frame and reads the resulting list or asks the
 * RenderSystem directly. Expected numbers follow from a 540 x 960 screen showing a 1080 x 1920
 * canvas at half scale.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/render/camera.h"
#include "engine/render/canvas.h"
#include "engine/render/render_system.h"
#include "engine/render/sprite_renderer.h"
#include "render_fixture.h"

namespace engine::testing {
namespace {

class DrawOrderTest : public RenderTest {};

// The list's batches come in drawing order, so this sequence shows both the order of the graphics
// and where a new batch had to start.
std::vector<TextureId> BatchTextures(const DrawList& list) {
    std::vector<TextureId> textures;
    for (const DrawBatch& batch : list.Batches()) textures.push_back(batch.texture);
    return textures;
}

TEST_F(DrawOrderTest, QuadsOfOneAtlasShareOneBatchAndAnotherTextureStartsOne) {
    Sprite atlas = MakeSprite(7, 40, 40), other = MakeSprite(9, 40, 40);
    Node& canvas = MakeCanvas();
    for (int i = 0; i < 10; ++i) MakeImage(canvas, &atlas, {40, 40}, {i * 50.0, 0});
    EXPECT_EQ(Draw().Batches().size(), 1u);
    // Ten quads of two triangles give 10 * 6 = 60 indices, so the single batch holds the whole
    // row.
    EXPECT_EQ(world().Draw().Indices().size(), 60u);

    // Both new images lie at the canvas centre, on top of the row's first image and of each other.
    // The overlap forbids moving the last one back into the first batch, hence 7, 9, 7.
    MakeImage(canvas, &other, {40, 40});
    MakeImage(canvas, &atlas, {40, 40});
    EXPECT_EQ(BatchTextures(Draw()), (std::vector<TextureId>{7, 9, 7}));
}

TEST_F(DrawOrderTest, CellsOfTwoTexturesTakeTwoBatchesWhenTheyDoNotOverlap) {
    Sprite frame = MakeSprite(7, 40, 40), icon = MakeSprite(9, 20, 20);
    Node& canvas = MakeCanvas();
    for (int i = 0; i < 8; ++i) {
        // Cells are 100 wide at steps of 110, which leaves a gap of 10, and the 60 wide icon stays
        // inside its own frame. Drawing the frames together and then the icons therefore changes
        // nothing on screen.
        Image& cell = MakeImage(canvas, &frame, {100, 100}, {-400 + i * 110.0, 0});
        MakeImage(cell.GetNode(), &icon, {60, 60});
    }
    EXPECT_EQ(BatchTextures(Draw()), (std::vector<TextureId>{7, 9}));
}

TEST_F(DrawOrderTest, WorldGraphicsGoBySortingOrderThenTreeOrderAndPagesGoLast) {
    Sprite a = MakeSprite(1, 72, 72), b = MakeSprite(2, 72, 72), c = MakeSprite(3, 72, 72),
           page = MakeSprite(4, 40, 40);
    MakeImage(MakeCanvas(), &page, {40, 40});  // first in the tree, drawn after the world
    auto addSprite = [&](const Sprite& sprite, int order) {
        auto& renderer = world().CreateNode("Sprite").Add<SpriteRenderer>();
        renderer.sprite = &sprite;
        renderer.sortingOrder = order;
    };
    // Order -1 puts texture 2 first. Textures 1 and 3 tie at 5 and fall back to the order in which
    // their nodes were created. The three sprites share one place, so their sequence matters.
    addSprite(a, 5);
    addSprite(b, -1);
    addSprite(c, 5);
    EXPECT_EQ(BatchTextures(Draw()), (std::vector<TextureId>{2, 1, 3, 4}));
}

TEST_F(DrawOrderTest, InactiveNodesDrawNothingAndGroupsMultiplyTheirAlpha) {
    Sprite atlas = MakeSprite(7, 40, 40);
    Node& canvas = MakeCanvas();
    Node& page = world().CreateNode("Page", &canvas);
    page.MakeRect().Stretch();
    page.Add<CanvasGroup>().alpha = 0.5f;
    Node& inner = world().CreateNode("Inner", &page);
    inner.MakeRect().Stretch();
    inner.Add<CanvasGroup>().alpha = 0.5f;
    Image& image = MakeImage(inner, &atlas, {40, 40});
    image.color = Color{1, 1, 1, 0.8f};

    const DrawList& list = Draw();
    ASSERT_EQ(list.Vertices().size(), 4u);
    EXPECT_EQ(list.Vertices()[0].a, 51);  // 0.8 * 0.5 * 0.5 of 255

    // Switching off the outer node must also silence the image two levels below it, whose own node
    // stays active.
    page.SetActive(false);
    EXPECT_TRUE(Draw().Vertices().empty());
}

TEST_F(DrawOrderTest, MasksClipTheirChildrenToTheirRectangleOnScreen) {
    Sprite atlas = MakeSprite(7, 40, 40);
    Node& canvas = MakeCanvas();
    Image& outside = MakeImage(canvas, &atlas, {40, 40});
    Node& mask = world().CreateNode("Mask", &canvas);
    RectTransform& rect = mask.MakeRect();
    rect.SetSizeDelta({200, 100});
    rect.SetAnchoredPosition({100, 0});
    mask.Add<RectMask>();
    // The image is larger than its mask and uses the same atlas as the others, so a difference in
    // clip is what splits the batches here.
    MakeImage(mask, &atlas, {400, 400});
    Node& nested = world().CreateNode("Nested", &mask);
    nested.MakeRect().SetSizeDelta({50, 300});
    nested.Add<RectMask>();
    MakeImage(nested, &atlas, {400, 400});
    (void)outside;

    const DrawList& list = Draw();
    ASSERT_EQ(list.Batches().size(), 3u);
    EXPECT_FALSE(list.Batches()[0].clip);
    // The canvas is at half scale: 200 x 100 canvas pixels around (100, 0) from the centre of 540 x 960.
    EXPECT_EQ(list.Batches()[1].clip, (ClipRect{270, 455, 100, 50}));
    // The nested mask keeps only what both masks allow: x 307.5..332.5 rounded outward, y as the outer.
    EXPECT_EQ(list.Batches()[2].clip, (ClipRect{307, 455, 26, 50}));

    // Without the outer mask its image has no clip, like the first one, and the two share a batch.
    // The nested mask still clips its own image, which makes the second batch.
    mask.Get<RectMask>()->SetEnabled(false);
    EXPECT_EQ(Draw().Batches().size(), 2u);
}

TEST_F(DrawOrderTest, ThePagesGraphicsAreListedForPressesWithTheirClipAndGroup) {
    Node& canvas = MakeCanvas();
    Image& back = MakeImage(canvas, nullptr, {1080, 1920});
    Node& popup = world().CreateNode("Popup", &canvas);
    popup.MakeRect().SetSizeDelta({400, 400});
    popup.Add<RectMask>();
    CanvasGroup& group = popup.Add<CanvasGroup>();
    // The flag is set on the popup's group but expected on the button below it. The back image
    // lies outside the group and stays interactable, and blocksRaycasts is a separate flag that
    // this one leaves alone.
    group.interactable = false;
    Image& button = MakeImage(popup, nullptr, {200, 100});
    world().Frame(kFrame);  // nothing drawn: the list is worked out when asked for

    const auto& listed = world().Single<RenderSystem>().PageGraphics();
    ASSERT_EQ(listed.size(), 2u);
    EXPECT_EQ(listed[0].graphic.Get(), &back);
    EXPECT_FALSE(listed[0].clip);
    EXPECT_TRUE(listed[0].interactable);
    EXPECT_EQ(listed[1].graphic.Get(), &button);
    // The popup's 400 x 400 canvas pixels are 200 x 200 on screen around (270, 480), so the clip
    // starts at 270 - 100 = 170 and 480 - 100 = 380.
    EXPECT_EQ(listed[1].clip, (ClipRect{170, 380, 200, 200}));
    EXPECT_FALSE(listed[1].interactable);
    EXPECT_TRUE(listed[1].blocksRaycasts);

    popup.SetActive(false);
    world().Frame(kFrame);
    EXPECT_EQ(world().Single<RenderSystem>().PageGraphics().size(), 1u);
}

TEST_F(DrawOrderTest, CanvasRidesWithTheCameraAndLetterboxesAWideWindow) {
    Node& cameraNode = world().CreateNode("Camera");
    cameraNode.Add<Camera>();
    cameraNode.SetPosition({1000.5, 3, -10});
    Node& canvas = MakeCanvas();
    // The canvas takes over the camera's place in the course of a frame and its drawing, so one
    // has to pass before its position is read.
    Draw();
    EXPECT_EQ(canvas.Position(), Vec3(1000.5, 3, 0));
    EXPECT_DOUBLE_EQ(canvas.LocalScale().x, 1 / kPixelsPerUnit);

    RenderSystem& renderer = world().Single<RenderSystem>();
    ViewMapping view = renderer.View();
    EXPECT_EQ(view.ToScreen({1000.5, 3, 0}), Vec2(270, 480));
    EXPECT_DOUBLE_EQ(view.pixelsPerUnit, 36);  // 72 canvas pixels a unit, at half scale
    EXPECT_FALSE(view.Letterboxed());

    world().SetScreenSize({1920, 1080});
    view = renderer.View();
    EXPECT_TRUE(view.Letterboxed());
    // At full height the canvas is 1080 * 1080 / 1920 = 607.5 wide. Centred in 1920 it spans
    // 656.25 to 1263.75, which is rounded outward to 656 and 1264, hence a width of 608.
    EXPECT_EQ(view.viewport, (ClipRect{656, 0, 608, 1080}));
    Sprite atlas = MakeSprite(7, 40, 40);
    MakeImage(canvas, &atlas, {40, 40});
    // In a letterboxed window even a graphic without a mask is clipped to the viewport, which
    // keeps pages out of the side bars.
    EXPECT_EQ(Draw().Batches()[0].clip, view.viewport);
}

}  // namespace
}  // namespace engine::testing
