// The shop by taps: today's free gems pay once and come back at midnight, the free bundle pays again
// for each watched advertisement, and every offer bought in the store pays what it holds, is stored
// at once, and an offer owned once is bought once.
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/save/TQ_SaveInfo.h"
#include "services/ad/Morvel.h"
#include "services/profile/PlayMan.h"
#include "ui/daily/daily_fixture.h"
#include "ui/hud/TQ_LevelUI.h"
#include "ui/shop/TQ_ShopUI.h"

namespace daily_test {
namespace {

class ShopTest : public DailyTest {
protected:
    void SetUp() override {
        DailyTest::SetUp();
        OpenShop();
    }
    void OpenShop() {
        ASSERT_TRUE(game.Tap("ShopBtn"));
        game.Run(0.6);
    }
    // A control that cannot be used is grey.
    bool LooksGrey(std::string_view button) {
        const engine::Node* node = game.Find(button);
        const auto* image = node ? node->Get<engine::Image>() : nullptr;
        return image && image->sprite && image->sprite->name == "Btn_Grey";
    }
    bool Owned(int hero) { return Save().HeroInfos.at(static_cast<std::size_t>(hero)).IsHave; }
    // Scrolls the offers until the button is in view, taps it and answers the store's sheet; the
    // toast that answers the purchase is read before it goes.
    bool Buy(std::string_view offer, bool confirm = true) {
        const std::string path = std::string(offer) + "/BuyBtn";
        for (int drag = 0; drag < 8 && !game.IsTappable(path); ++drag) {
            game.Drag("TQ_ShopUI/Popup/List", {0, 300}, 0.3);
            game.Run(0.5);
        }
        if (!game.Tap(path)) return false;
        game.Run(0.3);
        const bool answered = game.Tap(confirm ? "StoreSheet/Panel/BuyBtn" : "StoreSheet/Panel/CancelBtn");
        game.Run(0.2);
        toast = game.VisibleTexts();
        game.Run(kFlight);
        return answered;
    }
    bool Toasted(std::string_view text) const {
        return std::find(toast.begin(), toast.end(), text) != toast.end();
    }
    // A stop right after a purchase: nothing waits for the autosave.
    void StopNow() {
        game.Restart();
        screen_test::Boot(game);
    }

    std::vector<std::string> toast;
};

TEST_F(ShopTest, TodaysFreeGemsPayOnceAndComeBackAtMidnight) {
    EXPECT_TRUE(Shown("RedShop"));
    const std::string before = Gems();
    const engine::Vec2 at = ScreenCentre(*game.Find("Free/BuyBtn"));
    for (int tap = 0; tap < 3; ++tap) {
        game.World().GetInput().Down(0, at);
        game.World().GetInput().Up(0, at);
    }
    game.Step(1.0 / 30);
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, "100"));
    EXPECT_FALSE(Shown("Free/BuyBtn"));
    EXPECT_FALSE(Shown("RedShop"));
    StopNow();
    EXPECT_EQ(Gems(), GemsPlus(before, "100")) << "the claim is stored at once";
    EXPECT_FALSE(Save().IsFreeGem);

    game.JumpClock(engine::TimeSpan::FromDays(1));
    game.Run(1.2);
    EXPECT_TRUE(Shown("RedShop"));
    ASSERT_TRUE(game.Tap("ShopBtn"));
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("Free/BuyBtn"));
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, "200"));
}

TEST_F(ShopTest, OnceTheFreeGemsAreTakenTheFreeBundlePaysForEachWatchedAdvertisement) {
    EXPECT_FALSE(game.IsTappable("Free/AdBtn")) << "today's free gems come first";
    ASSERT_TRUE(game.Tap("Free/BuyBtn"));
    game.Run(kFlight);
    const std::string before = Gems();
    for (int ad = 0; ad < 2; ++ad) {
        ASSERT_TRUE(game.Tap("Free/AdBtn"));
        ASSERT_TRUE(WatchAd());
    }
    ASSERT_TRUE(game.Tap("Free/AdBtn"));
    ASSERT_TRUE(SkipAd());
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, "200"));
}

