// The reward bursts and the demo in their sample scenes, played through the driver.
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "framework/dormant/dormant_scenes.h"
#include "services/dormant/tools/RewardSample.h"

namespace {

TEST(RewardsScene, CoinsAndRibbonsFlyToTheirTargetsAndCountOnce) {
    playtest::Driver game(dormanttest::Sample("Rewards"));
    ASSERT_EQ(game.OpenError(), "");
    game.Run(0.3);
    auto* sample = game.Find("Rewards")->Get<Ruvo::RewardSample>();
    EXPECT_TRUE(game.SeesText("Collected: 0"));
    ASSERT_TRUE(game.Tap("CoinsBtn"));
    // This must be checked right after the tap, while the coins are still in flight. Once the
    // burst ends the mask goes and the button answers again.
    EXPECT_FALSE(game.IsTappable("RibbonsBtn")) << "the blocker takes taps while coins fly";
    game.Run(0.3);
    dormanttest::Shot(game, "rewards_coins");
    game.Run(1);
    EXPECT_EQ(sample->Collected(), 1);
    EXPECT_TRUE(game.SeesText("Collected: 1"));
    // The mask has to be gone before the next tap, or it would block RibbonsBtn as well.
    EXPECT_EQ(game.Find("mask"), nullptr);

    ASSERT_TRUE(game.Tap("RibbonsBtn"));
    game.Run(0.5);
    dormanttest::Shot(game, "rewards_ribbons");
    // Ribbons need longer than coins: 3.5 seconds in all against 1.3. The count rises by one for
    // the whole burst, not once for each piece.
    game.Run(3);
    EXPECT_EQ(sample->Collected(), 2);
    EXPECT_EQ(game.Find("goldEffect"), nullptr);
    EXPECT_EQ(dormanttest::ConsoleErrors(game), 0u);
}

TEST(DemoScene, ItsButtonRunsTheDemo) {
    playtest::Driver game(dormanttest::Sample("Demo"));
    ASSERT_EQ(game.OpenError(), "");
    game.Run(0.3);
    EXPECT_TRUE(game.SeesText("Try every ad"));
    // Confirms that the driver starts without this key, so the 1 found at the end must come from
    // the tap on the button.
    EXPECT_FALSE(game.World().GetPrefs().HasKey("fix_game0001"));
    ASSERT_TRUE(game.Tap("DemoBtn"));
    game.Run(0.5);
    EXPECT_EQ(game.World().GetPrefs().GetInt("fix_game0001"), 1) << "the demo reported level 1 won";
    dormanttest::Shot(game, "demo");
}

}  // namespace
