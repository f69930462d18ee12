/*
 * Subscribers live in a list of handle and callback pairs; handles come from a counter that starts
 * at 1, so an issued one never equals the empty handle.
 */
#include "services/iap/CIAPBase.h"

#include <algorithm>

namespace Ruvo::IAP {

SubscriptionHandle InitEvent::Subscribe(InitCallback callback) {
    SubscriptionHandle handle{++lastId_};
    subscribers_.emplace_back(handle, std::move(callback));
    return handle;
}

void InitEvent::Unsubscribe(SubscriptionHandle handle) {
    std::erase_if(subscribers_, [&](const auto& entry) { return entry.first == handle; });
}

void InitEvent::Raise(bool flag) const {
    // A copy is walked, so a callback may subscribe or unsubscribe; the change shows at the next
    // Raise.
    const auto snapshot = subscribers_;
    for (const auto& [handle, callback] : snapshot) {
        if (callback) callback(flag);
    }
}

}  // namespace Ruvo::IAP
