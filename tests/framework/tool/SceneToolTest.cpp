/*
 * Checks the scene helpers of GameTool inside a world with the packaged content: squared
 * distances, actions tied to skeleton clips, and random orders. The clip test depends on real clip
 * lengths, so it moves time forward with Run and looks at which actions have fired.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/skeleton/skeleton_player.h"
#include "framework/framework_fixture.h"
#include "framework/tool/GameTool.h"

namespace frameworktest {
namespace {

using Lumo::GameTool;

class SceneToolTest : public FrameworkTest {
protected:
    void SetUp() override {
        UsePackagedContent();
        world();
    }
};

TEST_F(SceneToolTest, DistancesAreSquared) {
    // 3 * 3 + 4 * 4 = 25; no root is taken.
    EXPECT_EQ(GameTool::GetDis(engine::Vec3(0, 0, 0), engine::Vec3(3, 4, 0)), 25);
    engine::Node& a = world().CreateNode("A");
    engine::Node& b = world().CreateNode("B");
    b.SetPosition({0, 0, 2});
    EXPECT_EQ(GameTool::GetDis(a, b), 4);
    EXPECT_TRUE(GameTool::IsDis({0, 0, 0}, {3, 4, 0}, 5.01f));
    // The limit itself is a plain distance, and the comparison is strict: 5 is not within 5.
    EXPECT_FALSE(GameTool::IsDis({0, 0, 0}, {3, 4, 0}, 5));
}

TEST_F(SceneToolTest, AClipPlayedTwiceRunsOnlyTheNewerActionOnce) {
    engine::Node& hero = world().CreateNode("Hero");
    auto& anim = hero.Add<engine::SkeletonAnimation>();
    anim.skeleton = "Hero1";
    std::vector<std::string> ran;
    GameTool::PlaySkeletonAddEvent(anim, "attack", false, [&] { ran.push_back("first"); });
    // Too short for the clip to end, so the first action is still waiting when the second play
    // replaces it.
    Run(0.2);
    GameTool::PlaySkeletonAddEvent(anim, "attack", false, [&] { ran.push_back("second"); });
    Run(1.5);
    EXPECT_EQ(ran, std::vector<std::string>{"second"});

    // An action that plays the clip again keeps the handler it made.
    int chained = 0;
    // Captures itself by reference, so it must outlive the runs below. The third call plays
    // nothing more, which ends the chain at 3.
    std::function<void()> again = [&] {
        if (++chained < 3) GameTool::PlaySkeletonAddEvent(anim, "attack", false, again);
    };
    GameTool::PlaySkeletonAddEvent(anim, "attack", false, again);
    Run(2);
    EXPECT_EQ(chained, 3);

    GameTool::PlaySkeletonAddEvent(anim, "dance", true, [&] { ran.push_back("never"); });
    EXPECT_TRUE(ConsoleHas("dance动画不存在！！！！"));
    // A missing clip leaves the current one in place.
    EXPECT_EQ(anim.CurrentClip(), "attack");
}

TEST_F(SceneToolTest, ARandomOrderHoldsEveryIndexOnce) {
    std::vector<int> order = GameTool::RandomTheNum(9);
    std::sort(order.begin(), order.end());
    EXPECT_EQ(order, (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8}));
    EXPECT_TRUE(GameTool::RandomTheNum(0).empty());
}

}  // namespace
}  // namespace frameworktest
