// Rewarded advertisements: each request ends in exactly one of success, error or skip, and one on
// screen keeps its callbacks whatever else is asked meanwhile.
#include <gtest/gtest.h>

#include "engine/template/template_library.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/LoadPanel.h"
#include "services/ad_fixture.h"

namespace {

using platform::AdKind;

class RewardedAdTest : public services_testing::AdServiceTest {};

TEST_F(RewardedAdTest, WatchedToTheRewardPaysOnceAndMovesTheInterstitialClock) {
    StartAds();
    Ends ends;
    ASSERT_TRUE(Lumo::PoolMgr::ReadPoolPre());
    ASSERT_TRUE(world().Single<engine::TemplateLibrary>().Instantiate("Prefabs/Framework/ViewMgr.xml"));
    // A loading page is put up first so that the test can see the advertisement request take it
    // down.
    auto* loading = Lumo::ViewMgr::ShowViewPage<Lumo::LoadPanel>(std::string("Show Ad..."));
    ASSERT_NE(loading, nullptr);
    Frames();
    Reward(ends);
    EXPECT_FALSE(loading->IsShown());
    // The reward and the close are queued in this order. The close that follows a reward must not
    // add a skip, so "success" stays the only entry.
    ads_->Reward();
    ads_->Close();
    Frames(2);
    EXPECT_EQ(ends.seen, std::vector<std::string>{"success"});
    EXPECT_EQ(CountOf("MV_Rewarded_Reward"), 1);
    EXPECT_EQ(CountOf("MV_Rewarded_Close"), 1);
    EXPECT_EQ(CountOf("MV_Rewarded_WillShow"), 1);
    EXPECT_EQ(ads_->loads[AdKind::Rewarded], 2);  // reloaded after closing
    // Despite its key, the stored text is the time when the next interstitial falls due: now plus
    // the rewarded gap, not the time of the last advertisement.
    EXPECT_EQ(world().GetPrefs().GetString("Morvel_Ad_last_time"),
              world().Now().AddSeconds(Service().ads_gap_reward).ToString());
}

TEST_F(RewardedAdTest, ClosedBeforeTheRewardIsASkip) {
    StartAds();
    Ends ends;
    Reward(ends);
    ads_->Close();
    Frames(2);
    ads_->Reward();  // a late notice for an advertisement already gone pays nothing
    Frames(2);
    EXPECT_EQ(ends.seen, std::vector<std::string>{"skip"});
    EXPECT_EQ(CountOf("MV_Rewarded_Skip"), 1);
    EXPECT_EQ(CountOf("MV_Rewarded_Reward"), 0);
}

TEST_F(RewardedAdTest, NothingReadyEndsInErrorAtOnceAndOnlyOnce) {
    auto scripted = std::make_unique<services_testing::ScriptedAds>(world());
    // Set before Init, which leads to the first loads. A stalled load is neither filled nor
    // failed, so the network is running but has nothing ready.
    scripted->stallLoads = true;
    ads_ = scripted.get();
    providers().Set(std::move(scripted));
    Ruvo::Analytics::ReportManager::SetOK();
    Ruvo::Ad::Morvel::Instance().Init();
    Frames(3);
    Ends ends;
    Reward(ends);
    EXPECT_EQ(ends.seen, std::vector<std::string>{"error"});
    EXPECT_EQ(CountOf("MV_Rewarded_NoAd"), 1);
    // These extra frames give a late second callback the chance to show itself.
    Frames(3);
    EXPECT_EQ(ends.seen, std::vector<std::string>{"error"});
}

TEST_F(RewardedAdTest, ARequestWhileOneIsOnScreenIsRefusedAndTheFirstStillPays) {
    StartAds();
    Ends first, second, interstitial;
    Reward(first, "First");
    Reward(second, "Second");
    Service().ShowAd("GamePlay", "BossWin", interstitial.Mark("close"));
    EXPECT_EQ(second.seen, std::vector<std::string>{"error"});
    EXPECT_EQ(interstitial.seen, std::vector<std::string>{"close"});
    // The refused request must not replace the name kept for the advertisement still on screen.
    EXPECT_EQ(Service().RE_POST, "First");
    ads_->Reward();
    ads_->Close();
    Frames(2);
    EXPECT_EQ(first.seen, std::vector<std::string>{"success"});
    EXPECT_EQ(second.seen, std::vector<std::string>{"error"});
}

TEST_F(RewardedAdTest, AFailedDisplayEndsInErrorAndLeavesTheClock) {
    StartAds();
    // Taken after the start, which already sets the clock, so the comparison below shows that a
    // failed display neither extends nor shortens the wait.
    const std::string clock = world().GetPrefs().GetString("Morvel_Ad_last_time");
    ads_->failDisplay = true;
    Ends ends;
    Reward(ends);
    Frames(2);
    EXPECT_EQ(ends.seen, std::vector<std::string>{"error"});
    EXPECT_EQ(CountOf("MV_Rewarded_Show_Error"), 1);
    EXPECT_EQ(world().GetPrefs().GetString("Morvel_Ad_last_time"), clock);
}

TEST_F(RewardedAdTest, FailedLoadsAreRetriedAfterDoublingWaitsThatASuccessResets) {
    // The wait doubles from 2 s with each attempt, reaches 64 s at the sixth and stays there, so
    // attempt 9 also waits 64 s.
    EXPECT_EQ(Ruvo::Ad::AdMediation::RetryDelay(1), 2);
    EXPECT_EQ(Ruvo::Ad::AdMediation::RetryDelay(6), 64);
    EXPECT_EQ(Ruvo::Ad::AdMediation::RetryDelay(9), 64);
    auto scripted = std::make_unique<services_testing::ScriptedAds>(world());
    // One counter serves both kinds. It splits evenly because they start together and wait equally
    // long, so a round of loads uses up two failures.
    scripted->failLoads = 6;  // three of each kind
    ads_ = scripted.get();
    providers().Set(std::move(scripted));
    Ruvo::Ad::Morvel::Instance().Init();
    // Enough frames for the SDK to report ready and for the first loads to fail, which starts the
    // first wait.
    Frames(3);
    const auto rewardedLoadsAfter = [&](double seconds) {
        Run(seconds);
        return ads_->loads[AdKind::Rewarded];
    };
    EXPECT_EQ(ads_->loads[AdKind::Rewarded], 1);
    // The runs come in pairs that bracket a retry: 1.9 s is too early and 0.2 s more passes 2 s,
    // then 3.8 and 0.3 pass 4 s, then 7.8 and 0.3 pass 8 s.
    EXPECT_EQ(rewardedLoadsAfter(1.9), 1);
    EXPECT_EQ(rewardedLoadsAfter(0.2), 2);  // 2 s after the first failure
    EXPECT_EQ(rewardedLoadsAfter(3.8), 2);
    EXPECT_EQ(rewardedLoadsAfter(0.3), 3);  // then 4 s
    EXPECT_EQ(rewardedLoadsAfter(7.8), 3);
    EXPECT_EQ(rewardedLoadsAfter(0.3), 4);  // then 8 s, and this one fills
    // Back at zero, so the next failure would again wait 2 s and not 16 s.
    EXPECT_EQ(Service().rewardedAdsRetryAttempt, 0);
    EXPECT_TRUE(ads_->ready.contains(AdKind::Rewarded));
}

TEST_F(RewardedAdTest, RevenueAddsUpAndTravelsWithAttributionEvents) {
    StartAds();
    // Set before the request, because the scripted network copies the revenue when Show is called.
    ads_->revenue = 0.0123;
    Ends ends;
    Reward(ends);
    // The display and revenue notices must arrive before the reward, or the reward event would
    // travel without this amount.
    Frames(2);
    ads_->Reward();
    ads_->Close();
    Frames(2);
    auto& attribution = static_cast<platform::LocalAttribution&>(providers().GetAttribution());
    ASSERT_EQ(attribution.Record().Of("ad_revenue").size(), 1u);
    EXPECT_DOUBLE_EQ(attribution.Record().Of("ad_revenue")[0].number, 0.0123);
    // The running total is stored as a float, hence a wider tolerance than for the value sent to
    // attribution.
    EXPECT_NEAR(world().GetPrefs().GetFloat("Morvel_Revenue_adTotal"), 0.0123, 1e-6);
    // "MV_Rewarded_Reward" has a token, so it went to attribution with the revenue so far.
    const auto events = attribution.Record().Of("event");
    ASSERT_FALSE(events.empty());
    EXPECT_NEAR(events.back().number, 0.0123, 1e-9);
}

}  // namespace
