// The services layer as the shipped game runs it, on the local providers alone: a rewarded house
// advertisement watched to its end pays, the banner follows its view component, and buying the
// removal of advertisements in the local store takes the banner and interstitials away.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/template/template_library.h"
#include "platform/local/house_ads.h"
#include "platform/local/local_store.h"
#include "services/ad/AdMediation.h"
#include "services/ad/AdViews.h"
#include "services/ad/Morvel.h"
#include "services/iap/MVIAPManager.h"
#include "services/profile/PlayMan.h"
#include "services/services_fixture.h"

namespace {

class OfflinePlayTest : public services_testing::ServicesTest {
protected:
    void SetUp() override {
        ASSERT_TRUE(world().Single<engine::TemplateLibrary>().Instantiate("Prefabs/Services/Services.xml"));
        Run(1);  // the house SDK becomes ready and both kinds fill
    }
    platform::HouseAds& House() { return static_cast<platform::HouseAds&>(providers().Ads()); }
    Ruvo::Ad::AdBase& Ad() { return *Ruvo::Ad::Morvel::Instance().ad; }
};

TEST_F(OfflinePlayTest, AHouseAdvertisementWatchedToItsEndPays) {
    std::vector<std::string> ends;
    Ad().ShowRewardAd(
        "TQ_SummonUI", "SummonPet", [&] { ends.push_back("success"); }, [&] { ends.push_back("error"); },
        [&] { ends.push_back("skip"); });
    Frames();
    ASSERT_NE(House().ShowingCard(), nullptr);
    Run(platform::HouseAdCard::kRewardSeconds + 0.2);
    House().ShowingCard()->CloseBtn->Click();
    Frames(2);
    EXPECT_EQ(ends, std::vector<std::string>{"success"});
    EXPECT_EQ(world().GetConsole().ErrorCount(), 0u);
    // The next one is loaded again a moment later.
    Run(1);
    EXPECT_TRUE(House().IsReady(platform::AdKind::Rewarded,
                                static_cast<Ruvo::Ad::AdMediation&>(Ad()).rewardedAdsAdUnitId));
}

TEST_F(OfflinePlayTest, TheBannerFollowsItsViewAndGoesWithTheRemovalOfAdvertisements) {
    engine::Node& page = world().CreateNode("MainPage");
    page.Add<Ruvo::Ad::CAdBannerView>();
    Frames();
    EXPECT_TRUE(House().BannerVisible());
    page.SetActive(false);
    EXPECT_FALSE(House().BannerVisible());
    page.SetActive(true);

    bool bought = false;
    Ruvo::IAP::MVIAPManager::Instance().BuyProduct("remove_ads", [&](bool ok, const std::string&) {
        bought = ok;
        // What the shop does with a completed purchase of the removal.
        Ruvo::PlayMan::Instance().SetRemoveAd();
        Ad().HidBanner("RemoveAd", "RemoveAd");
    });
    auto& store = static_cast<platform::LocalStore&>(providers().GetStore());
    ASSERT_NE(store.OpenSheet(), nullptr);
    store.OpenSheet()->BuyBtn->Click();
    Frames();
    EXPECT_TRUE(bought);
    EXPECT_FALSE(House().BannerVisible());
    page.SetActive(false);
    page.SetActive(true);
    EXPECT_FALSE(House().BannerVisible());

    // A restart finds the removal owned and starts without a banner.
    Restart();
    ASSERT_TRUE(world().Single<engine::TemplateLibrary>().Instantiate("Prefabs/Services/Services.xml"));
    Run(1);
    EXPECT_TRUE(Ruvo::PlayMan::Instance().IsRemoveAd());
    world().CreateNode("MainPage").Add<Ruvo::Ad::CAdBannerView>();
    Frames();
    EXPECT_FALSE(House().BannerVisible());
    std::vector<std::string> ends;
    Ad().ShowAd("GamePlay", "BossWin", [&] { ends.push_back("close"); });
    EXPECT_EQ(ends, std::vector<std::string>{"close"});
    EXPECT_EQ(House().ShowingCard(), nullptr);
}

}  // namespace
