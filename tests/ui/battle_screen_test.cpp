// The battle screen as a player finds it: booted, with the pages up and their texts in place.
#include <algorithm>

#include "engine/ui/slider.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

TEST_F(ScreenTest, BootsIntoTheBattleScreen) {
    for (const char* name : {"TQ_MainUI", "TQ_LevelUI", "TQ_UpgradeUI", "TQ_TaskUI", "UpgradeBtn", "Hero"}) {
        EXPECT_TRUE(Shown(name)) << name;
    }
    // Being booted includes that the loading page is gone, not merely covered.
    EXPECT_FALSE(Shown("TQ_LoadUI"));
}

}  // namespace
}  // namespace screen_test

namespace screen_test {
namespace {

TEST(LoadingPageTest, TheBarFollowsTheBootToTheEndAndThePageThenFades) {
    // Makes its own driver instead of using ScreenTest, whose game is already past the boot when a
    // test body begins.
    playtest::Driver game({.seed = 3, .content = CONTENT_DIR});
    ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();
    ASSERT_NE(game.Find("TQ_LoadUI"), nullptr) << "the loading page shows from the first frame";
    auto* fill = game.Find("TQ_LoadUI")->Get<TQ_LoadUI>()->Fill.Get();
    float last = 0;
    bool monotonic = true;
    ASSERT_TRUE(game.RunUntil(
        [&] {
            // Once false it stays false, so a single step back anywhere in the boot is remembered
            // to the end.
            monotonic = monotonic && fill->Value() >= last;
            last = fill->Value();
            return Deref(TQ_Mgr::Instance()).BootFinished();
        },
        kBootLimit));
    EXPECT_TRUE(monotonic);
    // `last` was read just before the boot reported its end, so the bar must be full by then, not
    // only during the fade.
    EXPECT_FLOAT_EQ(last, 1);
    game.Run(1);
    EXPECT_EQ(game.Find("TQ_LoadUI"), nullptr);
    EXPECT_NE(game.Find("TQ_MainUI"), nullptr);
}

}  // namespace
}  // namespace screen_test