TEST_F(ShopTest, AGemPackPaysItsGemsAndIsStoredAtOnce) {
    const std::string before = Gems();
    EXPECT_NE(game.Find("coins_pack_03/BuyBtn/Money")->Get<engine::Text>()->text, "") << "the store's price";
    ASSERT_TRUE(Buy("coins_pack_03", false));
    EXPECT_EQ(Gems(), before) << "a cancelled purchase pays nothing";
    EXPECT_TRUE(Toasted("Payment failed. Please try again later."));
    ASSERT_TRUE(Buy("coins_pack_03"));
    EXPECT_EQ(Gems(), GemsPlus(before, "1980"));
    StopNow();
    EXPECT_EQ(Gems(), GemsPlus(before, "1980"));
}

TEST_F(ShopTest, ToolBundlesPayTheirContentsAndTheGrandOneRemovesAdvertisements) {
    const TQ_SaveInfo start = Save();
    ASSERT_TRUE(Buy("tools_pack_01"));
    EXPECT_EQ(Save().HoeCount, start.HoeCount + 50);
    EXPECT_EQ(Save().DrillCount, start.DrillCount + 5);
    EXPECT_EQ(Save().BombCount, start.BombCount + 3);
    EXPECT_FALSE(Owned(2));
    ASSERT_TRUE(Buy("tools_pack_02"));
    EXPECT_TRUE(Owned(2));
    EXPECT_EQ(Gems(), GemsPlus(start.Gem, "1500"));

    EXPECT_FALSE(Owned(3));
    ASSERT_TRUE(Buy("tools_pack_03"));
    EXPECT_TRUE(Owned(3));
    EXPECT_TRUE(Ruvo::PlayMan::Instance().IsRemoveAd());
    EXPECT_FALSE(game.Find("tools_pack_03/BuyBtn")->Get<engine::Button>()->IsInteractable()) << "owned once";
    EXPECT_TRUE(LooksGrey("tools_pack_03/BuyBtn")) << "and looks it";
    EXPECT_FALSE(PageOf<TQ_ShopUI>().RemoveBtn->IsInteractable()) << "nothing left to remove";
    EXPECT_TRUE(LooksGrey("remove_ads/BuyBtn"));
    StopNow();
    OpenShop();
    EXPECT_FALSE(PageOf<TQ_ShopUI>().RemoveBtn->IsInteractable()) << "not at the next start either";
    EXPECT_TRUE(LooksGrey("remove_ads/BuyBtn"));
    EXPECT_TRUE(LooksGrey("tools_pack_03/BuyBtn"));
    ASSERT_TRUE(game.Tap("TQ_ShopUI/Popup/CloseBtn"));
    game.Run(0.6);
    EXPECT_TRUE(Ruvo::PlayMan::Instance().IsRemoveAd());
    EXPECT_EQ(Save().HoeCount, start.HoeCount + 350);
    EXPECT_TRUE(Owned(2) && Owned(3)) << "the heroes are stored with the purchase";
    EXPECT_TRUE(UseHero(2)) << "a bought hero can be equipped";
    EXPECT_TRUE(UseHero(3));
}

// The gem packs, each bought by taps: its own gems, stored at once, and bought again as often as wished.
TEST_F(ShopTest, EveryGemPackPaysItsOwnGems) {
    const std::pair<const char*, const char*> packs[] = {{"coins_pack_01", "300"},
                                                         {"coins_pack_02", "680"},
                                                         {"coins_pack_03", "1980"},
                                                         {"coins_pack_04", "4280"},
                                                         {"coins_pack_05", "8880"}};
    std::string due = Gems();
    for (const auto& [pack, gems] : packs) {
        ASSERT_TRUE(Buy(pack)) << pack;
        due = GemsPlus(due, gems);
        EXPECT_EQ(Gems(), due) << pack;
        EXPECT_TRUE(Toasted("Purchase complete!")) << pack;
    }
    ASSERT_TRUE(Buy("coins_pack_01")) << "a gem pack is never owned";
    due = GemsPlus(due, "300");
    StopNow();
    EXPECT_EQ(Gems(), due);
}

