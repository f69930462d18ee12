// The paged scroll view with lists inside its pages, the screen-fit scaler, the font setter and the
// message bus.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/scroll_rect.h"
#include "framework/dormant/dormant_scenes.h"
#include "framework/dormant/widgets/HorizontalScrollPage.h"
#include "framework/dormant/widgets/MessageCenter.h"
#include "framework/dormant/widgets/NestedScrollRect.h"
#include "framework/dormant/widgets/SetFontOfMeshText.h"
#include "framework/dormant/widgets/Widget.h"
#include "framework/framework_fixture.h"

namespace {

class DormantWidgetsTest : public frameworktest::FrameworkTest {
protected:
    // A sideways view 400 wide over `children` children 400 wide each, `perPage` to a page.
    Lumo::HorizontalScrollPage& Pages(int children, int perPage) {
        engine::Node& canvas = world().CreateNode("Canvas");
        canvas.Add<engine::Canvas>();
        engine::Node& view = world().CreateNode("View", &canvas);
        view.SetActive(false);  // woken once its settings are in, as a template's would be
        view.MakeRect().SetSizeDelta({400, 300});
        engine::Node& content = world().CreateNode("Content", &view);
        content.MakeRect().SetSizeDelta({400.0 * children, 300});
        // Pivot and anchors on the left edge make the content grow to the right, with the first
        // page at position 0.
        content.Rect()->SetPivot({0, 0.5});
        content.Rect()->SetAnchors({0, 0.5}, {0, 0.5});
        for (int i = 0; i < children; ++i) world().CreateNode("Item", &content).Add<engine::Image>();
        auto& scroll = view.Add<engine::ScrollRect>();
        scroll.content = content;
        scroll.horizontal = true;
        scroll.vertical = false;
        // Without inertia the view does not glide on by itself, so the positions checked come from
        // the page turning.
        scroll.inertia = false;
        auto& pages = view.Add<Lumo::HorizontalScrollPage>();
        // PageCount is the number of children on a page, not the number of pages.
        pages.PageCount = perPage;
        view.SetActive(true);
        return pages;
    }
};

TEST_F(DormantWidgetsTest, PagesAreSpreadEvenlyAndTheButtonsStayInside) {
    auto& pages = Pages(10, 2);
    // 10 children at 2 to a page make 5 pages, which leaves 4 gaps of 1 / 4 = 0.25 between
    // positions 0 and 1.
    EXPECT_EQ(pages.PageValueList(), (std::vector<double>{0, 0.25, 0.5, 0.75, 1}));
    int starts = 0, ends = 0;
    pages.StartEvent.AddListener([&] { ++starts; });
    pages.EndEvent.AddListener([&] { ++ends; });
    // 7 is past the last page, so it is brought back to index 4. The turn has no motion, which is
    // why one frame is enough to arrive.
    pages.TurningToNoAnima(7);
    EXPECT_EQ(pages.NowIndex(), 4);
    Frames(1);
    EXPECT_NEAR(pages.GetNode().Get<engine::ScrollRect>()->HorizontalNormalizedPosition(), 1, 1e-9);
    EXPECT_EQ(ends, 1);
    pages.BtnRightGo();
    EXPECT_EQ(pages.NowIndex(), 4) << "the last page stays";
    pages.BtnLeftGo();
    EXPECT_EQ(pages.NowIndex(), 3);
    // The jump, the press to the right that stayed on the last page and the press to the left: a
    // turn that goes nowhere still raises StartEvent.
    EXPECT_EQ(starts, 3);

    // A fast turn lasts for its motion and then the normal rate is back.
    pages.SetSmootingTurningTo(0, 40);
    EXPECT_EQ(pages.Smooting(), 40);
    Run(1);
    EXPECT_NEAR(pages.GetNode().Get<engine::ScrollRect>()->HorizontalNormalizedPosition(), 0, 1e-9);
    EXPECT_EQ(pages.Smooting(), pages.NormalSmooting);

    // One page has no gap to divide by, so its position is set to 0.
    EXPECT_EQ(Pages(1, 1).PageValueList(), std::vector<double>{0}) << "a single page sits at 0";
    // One child does not fill a page of two, so there are no pages.
    EXPECT_TRUE(Pages(1, 2).PageValueList().empty());
}

TEST_F(DormantWidgetsTest, TheScalerShrinksToASmallScreenOnly) {
    // The design size is 720 by 1334, and the smaller of the two side ratios wins, capped at 1.
    // For 540 by 960 the width gives 0.75 and the height about 0.72, so the height decides. For
    // 700 by 2000 the width decides with 700 / 720.
    for (auto [screen, ratio] : {std::pair{engine::Vec2{1080, 1920}, 1.0},
                                 {{540, 960}, 960.0 / 1334},
                                 {{2000, 3000}, 1.0},
                                 {{700, 2000}, 700.0 / 720}}) {
        // The size is set before the scaler exists, because its ratio is checked after its first
        // frame.
        world().SetScreenSize(screen);
        engine::Node& node = world().CreateNode("Panel");
        auto& fit = node.Add<Lumo::Widget>();
        Frames(1);
        EXPECT_DOUBLE_EQ(fit.Ratio(), ratio) << screen.x << "x" << screen.y;
        EXPECT_DOUBLE_EQ(node.LocalScale().x, ratio);
    }
}

TEST_F(DormantWidgetsTest, TheFontSetterFindsEveryLabelAndNamesIt) {
    engine::Node& canvas = world().CreateNode("Canvas");
    canvas.Add<engine::Canvas>();
    engine::Node& shown = world().CreateNode("Shown", &canvas);
    shown.Add<engine::Text>();
    engine::Node& hidden = world().CreateNode("Hidden", &canvas);
    hidden.Add<engine::Text>();
    hidden.SetActive(false);
    auto& setter = world().CreateNode("Setter").Add<Lumo::SetFontOfMeshText>();
    setter.fontOfMeshText = "Fonts";
    setter.FindMeshTextObject();
    // The label on the inactive node counts too, so a search among active nodes would not do.
    EXPECT_EQ(setter.MeshTextObjects().size(), 2u);
    // Works on the list that FindMeshTextObject filled, so the search has to come first.
    setter.SetMeshTextObject();
    EXPECT_EQ(hidden.Get<engine::Text>()->font, "Fonts");
    EXPECT_TRUE(ConsoleHas("Hidden"));
    setter.FindMeshTextObject();
    EXPECT_EQ(setter.MeshTextObjects().size(), 2u) << "the list starts again";
}

TEST_F(DormantWidgetsTest, TheFrameworksBusKeepsItsOwnHandlers) {
    world();
    // The handlers below hold a reference to this vector while the bus is shared by all callers,
    // so they must be cleared before the test ends.
    std::vector<std::string> heard;
    const auto first = Lumo::MessageCenter::AddMsgListener(
        "Up", [&](const Lumo::MessageEntity* message) { heard.push_back(message ? message->Key : "none"); });
    Lumo::MessageCenter::AddMsgListener("Up", [&](const Lumo::MessageEntity*) { heard.push_back("second"); });
    const Lumo::MessageEntity message("Up", {std::any(3)});
    Lumo::MessageCenter::DispatchMessage("Up", &message);
    // Handlers run in the order they were added.
    EXPECT_EQ(heard, (std::vector<std::string>{"Up", "second"}));
    Lumo::MessageCenter::RemoveMsgListener("Up", first);
    // Without a message the handlers get a null pointer. The first would have added "none", so
    // "second" at the end shows that the removal worked.
    Lumo::MessageCenter::DispatchMessage("Up");
    EXPECT_EQ(heard.back(), "second");
    EXPECT_EQ(Lumo::MessageCenter::HandlerCount("Up"), 1u);
    Lumo::MessageCenter::ClearMsgListener();
    Lumo::MessageCenter::DispatchMessage("Up");
    Lumo::MessageCenter::DispatchMessage("");
    // Two entries from the first dispatch and one from the second. After the clearing neither "Up"
    // nor the empty name reaches anybody.
    EXPECT_EQ(heard.size(), 3u);
    EXPECT_TRUE(Lumo::MessageEntity("Key").Value.empty());
}

TEST(PagedViewScene, ASidewaysDragTurnsThePageAndAnUprightOneScrollsTheList) {
    // No pictures are asked for here, so the Shot calls do nothing unless SHOTS is set, which also
    // switches the pictures on.
    playtest::Driver game(dormanttest::Sample("PagedView"));
    ASSERT_EQ(game.OpenError(), "");
    game.Run(0.5);
    auto* pages = game.Find("Pages")->Get<Lumo::HorizontalScrollPage>();
    auto* outer = game.Find("Pages")->Get<engine::ScrollRect>();
    auto* list = game.Find("Page0/List")->Get<Lumo::NestedScrollRect>();
    ASSERT_NE(list, nullptr);
    EXPECT_EQ(list->anotherScrollRect.Get(), outer);
    EXPECT_TRUE(game.SeesText("Page 1"));
    dormanttest::Shot(game, "paged_first");

    // Upright, at 30 degrees from up: the list scrolls, the pages stay.
    const double listBefore = list->VerticalNormalizedPosition();
    ASSERT_TRUE(game.Drag("Page0/List", {150, 260}, 0.4));
    game.Run(2);
    // The normalized position is 1 at the top of the list and falls as the list moves on.
    EXPECT_LT(list->VerticalNormalizedPosition(), listBefore - 0.05);
    EXPECT_EQ(pages->NowIndex(), 0);
    EXPECT_NEAR(outer->HorizontalNormalizedPosition(), 0, 1e-6);
    // The outer view must be usable again once a drag that belonged to the list has ended.
    EXPECT_TRUE(outer->Enabled());

    // Sideways over the list: the pages turn to the nearest page, and the list keeps still.
    const double listAfter = list->VerticalNormalizedPosition();
    ASSERT_TRUE(game.Drag("Page0/List", {-560, 20}, 0.4));
    game.Run(1);
    EXPECT_EQ(pages->NowIndex(), 1);
    // The scene has its second page at 0.25, as five evenly spread pages would.
    EXPECT_NEAR(outer->HorizontalNormalizedPosition(), 0.25, 1e-3);
    // Compared exactly, because a sideways drag must not move the list even a little.
    EXPECT_DOUBLE_EQ(list->VerticalNormalizedPosition(), listAfter);
    EXPECT_TRUE(game.SeesText("Page 2"));

    ASSERT_TRUE(game.Tap("RightBtn"));
    // Short enough to catch the turn under way for the picture; the second after it lets the turn
    // finish.
    game.Run(0.3);
    dormanttest::Shot(game, "paged_turning");
    game.Run(1);
    EXPECT_EQ(pages->NowIndex(), 2);
    EXPECT_TRUE(game.SeesText("Page 3"));
    dormanttest::Shot(game, "paged_third");
    EXPECT_EQ(dormanttest::ConsoleErrors(game), 0u);
}

}  // namespace
