// The purchase facade over a scripted store: one purchase at a time, each reaching its own callback,
// and prices and currency as the store gives them.
#include <gtest/gtest.h>

#include "platform/local/local_records.h"
#include "services/iap/CStoreIAP.h"
#include "services/iap/MVIAPManager.h"
#include "services/scripted_providers.h"
#include "services/services_fixture.h"

namespace {

using Ruvo::IAP::MVIAPManager;

class PurchaseTest : public services_testing::ServicesTest {
protected:
    // Ownership passes to the providers, and store_ only observes the store for as long as they
    // keep it. The facade is not initialised here, so a test can subscribe or change the script
    // first.
    void SetUp() override {
        auto scripted = std::make_unique<services_testing::ScriptedStore>(world());
        store_ = scripted.get();
        providers().Set(std::move(scripted));
    }
    // Init only asks the store, whose answer needs a frame to arrive.
    void Initialise() {
        MVIAPManager::Instance().Init();
        Frames();
    }
    services_testing::ScriptedStore* store_ = nullptr;
};

TEST_F(PurchaseTest, InitialisationReachesEverySubscriberInOrder) {
    std::vector<std::string> order;
    auto& facade = MVIAPManager::Instance();
    facade.OnInitEvent.Subscribe([&](bool ok) { order.push_back(ok ? "first" : "first failed"); });
    const auto second =
        facade.OnInitEvent.Subscribe([&](bool ok) { order.push_back(ok ? "second" : "second failed"); });
    EXPECT_FALSE(facade.IsInitialized());
    Initialise();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second"}));
    facade.OnInitEvent.Unsubscribe(second);
    store_->owned = {"remove_ads"};
    // Restoring an owned product raises the initialisation event again, so a subscriber must cope
    // with being called more than once. Only "first" is added, as the second has unsubscribed.
    facade.RestorePurchases({});
    Frames();
    EXPECT_EQ(order, (std::vector<std::string>{"first", "second", "first"}));
}

TEST_F(PurchaseTest, PricesAndCurrencyComeFromTheStoreAndUnlistedIdsHaveNone) {
    Initialise();
    auto& facade = MVIAPManager::Instance();
    EXPECT_EQ(facade.GetLocalizedPriceString("coins_pack_01"), "€1,99");
    EXPECT_EQ(facade.GetIsoCurrencyCode("coins_pack_01"), "EUR");
    // The number counts hundredths of the currency, so "€1,99" comes back as 199.
    EXPECT_EQ(facade.GetPrice("coins_pack_01"), 199);
    // The scripted store finds a product for whatever id it is asked about once it has started, so
    // these refusals must come from the facade's own list.
    for (const char* unlisted : {"coins_pack_06", "remove_ads_pack", ""}) {
        EXPECT_FALSE(facade.IsActive(unlisted));
        EXPECT_EQ(facade.GetLocalizedPriceString(unlisted), "");
        EXPECT_EQ(facade.GetPrice(unlisted), 0);
    }
    // An empty optional tells a callback that never ran from one that ran with false. Here it must
    // already hold false when BuyProduct returns.
    std::optional<bool> bought;
    facade.BuyProduct("coins_pack_06", [&](bool ok, const std::string&) { bought = ok; });
    EXPECT_EQ(bought, false);
    EXPECT_EQ(store_->buys, 0);
}

TEST_F(PurchaseTest, ASecondPurchaseFailsAtOnceAndTheFirstReachesItsOwnCallback) {
    Initialise();
    auto& facade = MVIAPManager::Instance();
    std::vector<std::string> first, second;
    facade.BuyProduct("coins_pack_01",
                      [&](bool ok, const std::string& m) { first.push_back((ok ? "ok " : "no ") + m); });
    // The scripted store keeps the first purchase open until Answer, so this one arrives while
    // that is pending. It must be refused before reaching the store, which is why buys stays at 1.
    facade.BuyProduct("remove_ads",
                      [&](bool ok, const std::string&) { second.push_back(ok ? "ok" : "refused"); });
    EXPECT_EQ(second, std::vector<std::string>{"refused"});
    EXPECT_EQ(store_->buys, 1);
    store_->Answer(true);
    Frames();
    EXPECT_EQ(first, std::vector<std::string>{"ok completed"});
    auto& gameAnalytics = static_cast<platform::LocalGameAnalytics&>(providers().GetGameAnalytics());
    ASSERT_EQ(gameAnalytics.Record().Of("business").size(), 1u);
    // The business event carries the store's id for the product and not the id the game buys it
    // by.
    EXPECT_EQ(gameAnalytics.Record().Of("business")[0].name, "store.coins_pack_01");

    // The completed purchase has freed the facade, so a new one is accepted, and the store's
    // failure message reaches its callback unchanged.
    facade.BuyProduct("remove_ads",
                      [&](bool ok, const std::string& m) { second.push_back((ok ? "ok " : "no ") + m); });
    store_->Answer(false, "cancelled by the player");
    Frames();
    EXPECT_EQ(second, (std::vector<std::string>{"refused", "no cancelled by the player"}));
}

TEST_F(PurchaseTest, AStoreThatFailsToStartStaysUninitialised) {
    // This must be set before the frames in Initialise run, because the store reads it when it
    // answers. Subscribers are still told of a failed start, with false.
    store_->initOk = false;
    std::optional<bool> flag;
    MVIAPManager::Instance().OnInitEvent.Subscribe([&](bool ok) { flag = ok; });
    Initialise();
    EXPECT_EQ(flag, false);
    EXPECT_FALSE(MVIAPManager::Instance().IsInitialized());
}

}  // namespace
