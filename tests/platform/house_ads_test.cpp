// House advertisements: loads fill a moment later, a rewarded card pays after its countdown, an
// interstitial can be closed after its own, and the banner strip shows and hides.
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/node.h"
#include "platform/local/house_ads.h"
#include "services/services_fixture.h"

namespace {

using platform::AdKind;
using platform::HouseAdCard;
using platform::HouseAds;

// Writes down every notification, in order.
class Notes final : public platform::AdListener {
public:
    void OnSdkInitialized() override { seen.push_back("ready"); }
    void OnAdLoaded(AdKind, const platform::AdInfo&) override { seen.push_back("loaded"); }
    void OnAdLoadFailed(AdKind, const std::string&, const platform::AdError&) override {
        seen.push_back("load failed");
    }
    void OnAdDisplayed(AdKind, const platform::AdInfo&) override { seen.push_back("displayed"); }
    void OnAdDisplayFailed(AdKind, const platform::AdInfo&, const platform::AdError& e) override {
        // The error code goes into the note so that a test can tell one refusal from another, such
        // as kNotReady from kAlreadyShowing.
        seen.push_back("display failed " + std::to_string(e.code));
    }
    void OnAdClicked(AdKind, const platform::AdInfo&) override { seen.push_back("clicked"); }
    void OnAdHidden(AdKind, const platform::AdInfo&) override { seen.push_back("hidden"); }
    void OnAdRewarded(const platform::AdInfo&, const std::string&, int) override {
        seen.push_back("rewarded");
    }
    void OnAdRevenuePaid(AdKind, const platform::AdInfo& info) override {
        // The cast drops the fraction, so a revenue of 0.9 would also be noted as "revenue 0".
        seen.push_back("revenue " + std::to_string(int(info.revenue)));
    }
    std::vector<std::string> seen;
};

class HouseAdsTest : public services_testing::ServicesTest {
protected:
    // The first call builds the service and attaches the recorder before any request can be made,
    // so no answer to a request goes unrecorded. Later calls return the same object.
    HouseAds& Ads() {
        if (!ads_) {
            ads_ = std::make_unique<HouseAds>(world());
            ads_->SetListener(&notes_);
        }
        return *ads_;
    }
    // Takes one kind of advertisement from load to open card. The extra frame carries the clock
    // past kLoadSeconds, because a load is not ready before then. A failed ASSERT here leaves only
    // this helper, and the calling test goes on.
    void LoadAndShow(AdKind kind) {
        Ads().Load(kind, "unit");
        Run(HouseAds::kLoadSeconds + kFrame);
        ASSERT_TRUE(Ads().IsReady(kind, "unit"));
        Ads().Show(kind, "unit", "Test");
        Frames();
        ASSERT_NE(Ads().ShowingCard(), nullptr);
    }
    void TearDown() override { ads_.reset(); }

