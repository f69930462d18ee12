// The game's own store: a sheet confirms each purchase and charges nothing; what is owned survives
// a restart.
#include <gtest/gtest.h>

#include "platform/local/local_store.h"
#include "services/services_fixture.h"

namespace {

using platform::LocalStore;
using platform::ProductType;

class LocalStoreTest : public services_testing::ServicesTest {
protected:
    // Builds the store on first use, offers it three products and runs frames so that the answer
    // has arrived before the caller gets the store. A test can therefore read initOk_ and listed_
    // straight after this call.
    LocalStore& Store() {
        if (!store_) {
            store_ = std::make_unique<LocalStore>(world());
            store_->Initialize(
                {{"remove_ads", ProductType::NonConsumable},
                 {"coins_pack_01", ProductType::Consumable},
                 {"tools_pack_03", ProductType::NonConsumable}},
                [this](const platform::StoreResult& result, const std::vector<platform::Product>& listed) {
                    initOk_ = result.ok;
                    listed_ = listed;
                });
            Frames();
        }
        return *store_;
    }
    struct Outcome {
        bool answered = false, ok = false;
        std::string message;
    };
    // Starts a purchase and returns a record that the answer fills in later. The callback holds
    // its own share of the record, so it stays valid even if the test lets go of it first.
    std::shared_ptr<Outcome> Buy(std::string_view id) {
        auto outcome = std::make_shared<Outcome>();
        Store().Buy(id,
                    [outcome](const platform::StoreResult& result, const std::optional<platform::Purchase>&) {
                        *outcome = {true, result.ok, result.message};
                    });
        return outcome;
    }
    // The store is built on the world, so it is released before the world restarts. The last call
    // offers the same products again, which lets Find see them after the restart.
    void RestartStore() {
        store_.reset();
        Restart();
        Store();
    }
    void TearDown() override { store_.reset(); }

    std::unique_ptr<LocalStore> store_;
    bool initOk_ = false;
    std::vector<platform::Product> listed_;
};

TEST_F(LocalStoreTest, ListsTheOfferedProductsWithTheirPrices) {
    Store();
    ASSERT_TRUE(initOk_);
    ASSERT_EQ(listed_.size(), 3u);
    // Products are listed in the order they were offered, so index 0 is remove_ads and index 1 is
    // coins_pack_01.
    EXPECT_EQ(listed_[0].localizedPrice, "$2.99");
    EXPECT_EQ(listed_[0].isoCurrencyCode, "USD");
    EXPECT_EQ(listed_[1].price, 99);
    // The catalogue holds nine products while only three are offered here. Find answers for the
    // offered ones alone.
    EXPECT_EQ(LocalStore::Catalogue().size(), 9u);
    EXPECT_EQ(Store().Find("coins_pack_06"), std::nullopt);
    EXPECT_EQ(Store().Find("coins_pack_02"), std::nullopt);  // sold, but not offered here
}

TEST_F(LocalStoreTest, ABoughtProductIsOwnedAfterARestartAndCanBeRestored) {
    auto bought = Buy("remove_ads");
    ASSERT_NE(Store().OpenSheet(), nullptr);
    EXPECT_NE(Store().OpenSheet()->Notice->GetText().find("No money is charged"), std::string::npos);
    EXPECT_EQ(Store().OpenSheet()->Price->GetText(), "$2.99");
    Store().OpenSheet()->BuyBtn->Click();
    Frames();
    EXPECT_TRUE(bought->answered && bought->ok);
    EXPECT_EQ(bought->message, "completed");

    RestartStore();
    // Find returns an optional, and reading it directly relies on the product being among those
    // offered by Store().
    EXPECT_TRUE(Store().Find("remove_ads")->owned);
    EXPECT_FALSE(Store().Find("tools_pack_03")->owned);
    std::vector<std::string> restored;
    // The callback runs once for each owned product, so tools_pack_03, offered but never bought,
    // must not appear. It writes to a local list, so the frames have to run before that list goes
    // out of scope.
    Store().Restore(
        [&](const platform::StoreResult&, const platform::Product& p) { restored.push_back(p.id); }, {});
    Frames();
    EXPECT_EQ(restored, std::vector<std::string>{"remove_ads"});
}

TEST_F(LocalStoreTest, CancelledSecondAndUnknownPurchasesFail) {
    // The first request keeps the sheet open through the next two. The second is refused because
    // of that open sheet, the third because its product is not offered.
    auto first = Buy("coins_pack_01");
    auto second = Buy("remove_ads");
    auto unknown = Buy("coins_pack_06");
    EXPECT_FALSE(second->answered);  // never inside the request
    Frames();
    EXPECT_TRUE(second->answered && !second->ok);
    EXPECT_TRUE(unknown->answered && !unknown->ok);
    // The two refusals leave the first purchase waiting. It is answered only after its own sheet
    // is cancelled.
    EXPECT_FALSE(first->answered);
    Store().OpenSheet()->CancelBtn->Click();
    Frames();
    EXPECT_TRUE(first->answered && !first->ok);
    EXPECT_EQ(Store().OpenSheet(), nullptr);
    EXPECT_FALSE(Store().Find("coins_pack_01")->owned);
}

TEST_F(LocalStoreTest, AConsumableIsNeverOwned) {
    auto bought = Buy("coins_pack_01");
    Store().OpenSheet()->BuyBtn->Click();
    Frames();
    EXPECT_TRUE(bought->ok);
    // The purchase succeeded, yet nothing marks the product as owned after the restart, so it can
    // be bought again.
    RestartStore();
    EXPECT_FALSE(Store().Find("coins_pack_01")->owned);
}

}  // namespace
