#pragma once
// The store channel over the platform store. One purchase at a time: a second one asked for before
// the first ends fails at once, so every completed purchase reaches its own callback. An id outside
// the store's product list is never owned, has no price and fails to buy.
#include <optional>
#include <string>
#include <vector>

#include "platform/store/store.h"
#include "services/iap/CIAPBase.h"

namespace Ruvo::IAP {

// The store's product list, in its order.
enum class ShopProductNames {
    remove_ads,
    tools_pack_01,
    tools_pack_02,
    tools_pack_03,
    coins_pack_01,
    coins_pack_02,
    coins_pack_03,
    coins_pack_04,
    coins_pack_05
};
std::optional<ShopProductNames> ProductByName(std::string_view id);
std::string_view NameOf(ShopProductNames product);

struct MyStoreProducts {
    ShopProductNames name;
    bool bought = false;
};

class CStoreIAP final : public CIAPBase {
public:
    CStoreIAP();
    void Init() override;
    void UpdateInit() override {}
    bool IsInitialized() override;
    bool IsActive(std::string_view productName) override;
    std::string GetLocalizedPriceString(std::string_view productName) override;
    int GetPrice(std::string_view productName) override;
    std::string GetIsoCurrencyCode(std::string_view productName) override;
    void BuyProduct(std::string_view productName, BuyCallback callBack, int quantity) override;
    void RestorePurchases(InitCallback callBack) override;

    bool PurchaseInProgress() const { return buying_; }

    std::vector<MyStoreProducts> consumableProducts, nonCOnsumableProducts, subscriptions;
    bool initializationInProgress = false;

    // The product list the store is initialised with.
    static std::vector<platform::ProductDefinition> ProductList();

private:
    void InitializeResult(const platform::StoreResult& result,
                          const std::vector<platform::Product>& products);
    void ProductBoughtCallback(const platform::StoreResult& result,
                               const std::optional<platform::Purchase>& purchase);
    std::optional<platform::Product> Listed(std::string_view productName) const;

    bool buying_ = false;
};

}  // namespace Ruvo::IAP