// A game killed in the very frame a purchase completes still has what was paid for: the gems on their
// way, the tools, the hero, the removal of advertisements; and so has today's free claim.
TEST_F(ShopTest, WhatWasPaidForSurvivesAKillRightAfterThePurchase) {
    const TQ_SaveInfo start = Save();
    const auto buyAndKill = [&](const std::string& offer) {
        for (int drag = 0; drag < 8 && !game.IsTappable(offer + "/BuyBtn"); ++drag) {
            game.Drag("TQ_ShopUI/Popup/List", {0, 300}, 0.3);
            game.Run(0.5);
        }
        ASSERT_TRUE(game.Tap(offer + "/BuyBtn")) << offer;
        game.Run(0.3);
        ASSERT_TRUE(game.Tap("StoreSheet/Panel/BuyBtn")) << offer;
        StopNow();
        OpenShop();
    };
    buyAndKill("coins_pack_02");
    EXPECT_EQ(Gems(), GemsPlus(start.Gem, "680")) << "the gems still flying are kept";
    buyAndKill("tools_pack_02");
    EXPECT_EQ(Gems(), GemsPlus(start.Gem, "1680"));
    EXPECT_EQ(Save().HoeCount, start.HoeCount + 100);
    EXPECT_EQ(Save().DrillCount, start.DrillCount + 10);
    EXPECT_TRUE(Owned(2));
    buyAndKill("remove_ads");
    EXPECT_TRUE(Ruvo::PlayMan::Instance().IsRemoveAd());

    ASSERT_TRUE(game.Tap("Free/BuyBtn"));
    StopNow();
    EXPECT_EQ(Gems(), GemsPlus(start.Gem, "1780"));
    EXPECT_FALSE(Save().IsFreeGem) << "and today's free gems are not paid twice";
}

// Quick taps on a buy button open one purchase: the store refuses the others, and the one bought pays
// once.
TEST_F(ShopTest, QuickTapsOnABuyButtonPayForOnePurchase) {
    const std::string before = Gems();
    const engine::Vec2 at = ScreenCentre(*game.Find("coins_pack_01/BuyBtn"));
    for (int tap = 0; tap < 3; ++tap) {
        game.World().GetInput().Down(0, at);
        game.World().GetInput().Up(0, at);
    }
    game.Step(1.0 / 30);
    game.Run(0.3);
    ASSERT_TRUE(game.Tap("StoreSheet/Panel/BuyBtn"));
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, "300"));
    EXPECT_FALSE(Shown("StoreSheet")) << "no second sheet waits";
}

TEST_F(ShopTest, TheRemovalOfAdvertisementsAloneIsBoughtOnce) {
    ASSERT_TRUE(Buy("remove_ads"));
    EXPECT_TRUE(Ruvo::PlayMan::Instance().IsRemoveAd());
    EXPECT_FALSE(PageOf<TQ_ShopUI>().RemoveBtn->IsInteractable());
    EXPECT_TRUE(LooksGrey("remove_ads/BuyBtn"));
    EXPECT_TRUE(Toasted("Purchase complete!"));
}

// Either offer that removes advertisements takes the banner away at once, and from the next start on
// no interstitial follows a win, even at the levels that bring one.
class AdvertisementsGoTest : public ShopTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(AdvertisementsGoTest, NoBannerAndNoInterstitialAfterTheRemovalIsBought) {
    constexpr int kTenthLevel = 9;  // shown as 10: its wins bring interstitials
    constexpr double kFightLimit = 60;
    constexpr std::size_t kAttack = 0;
    EXPECT_TRUE(Shown("HouseBanner")) << "the banner shows before the purchase";
    ASSERT_TRUE(Buy(GetParam()));
    EXPECT_FALSE(Shown("HouseBanner"));

    Save().Level = kTenthLevel;
    Save().Wave = TQ_LevelUI::kBossWave;
    Save().UpgradeInfos[kAttack].Value = "1000000000000000000000000000000";
    TQ_Mgr::Instance().Save();
    StopNow();
    game.Run(1);
    EXPECT_FALSE(Shown("HouseBanner")) << "the owned removal holds at the next start";
    Ruvo::Ad::Morvel::Instance().ad->setAdLastTime(0);  // the gap after the service's start is over
    ASSERT_TRUE(game.RunUntil([&] { return Save().Level == kTenthLevel + 1; }, kFightLimit));
    game.Run(2);
    EXPECT_FALSE(Shown("HouseAdCard")) << "no interstitial after the win";
}

INSTANTIATE_TEST_SUITE_P(EitherOffer, AdvertisementsGoTest, ::testing::Values("remove_ads", "tools_pack_03"));

}  // namespace
}  // namespace daily_test
