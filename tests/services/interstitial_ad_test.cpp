// Interstitials: paced by the stored clock, refused for players without advertisements, and every
// request ends in its close callback exactly once.
#include <gtest/gtest.h>

#include "services/ad_fixture.h"
#include "services/profile/PlayMan.h"

namespace {

using platform::AdKind;

class InterstitialAdTest : public services_testing::AdServiceTest {
protected:
    // The close may arrive before this returns, when the request is refused, or frames later,
    // after a real display. Callers therefore keep the returned object and read what it saw when
    // they need it.
    Ends ShowBossWin() {
        Ends ends;
        Service().ShowAd("GamePlay", "BossWin", ends.Mark("close"));
        return ends;
    }
};

TEST_F(InterstitialAdTest, TheClockIsDueWhenMissingOrUnreadableAndExactlyAtItsTime) {
    Ruvo::Ad::AdBase& ad = *Ruvo::Ad::Morvel::Instance().ad;
    EXPECT_TRUE(ad.checkAdTimeOut());
    // Asking whether the clock is due must not write it: the key is still missing after the check.
    EXPECT_FALSE(world().GetPrefs().HasKey("Morvel_Ad_last_time"));
    ad.setAdLastTime(180);
    EXPECT_FALSE(ad.checkAdTimeOut());
    Run(179.9);
    EXPECT_FALSE(ad.checkAdTimeOut());
    // Setting the clock to the parsed stored text tests the boundary itself, where due means equal
    // or later.
    clock_.Set(*engine::DateTime::Parse(ad.getAdLastTime()));
    EXPECT_TRUE(ad.checkAdTimeOut());
    ad.setAdLastTime(-5);  // always overwrites, even with an earlier time
    EXPECT_TRUE(ad.checkAdTimeOut());
    world().GetPrefs().SetString("Morvel_Ad_last_time", "not a time");
    EXPECT_TRUE(ad.checkAdTimeOut());
}

TEST_F(InterstitialAdTest, WaitsThreeGapsFromReadinessAndAfterEachOne) {
    StartAds();
    // Readiness starts the wait, so a request straight afterwards is turned away, yet its close
    // callback has already run with no frame in between.
    EXPECT_EQ(ShowBossWin().seen, std::vector<std::string>{"close"});
    EXPECT_EQ(CountOf("MV_Interstitial_CD"), 1);
    EXPECT_FALSE(ads_->showing);
    Run(3 * 60);
    Ends shown = ShowBossWin();
    EXPECT_TRUE(shown.seen.empty());
    ASSERT_EQ(ads_->showing, AdKind::Interstitial);
    Frames(2);
    ads_->Close();
    Frames(2);
    EXPECT_EQ(shown.seen, std::vector<std::string>{"close"});
    EXPECT_EQ(CountOf("MV_Interstitial_Close"), 1);
    // One second short of the 180 s, measured afresh from the first interstitial's close, so this
    // request is refused and counted too.
    Run(3 * 60 - 1);
    EXPECT_EQ(ShowBossWin().seen, std::vector<std::string>{"close"});
    EXPECT_EQ(CountOf("MV_Interstitial_CD"), 2);
}

TEST_F(InterstitialAdTest, ARewardedCloseSetsTheClockToItsOwnGap) {
    StartAds();
    Run(3 * 60);
    Ends interstitial = ShowBossWin();
    ads_->Close();
    Frames(2);
    // The interstitial stored its close plus 180 s. A rewarded close about 10 s later stores its
    // own time plus 60 s, so the next one falls due near 70 s.
    Run(10);
    Ends rewarded;
    Reward(rewarded);
    ads_->Close();
    Frames(2);
    // 60 s from now is earlier than the three gaps the interstitial set: the later call wins.
    Run(60);
    EXPECT_TRUE(Service().checkAdTimeOut());
}

TEST_F(InterstitialAdTest, RemovedAdvertisementsCloseAtOnceWithoutEventsButKeepRewarded) {
    StartAds();
    // The gap is waited out first, so the refusal below can come only from the removal and not
    // from the clock.
    Run(3 * 60);
    Ruvo::PlayMan::Instance().SetRemoveAd();
    EXPECT_EQ(ShowBossWin().seen, std::vector<std::string>{"close"});
    EXPECT_EQ(CountOf("MV_Interstitial_WillShow"), 0);
    EXPECT_EQ(Service().IN_POST, "");
    Ends rewarded;
    Reward(rewarded);
    EXPECT_EQ(ads_->showing, AdKind::Rewarded);
}

TEST_F(InterstitialAdTest, NothingReadyOrAFailedDisplayStillCloses) {
    StartAds();
    Run(3 * 60);
    ads_->ready.erase(AdKind::Interstitial);
    EXPECT_EQ(ShowBossWin().seen, std::vector<std::string>{"close"});
    EXPECT_EQ(CountOf("MV_Interstitial_NoAd"), 1);
    // With the kind ready again, the next request fails at the display and not for want of an
    // advertisement. It gets past the clock at once, which shows that finding nothing ready did
    // not restart the wait.
    ads_->ready.insert(AdKind::Interstitial);
    ads_->failDisplay = true;
    Ends failed = ShowBossWin();
    Frames(2);
    EXPECT_EQ(failed.seen, std::vector<std::string>{"close"});
    EXPECT_EQ(CountOf("MV_Interstitial_Show_Error"), 1);
}

TEST_F(InterstitialAdTest, TheBannerIsMadeAtReadinessAndShownOnlyWithAdvertisements) {
    StartAds();
    EXPECT_TRUE(ads_->views.contains(AdKind::Banner));
    Service().ShowBanner("", "");
    EXPECT_TRUE(ads_->shownViews.contains(AdKind::Banner));
    // The banner is hidden before the removal is set, so the final check sees only whether the
    // later ShowBanner was refused.
    Service().HidBanner("RemoveAd", "RemoveAd");
    Ruvo::PlayMan::Instance().SetRemoveAd();
    Service().ShowBanner("", "");
    EXPECT_FALSE(ads_->shownViews.contains(AdKind::Banner));
}

}  // namespace