    // Declared before ads_, which keeps a pointer to it. Members are destroyed in reverse order,
    // so the listener outlives the service.
    Notes notes_;
    std::unique_ptr<HouseAds> ads_;
};

TEST_F(HouseAdsTest, ARewardedCardPaysAfterItsCountdownAndThenCloses) {
    LoadAndShow(AdKind::Rewarded);
    EXPECT_EQ(notes_.seen, (std::vector<std::string>{"loaded", "displayed", "revenue 0"}));
    HouseAdCard& card = *Ads().ShowingCard();
    EXPECT_EQ(card.Countdown->GetText(), "Reward in 5 s");
    // Stops half a second short of the reward, and the next run of one second crosses it. Together
    // they pin the payment to the end of the countdown.
    Run(HouseAdCard::kRewardSeconds - 0.5);
    EXPECT_EQ(notes_.seen.back(), "revenue 0");
    Run(1);
    EXPECT_EQ(notes_.seen.back(), "rewarded");
    // A click on the body is noted but leaves the card open, which is why the close button can
    // still be pressed after it.
    card.Body->Click();
    card.CloseBtn->Click();
    Frames();
    EXPECT_EQ(notes_.seen, (std::vector<std::string>{"loaded", "displayed", "revenue 0", "rewarded",
                                                     "clicked", "hidden"}));
    EXPECT_EQ(Ads().ShowingCard(), nullptr);
    // Showing uses up the loaded advertisement, so the same unit needs another Load before its
    // next Show.
    EXPECT_FALSE(Ads().IsReady(AdKind::Rewarded, "unit"));
}

TEST_F(HouseAdsTest, ClosingARewardedCardEarlyEarnsNothing) {
    LoadAndShow(AdKind::Rewarded);
    Run(2);
    Ads().ShowingCard()->CloseBtn->Click();
    // With the 2 seconds before the click this makes 7, well past the countdown of 5, so a reward
    // still pending after the close would have been noted by now.
    Run(5);
    EXPECT_EQ(notes_.seen.back(), "hidden");
    EXPECT_EQ(std::count(notes_.seen.begin(), notes_.seen.end(), "rewarded"), 0);
}

TEST_F(HouseAdsTest, AnInterstitialCanBeClosedOnlyAfterItsCountdown) {
    LoadAndShow(AdKind::Interstitial);
    HouseAdCard& card = *Ads().ShowingCard();
    EXPECT_FALSE(card.CloseBtn->GetNode().ActiveSelf());
    // Calls Close directly, since the button is still hidden. The card has to ignore the call by
    // itself while its countdown runs, and the check a second later shows it still open.
    card.Close();
    Run(1);
    EXPECT_NE(Ads().ShowingCard(), nullptr);
    Run(HouseAdCard::kInterstitialCloseSeconds);
    ASSERT_TRUE(card.CloseBtn->GetNode().ActiveSelf());
    card.CloseBtn->Click();
    Frames();
    EXPECT_EQ(notes_.seen.back(), "hidden");
}

TEST_F(HouseAdsTest, ShowingWhatIsNotLoadedOrOverAnotherCardFailsOnALaterFrame) {
    Ads().Show(AdKind::Rewarded, "unit", "Test");
    // Show does not report the refusal from inside the call. The listener hears of it only when
    // frames run.
    EXPECT_TRUE(notes_.seen.empty());
    Frames();
    EXPECT_EQ(notes_.seen.back(), "display failed " + std::to_string(HouseAds::kNotReady));
    LoadAndShow(AdKind::Rewarded);
    // A second advertisement may load while a card is open. Loading it first means that the
    // refusal below comes from the open card and not from a missing load.
    Ads().Load(AdKind::Interstitial, "other");
    Run(1);
    Ads().Show(AdKind::Interstitial, "other", "Test");
    Frames();
    EXPECT_EQ(notes_.seen.back(), "display failed " + std::to_string(HouseAds::kAlreadyShowing));
    // A rectangle is refused at the load itself, unlike the kinds above, which fail only when
    // shown.
    Ads().Load(AdKind::Rectangle, "rect");
    Frames();
    EXPECT_EQ(notes_.seen.back(), "load failed");
}

TEST_F(HouseAdsTest, TheBannerIsMadeHiddenAndShownOnRequest) {
    // Creating the view also loads it, but it stays hidden until ShowView asks for it.
    Ads().CreateView(AdKind::Banner, "banner", {});
    Frames();
    ASSERT_NE(Ads().Banner(), nullptr);
    EXPECT_FALSE(Ads().BannerVisible());
    Ads().ShowView(AdKind::Banner, "banner");
    Ads().SetAutoRefresh(AdKind::Banner, "banner", true);
    EXPECT_TRUE(Ads().BannerVisible());
    const int first = Ads().Banner()->MessageIndex();
    // One second beyond the refresh interval lets the message change. The comparison with the
    // first index needs at least two messages in the rotation.
    Run(platform::HouseBanner::kRefreshSeconds + 1);
    EXPECT_NE(Ads().Banner()->MessageIndex(), first);
    Ads().Banner()->Strip->Click();
    Ads().HideView(AdKind::Banner, "banner");
    EXPECT_FALSE(Ads().BannerVisible());
    // The list is compared whole: showing and hiding the strip adds no "displayed" or "hidden",
    // and the refreshed message adds no second "revenue 0".
    EXPECT_EQ(notes_.seen, (std::vector<std::string>{"loaded", "revenue 0", "clicked"}));
}

}  // namespace
