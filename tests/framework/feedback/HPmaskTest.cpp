/*
 * Runs the pooled health bar and the flying coin against game time. A hit sets AddHPBar at once
 * and lets HpBar slide after it, and the tests look at both during and after that move. The pool's
 * list has to be read before a bar or a coin can be taken from it, which SetUp does for every
 * test.
 */
#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/render/graphic.h"
#include "framework/feedback/CoinChipAnim.h"
#include "framework/feedback/HPmask.h"
#include "framework/framework_fixture.h"
#include "framework/pool/PoolMgr.h"

namespace frameworktest {
namespace {

using Lumo::HPmask;

class HPmaskTest : public FrameworkTest {
protected:
    void SetUp() override {
        UsePackagedContent();
        world();
        ASSERT_TRUE(Lumo::PoolMgr::ReadPoolPre());
        bar_ = Lumo::PoolMgr::GetPoolPre<HPmask>(nullptr, true);
        ASSERT_NE(bar_, nullptr);
        // Read before the first hit, while the bar is still full, so that Fill() gives a share
        // from 0 to 1 whatever scale the prefab has.
        full_ = bar_->HpBar->LocalScale().x;
    }
    double Fill() { return bar_->HpBar->LocalScale().x / full_; }

    HPmask* bar_ = nullptr;
    double full_ = 1;
};

TEST_F(HPmaskTest, QuickHitsMoveTheBarAtMostOncePerThreeTenthsOfASecond) {
    int done = 0;
    bar_->SetHpBarAnim("50", "100", false, [&] { ++done; });
    EXPECT_NEAR(bar_->AddHPBar->LocalScale().x / full_, 0.5, 1e-6) << "the instant bar jumps";
    Run(0.1);
    EXPECT_GT(bar_->HarmSpr->color.a, 0) << "a hit flashes";
    // Adding 10 instead of 1 tells the two actions apart: done is 1 if the first ran alone, 11 if
    // both did.
    bar_->SetHpBarAnim("10", "100", false, [&] { done += 10; });
    Run(0.25);
    EXPECT_NEAR(Fill(), 0.5, 1e-6);
    EXPECT_EQ(done, 1) << "the call during the move was ignored, its action too";
    EXPECT_FLOAT_EQ(bar_->Progress, 0.5f);
    Run(0.2);
    EXPECT_EQ(bar_->HarmSpr->color.a, 0);

    bar_->SetHpBarAnim("2", "3", true, nullptr);
    Run(0.1);
    EXPECT_EQ(bar_->HarmSpr->color.a, 0) << "a heal does not flash";
    Run(0.3);
    // 2 / 3 is 0.6666..., which is cut to 0.666; rounding would give 0.667 and fail.
    EXPECT_NEAR(Fill(), 0.666, 1e-6) << "three decimals, cut";
}

TEST_F(HPmaskTest, EmptyingTheBarAlwaysActsAndFreesItForTheNextHit) {
    bar_->SetHpBarAnim("90", "100", false, nullptr);
    Run(0.1);
    // Comes 0.1 seconds into a move, when an ordinary hit would be ignored.
    bar_->SetEmptyHp(nullptr);
    EXPECT_EQ(bar_->AddHPBar->LocalScale().x, 0);
    EXPECT_FALSE(bar_->IsAnimating());
    Run(0.35);
    EXPECT_NEAR(Fill(), 0, 1e-9);
    bar_->SetHpBarAnim("30", "100", false, nullptr);
    Run(0.35);
    EXPECT_NEAR(Fill(), 0.3, 1e-6);
    bar_->SetMaxHp(nullptr);
    Run(0.35);
    EXPECT_NEAR(Fill(), 1, 1e-9);
    bar_->SetHpBarAnim("30", "100", false, nullptr);
    // Init in the middle of a move stops it and fills the bar at once, with no frame in between.
    bar_->Init();
    EXPECT_NEAR(Fill(), 1, 1e-9);
    EXPECT_FALSE(bar_->IsAnimating());
}

TEST_F(HPmaskTest, ACoinArrivesWithinItsFlightWindowAndThenReportsBack) {
    const engine::Vec3 counter{2, 12, 0};
    std::vector<double> arrivals;
    const double start = engine::GameTime();
    for (int i = 0; i < 6; ++i) {
        auto* coin =
            dynamic_cast<Lumo::CoinChipAnim*>(Lumo::PoolMgr::GetPoolPre("Lumo::CoinChipAnim", nullptr, true));
        ASSERT_NE(coin, nullptr);
        coin->GetNode().SetPosition({0, 3, 0});
        engine::Ref<Lumo::CoinChipAnim> ref(coin);
        coin->Move(
            counter,
            [&, ref] {
                arrivals.push_back(engine::GameTime() - start);
                EXPECT_NEAR(ref->GetNode().Position().x, counter.x, 1e-6);
                EXPECT_NEAR(ref->GetNode().Position().y, counter.y, 0.2);
            },
            1);
    }
    Run(1.7);
    ASSERT_EQ(arrivals.size(), 6u);
    for (double arrival : arrivals) {
        // One frame early and three late are allowed, as arrivals are only seen on whole frames.
        EXPECT_GE(arrival, 0.5 - kFrame);
        EXPECT_LE(arrival, 1.6 + 3 * kFrame);
    }
}

}  // namespace
}  // namespace frameworktest
