// The scratch card: the engine's scratch-off cover and the page that deals it.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/render/canvas.h"
#include "engine/scratch/scratch_card.h"
#include "engine/ui/event_system.h"
#include "framework/dormant/dormant_scenes.h"
#include "framework/dormant/slot_machine/ScratchCardPage.h"
#include "framework/framework_fixture.h"
#include "framework/view/ViewMgr.h"

namespace {

class ScratchSurfaceTest : public frameworktest::FrameworkTest {};

TEST_F(ScratchSurfaceTest, ClearsUnderTheBrushAndCompletesOnce) {
    engine::Node& canvas = world().CreateNode("Canvas");
    canvas.Add<engine::Canvas>();
    engine::Node& node = world().CreateNode("Cover", &canvas);
    // Positions are measured from the middle of the card, so it reaches from -200 to 200 across
    // and from -100 to 100 up. With cells of 10 that makes 40 by 20, or 800 cells.
    node.MakeRect().SetSizeDelta({400, 200});
    auto& cover = node.Add<engine::ScratchCard>();
    cover.cellSize = 10;
    cover.brushRadius = 25;
    std::vector<float> completions;
    cover.onCompleted.AddListener([&](float erased) { completions.push_back(erased); });

    EXPECT_FLOAT_EQ(cover.Progress(), 0);
    cover.EraseAt({0, 0});
    const float dab = cover.Progress();
    // The exact share is 1963 / 80000, about 0.025. The bounds are loose, 12 to 24 cells of the
    // 800, because whole cells are cleared and the round edge of the brush cuts through some.
    EXPECT_GT(dab, 0.015f);  // about pi 25^2 of 80000
    EXPECT_LT(dab, 0.03f);
    cover.EraseAt({0, 0});
    EXPECT_FLOAT_EQ(cover.Progress(), dab) << "a cell is cleared once";
    cover.EraseAt({1000, 1000});
    EXPECT_FLOAT_EQ(cover.Progress(), dab) << "outside the card nothing clears";

    // A swipe leaves no gaps: strokes 40 apart cover the card.
    for (double y = -100; y <= 100; y += 40) cover.EraseAlong({-200, y}, {200, y});
    // Six strokes, each 50 wide, overlap by 10. The event comes while the swipe is under way, as
    // soon as enough is erased, and the strokes that follow must not raise it again.
    EXPECT_EQ(completions.size(), 1u);
    EXPECT_GE(completions.front(), 0.6f);
    EXPECT_GT(cover.Progress(), 0.95f);
    cover.EraseAt({0, 0});
    EXPECT_EQ(completions.size(), 1u) << "completes once";

    // Reset has to clear the completed flag along with the cells.
    cover.Reset();
    EXPECT_FLOAT_EQ(cover.Progress(), 0);
    EXPECT_FALSE(cover.IsCompleted());
}

TEST(ScratchCardScene, AFreeGoScratchesOffAndPutsTheCardAway) {
    playtest::Driver game(dormanttest::Sample("ScratchCard"));
    ASSERT_EQ(game.OpenError(), "");
    auto* page = Lumo::ViewMgr::ShowViewPage<Lumo::ScratchCardPage>();
    ASSERT_NE(page, nullptr);
    game.Run(0.8);
    dormanttest::Shot(game, "scratch_offer");
    EXPECT_EQ(game.Find("PlayerCard"), nullptr) << "the card waits for a free go";
    EXPECT_TRUE(game.SeesText("Free"));
    EXPECT_TRUE(game.SeesText("Buy"));

    ASSERT_TRUE(game.Tap("Purchase"));
    EXPECT_NE(game.Find("Purchase"), nullptr) << "buying is the game's to supply";
    ASSERT_TRUE(game.Tap("Free"));
    EXPECT_EQ(game.Find("Free"), nullptr);
    EXPECT_EQ(game.Find("Purchase"), nullptr);
    ASSERT_NE(game.Find("PlayerCard"), nullptr);
    // Kept now because the cover is asked once more at the end, when the card is put away and can
    // no longer be found by name.
    auto* cover = game.Find("EraseProgress")->Get<engine::ScratchCard>();

    // Rub back and forth across the card, as a finger would.
    const double rows[] = {150, 60, -30, -120};
    ASSERT_TRUE(game.Drag("EraseProgress", {300, 150}, 0.3));
    // Only the upper two of the four rows are rubbed here, which leaves the cover well begun but
    // short of completion.
    for (int i = 0; i < 2; ++i) {
        ASSERT_TRUE(game.Drag("EraseProgress", {-300, rows[i]}, 0.3));
        ASSERT_TRUE(game.Drag("EraseProgress", {300, rows[i]}, 0.3));
    }
    EXPECT_GT(cover->Progress(), 0.2f);
    EXPECT_LT(cover->Progress(), 0.6f);
    dormanttest::Shot(game, "scratch_half");
    for (double row : rows) {
        // The card can be put away in the middle of this pass, as soon as enough is erased. Each
        // drag therefore looks for the cover first, and its result is not asserted.
        if (!game.Find("EraseProgress")) break;
        game.Drag("EraseProgress", {-310, row}, 0.3);
        if (!game.Find("EraseProgress")) break;
        game.Drag("EraseProgress", {310, row}, 0.3);
    }
    EXPECT_EQ(game.Find("PlayerCard"), nullptr) << "scratched off, the card is put away";
    EXPECT_TRUE(cover->IsCompleted());
    dormanttest::Shot(game, "scratch_done");
    ASSERT_TRUE(game.Tap("CloseBtn"));
    game.Run(0.6);
    EXPECT_FALSE(page->GetNode().ActiveSelf());
    EXPECT_EQ(dormanttest::ConsoleErrors(game), 0u);
}

}  // namespace
