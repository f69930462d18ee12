#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

class LayoutTest : public UiTest {
protected:
    // A 600 x 800 panel whose children are laid out; the child sizes are given.
    Node& Panel(const std::vector<Vec2>& sizes) {
        Node& panel = Box("Panel", {600, 800});
        for (std::size_t i = 0; i < sizes.size(); ++i)
            Box(panel, "Cell" + std::to_string(i), sizes[i], {999, 999});
        return panel;
    }
    // A child's rectangle as (left, top) from the panel's top-left corner, x right and y down.
    static Vec2 TopLeft(const Node& panel, std::size_t child) {
        Rect box = panel.Child(child).Rect()->LocalRect();
        Vec3 corner = panel.Child(child).TransformPoint(Vec3(box.x, box.y + box.h, 0));
        Vec3 local = panel.InverseTransformPoint(corner);
        Rect outer = panel.Rect()->LocalRect();
        return {local.x - outer.x, outer.y + outer.h - local.y};
    }
    static void ExpectPlaces(const Node& panel, const std::vector<Vec2>& expected) {
        for (std::size_t i = 0; i < expected.size(); ++i) {
            Vec2 at = TopLeft(panel, i);
            EXPECT_NEAR(at.x, expected[i].x, 1e-6) << "child " << i;
            EXPECT_NEAR(at.y, expected[i].y, 1e-6) << "child " << i;
        }
    }
};

TEST_F(LayoutTest, AColumnStacksItsChildrenWithPaddingSpacingAndAlignment) {
    Node& panel = Panel({{200, 100}, {300, 50}, {100, 150}});
    auto& column = panel.Add<VerticalLayout>();
    column.padding = {10, 20, 30, 40};  // left, bottom, right, top
    column.spacing = 5;
    Frames(1);
    ExpectPlaces(panel, {{10, 40}, {10, 145}, {10, 200}});

    // Centred across and down: the 310 px block in the 740 px inside, each child by its own width.
    column.childAlignment = Alignment::MiddleCenter;
    Frames(1);
    ExpectPlaces(panel, {{190, 255}, {140, 360}, {240, 415}});

    column.expandChildren = true;
    panel.Child(1).SetActive(false);  // inactive children take no room
    Frames(1);
    EXPECT_NEAR(panel.Child(0).Rect()->Size().x, 560, 1e-6);
    ExpectPlaces(panel, {{10, 282.5}});
    EXPECT_NEAR(TopLeft(panel, 2).y, 387.5, 1e-6);
    EXPECT_EQ(column.PreferredSize(), Vec2(600, 315));
}

TEST_F(LayoutTest, ARowRunsLeftToRightFromTheLowerRight) {
    Node& panel = Panel({{100, 100}, {150, 50}});
    auto& row = panel.Add<HorizontalLayout>();
    row.spacing = 20;
    row.childAlignment = Alignment::LowerRight;
    Frames(1);
    ExpectPlaces(panel, {{330, 700}, {450, 750}});
}

TEST_F(LayoutTest, AGridFillsRowsFromItsCorner) {
    Node& panel = Panel(std::vector<Vec2>(5, Vec2(10, 10)));
    auto& grid = panel.Add<GridLayout>();
    grid.cellSize = {120, 100};
    grid.spacing = {10, 20};
    grid.constraint = GridConstraint::FixedColumnCount;
    grid.constraintCount = 3;
    Frames(1);
    ExpectPlaces(panel, {{0, 0}, {130, 0}, {260, 0}, {0, 120}, {130, 120}});
    EXPECT_EQ(panel.Child(4).Rect()->Size(), Vec2(120, 100));
    EXPECT_EQ(grid.PreferredSize(), Vec2(380, 220));

    grid.startCorner = Corner::UpperRight;
    grid.childAlignment = Alignment::UpperCenter;
    Frames(1);
    ExpectPlaces(panel, {{370, 0}, {240, 0}, {110, 0}, {370, 120}, {240, 120}});

    // As many columns as fit the width when nothing fixes them.
    grid.constraint = GridConstraint::Flexible;
    grid.startCorner = Corner::UpperLeft;
    grid.childAlignment = Alignment::UpperLeft;
    grid.padding = {5, 0, 0, 0};
    Frames(1);
    EXPECT_EQ(grid.Shape(5), std::make_pair(4, 2));
    ExpectPlaces(panel, {{5, 0}, {135, 0}, {265, 0}, {395, 0}, {5, 120}});
}

TEST_F(LayoutTest, AFitterSizesAListToItsRowsFromTheInsideOut) {
    Node& list = Box("List", {600, 100});
    list.Rect()->SetPivot({0.5, 1});
    auto& column = list.Add<VerticalLayout>();
    column.spacing = 10;
    list.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
    // Each row is itself a fitted row of two icons.
    for (int i = 0; i < 3; ++i) {
        Node& row = Box(list, "Row" + std::to_string(i), {600, 10});
        row.Add<HorizontalLayout>();
        row.Add<ContentSizeFitter>().verticalFit = FitMode::PreferredSize;
        Box(row, "Icon", {100, 80});
        Box(row, "Icon", {100, 120});
    }
    Frames(1);
    EXPECT_NEAR(list.Rect()->Size().y, 3 * 120 + 2 * 10, 1e-6);
    EXPECT_NEAR(list.Rect()->Size().x, 600, 1e-6);
    ExpectPlaces(list, {{0, 0}, {0, 130}, {0, 260}});

    // A row added by code this frame is in place before the frame is drawn.
    Node& extra = Box(list, "Row3", {600, 50});
    world().Frame(kFrame);
    EXPECT_NEAR(TopLeft(list, 3).y, 390, 1e-6);
    EXPECT_NEAR(list.Rect()->Size().y, 440, 1e-6);
    EXPECT_TRUE(extra.Rect());
}

}  // namespace
}  // namespace engine::testing
