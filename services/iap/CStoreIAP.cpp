/*
 * Sells a fixed list of products through the platform store and turns the store's answers into the
 * channel's callbacks and events. Init hands over the list, and InitializeResult sorts the
 * returned products by type before it raises OnInitEvent. Price and ownership queries go through
 * Listed, which drops ids outside the list before the store is asked. BuyProduct parks the
 * caller's callback and sets buying_, and ProductBoughtCallback clears both when the store
 * answers. The callbacks given to the store for these steps capture this, so the channel has to
 * outlive them.
 */
#include "services/iap/CStoreIAP.h"

#include <fmt/format.h>
#include <boost/describe.hpp>

#include <array>

#include "engine/core/console.h"
#include "platform/analytics/game_analytics.h"
#include "platform/providers.h"
#include "services/BuildSettings.h"
#include "services/utils/Log.h"

namespace Ruvo::IAP {
namespace {

using platform::ProductType;

// The order has to match both the enum and kNames: ProductByName pairs the two arrays by index,
// and NameOf uses the enum value as an index into kNames.
constexpr std::array kProducts{
    ShopProductNames::remove_ads,    ShopProductNames::tools_pack_01, ShopProductNames::tools_pack_02,
    ShopProductNames::tools_pack_03, ShopProductNames::coins_pack_01, ShopProductNames::coins_pack_02,
    ShopProductNames::coins_pack_03, ShopProductNames::coins_pack_04, ShopProductNames::coins_pack_05};
// tools_pack_02 has the enum value 2, and kNames[2] is "tools_pack_02". The size is tied to
// kProducts, so a surplus name does not compile, but a forgotten one compiles and leaves an empty
// name at the end.
constexpr std::array<std::string_view, kProducts.size()> kNames{
    "remove_ads",    "tools_pack_01", "tools_pack_02", "tools_pack_03", "coins_pack_01",
    "coins_pack_02", "coins_pack_03", "coins_pack_04", "coins_pack_05"};

// The removal of advertisements, and the largest tools pack that includes it, are kept for good.
ProductType TypeOf(ShopProductNames product) {
    const bool kept = product == ShopProductNames::remove_ads || product == ShopProductNames::tools_pack_03;
    return kept ? ProductType::NonConsumable : ProductType::Consumable;
}

platform::Store& Store() {
    return platform::GetProviders().GetStore();
}

}  // namespace

std::optional<ShopProductNames> ProductByName(std::string_view id) {
    // The comparison is exact and case-sensitive.
    for (std::size_t i = 0; i < kNames.size(); ++i) {
        if (kNames[i] == id) return kProducts[i];
    }
    return std::nullopt;
}

std::string_view NameOf(ShopProductNames product) {
    // There is no range check: the value must be one of the declared enumerators.
    return kNames[static_cast<std::size_t>(product)];
}

CStoreIAP::CStoreIAP() {
    logTag_ = "CStoreIAP";
    storeType = StoreType::Top;
}

std::vector<platform::ProductDefinition> CStoreIAP::ProductList() {
    std::vector<platform::ProductDefinition> list;
    for (ShopProductNames product : kProducts)
        list.push_back({std::string(NameOf(product)), TypeOf(product)});
    return list;
}

void CStoreIAP::Init() {
    Store().Initialize(ProductList(), [this](const platform::StoreResult& result,
                                             const std::vector<platform::Product>& products) {
        InitializeResult(result, products);
    });
}

void CStoreIAP::InitializeResult(const platform::StoreResult& result,
                                 const std::vector<platform::Product>& products) {
    initializationInProgress = false;
    // The lists are emptied before the result is looked at, so a failed initialisation leaves them
    // empty and a repeated one does not double the entries.
    consumableProducts.clear();
    nonCOnsumableProducts.clear();
    subscriptions.clear();
    if (Store().DebugMessages()) {
        engine::Log(
            fmt::format("Init status: {} message {}", result.ok ? "Success" : "Failed", result.message));
    }
    if (!result.ok) {
        OnInitEvent.Raise(false);
        return;
    }
    for (const platform::Product& product : products) {
        const auto name = ProductByName(product.id);
        // A product the store reports under an id outside kNames is passed over.
        if (!name) continue;
        switch (product.type) {
            case ProductType::Consumable: consumableProducts.push_back({*name, product.owned}); break;
            case ProductType::NonConsumable: nonCOnsumableProducts.push_back({*name, product.owned}); break;
            case ProductType::Subscription: subscriptions.push_back({*name, product.owned}); break;
        }
    }
    // Raised last, so that subscribers already find the three lists filled.
    OnInitEvent.Raise(true);
}

bool CStoreIAP::IsInitialized() {
    return Store().IsInitialized();
}

std::optional<platform::Product> CStoreIAP::Listed(std::string_view productName) const {
    // The list is checked first, so an id that the store may know but this channel does not sell
    // is treated as absent.
    if (!ProductByName(productName)) return std::nullopt;
    return Store().Find(productName);
}

bool CStoreIAP::IsActive(std::string_view productName) {
    const auto product = Listed(productName);
    // This is the store's answer at the time of the call, not the bought flag that
    // InitializeResult copied into its lists.
    return product && product->owned;
}

std::string CStoreIAP::GetLocalizedPriceString(std::string_view productName) {
    const auto product = Listed(productName);
    return product ? product->localizedPrice : std::string();
}

int CStoreIAP::GetPrice(std::string_view productName) {
    const auto product = Listed(productName);
    // 0 stands for an id outside the list as well as for a product the store does not find.
    return product ? product->price : 0;
}

std::string CStoreIAP::GetIsoCurrencyCode(std::string_view productName) {
    const auto product = Listed(productName);
    return product ? product->isoCurrencyCode : std::string();
}

// The quantity is ignored: a request for 3 leads to a single Buy, like a request for 1.
void CStoreIAP::BuyProduct(std::string_view productName, BuyCallback callBack, int) {
    // Refused at once, and the purchase in progress keeps its own callback.
    if (buying_) {
        if (callBack) callBack(false, "Another purchase is in progress.");
        return;
    }
    // Checked before any state changes, so a refused name leaves buying_ false and the next
    // purchase can start.
    if (!ProductByName(productName)) {
        if (callBack) callBack(false, fmt::format("'{}' is not sold in this store.", productName));
        return;
    }
    // The callback and the flag are both set before Buy is called, so they are in place even if
    // the store answers within that call.
    BuyProductCallBack = std::move(callBack);
    buying_ = true;
    Store().Buy(productName, [this](const platform::StoreResult& result,
                                    const std::optional<platform::Purchase>& purchase) {
        ProductBoughtCallback(result, purchase);
    });
}

void CStoreIAP::ProductBoughtCallback(const platform::StoreResult& result,
                                      const std::optional<platform::Purchase>& purchase) {
    buying_ = false;
    // The member is emptied and the flag cleared before the callback runs, so the callback may
    // itself call BuyProduct: the new purchase is accepted and its callback is not overwritten
    // here.
    BuyCallback callback = std::exchange(BuyProductCallBack, nullptr);
    // A result that is ok but carries no purchase also counts as a failure, since there is no
    // product to report.
    if (!result.ok || !purchase) {
        if (Store().DebugMessages()) engine::Log("Buy product failed: " + result.message);
        if (callback) callback(false, result.message);
        return;
    }
    const platform::Product& product = purchase->product;
    if (Store().DebugMessages()) {
        engine::Log(
            fmt::format("Buy product completed: {} receive value: {}", product.title, product.rewardValue));
    }
    // Only a completed purchase gets this far, and it is reported before the caller hears of it.
    // The product's own id fills the item and cart types, while the store's id goes in as the item
    // id.
    platform::GetProviders().GetGameAnalytics().StorePurchase({.currency = product.isoCurrencyCode,
                                                               .amount = product.price,
                                                               .itemType = product.id,
                                                               .itemId = product.storeId,
                                                               .cartType = product.id,
                                                               .receipt = purchase->orderId,
                                                               .signature = BuildSettings::kStoreLicenseKey});
    if (callback) callback(true, "completed");
}

void CStoreIAP::RestorePurchases(InitCallback callBack) {
    Store().Restore(
        [this](const platform::StoreResult& result, const platform::Product&) {
            // OnInitEvent is raised again for each ok result handed to this callback, so
            // subscribers must cope with hearing true more than once: three such results mean
            // three raises. The caller's callback is told separately, by the second function.
            if (result.ok) OnInitEvent.Raise(true);
        },
        [callBack = std::move(callBack)](bool ok) {
            if (callBack) callBack(ok);
        });
}

}  // namespace Ruvo::IAP
