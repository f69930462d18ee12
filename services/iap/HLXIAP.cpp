/*
 * Readiness and the price text come from the payment bridge's single instance, ownership from the
 * preferences.
 */
#include "services/iap/HLXIAP.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "services/pay/HLXPay.h"

namespace Ruvo::IAP {

bool HLXIAP::IsInitialized() {
    return pay::Halvex::HLXPay::Instance().payable;
}

bool HLXIAP::IsActive(std::string_view productName) {
    // For remove_ads the key is "HLX_IAP_remove_ads"; its presence alone counts, not the value
    // stored under it.
    return engine::CurrentWorld().GetPrefs().HasKey(std::string(kOwnedKeyPrefix) + std::string(productName));
}

std::string HLXIAP::GetLocalizedPriceString(std::string_view) {
    return pay::Halvex::HLXPay::Instance().price;
}

std::string HLXIAP::GetIsoCurrencyCode(std::string_view) {
    return pay::Halvex::HLXPay::Instance().price;
}

}  // namespace Ruvo::IAP
