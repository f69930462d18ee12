/*
 * Calls go down to the channel through thin inline forwards, and answers come back by two routes.
 * Purchase and restore callbacks are handed to the channel, which calls them itself, while the end
 * of initialisation passes through IAPInitCallBack to the facade's own event.
 */
#pragma once
// The purchase facade the pages use: it forwards every operation to its one store channel and
// re-raises the channel's end of initialisation as OnInitEvent.
#include <memory>
#include <string>
#include <string_view>

#include "services/iap/CIAPBase.h"

namespace Ruvo::IAP {

class MVIAPManager {
public:
    // Product names as plain text, in the form productName takes below; CStoreIAP compares them
    // exactly with its own name table.
    struct IAP_MV_ID {
        static constexpr const char* IAP_ID_remove_ads = "remove_ads";
        static constexpr const char* IAP_ID_tools_pack_01 = "tools_pack_01";
        static constexpr const char* IAP_ID_tools_pack_02 = "tools_pack_02";
        static constexpr const char* IAP_ID_tools_pack_03 = "tools_pack_03";
        static constexpr const char* IAP_ID_remove_ads_pack = "remove_ads_pack";
        static constexpr const char* IAP_ID_coins_pack_01 = "coins_pack_01";
        static constexpr const char* IAP_ID_coins_pack_02 = "coins_pack_02";
        static constexpr const char* IAP_ID_coins_pack_03 = "coins_pack_03";
        static constexpr const char* IAP_ID_coins_pack_04 = "coins_pack_04";
        static constexpr const char* IAP_ID_coins_pack_05 = "coins_pack_05";
        static constexpr const char* IAP_ID_coins_pack_06 = "coins_pack_06";
    };

    MVIAPManager();
    static MVIAPManager& Instance();

    void Init() { _ciapBase->Init(); }
    void UpdateInit() { _ciapBase->UpdateInit(); }
    CIAPBase::StoreType getStoreType() const { return _ciapBase->storeType; }
    bool IsInitialized() { return _ciapBase->IsInitialized(); }
    bool IsActive(std::string_view productName) { return _ciapBase->IsActive(productName); }
    std::string GetLocalizedPriceString(std::string_view productName) {
        return _ciapBase->GetLocalizedPriceString(productName);
    }
    int GetPrice(std::string_view productName) { return _ciapBase->GetPrice(productName); }
    std::string GetIsoCurrencyCode(std::string_view productName) {
        return _ciapBase->GetIsoCurrencyCode(productName);
    }
    // The quantity is only passed on, and its effect is up to the channel; CStoreIAP does not use
    // it.
    void BuyProduct(std::string_view productName, BuyCallback callBack, int quantity = 1) {
        _ciapBase->BuyProduct(productName, std::move(callBack), quantity);
    }
    void RestorePurchases(InitCallback callBack) { _ciapBase->RestorePurchases(std::move(callBack)); }
    // The reference is valid as long as the manager, which owns the channel.
    CIAPBase& Channel() { return *_ciapBase; }

    // Subscribe before calling Init: an earlier raise is not replayed, so a late subscriber has to
    // ask IsInitialized instead.
    InitEvent OnInitEvent;

private:
    // Runs inside the channel's own Raise, so the facade's subscribers finish before that call
    // returns.
    void IAPInitCallBack(bool flag) { OnInitEvent.Raise(flag); }
    std::unique_ptr<CIAPBase> _ciapBase;
};

}  // namespace Ruvo::IAP
