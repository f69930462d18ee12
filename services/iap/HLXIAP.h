#pragma once
// The store channel of a handset maker's edition, over its payment bridge. Nothing constructs it;
// an edition for that store finishes its initialisation, purchase and restore.
#include <stdexcept>

#include "services/iap/CIAPBase.h"

namespace Ruvo::IAP {

class HLXIAP final : public CIAPBase {
public:
    static constexpr std::string_view kOwnedKeyPrefix = "HLX_IAP_";

    HLXIAP() { storeType = StoreType::HX; }
    void Init() override { throw std::logic_error("HLXIAP::Init is not implemented"); }
    void UpdateInit() override { throw std::logic_error("HLXIAP::UpdateInit is not implemented"); }
    bool IsInitialized() override;
    // Whether the preferences hold the owned key of the product.
    bool IsActive(std::string_view productName) override;
    std::string GetLocalizedPriceString(std::string_view productName) override;
    int GetPrice(std::string_view) override { return 0; }
    std::string GetIsoCurrencyCode(std::string_view productName) override;
    void BuyProduct(std::string_view, BuyCallback, int) override {}
    void RestorePurchases(InitCallback) override {
        throw std::logic_error("HLXIAP::RestorePurchases is not implemented");
    }
};

}  // namespace Ruvo::IAP
