/*
 * Builds the facade over a CStoreIAP and subscribes to it in the constructor, ahead of any Init
 * call through the facade.
 */
#include "services/iap/MVIAPManager.h"

#include "engine/core/world.h"
#include "services/iap/CStoreIAP.h"

namespace Ruvo::IAP {

MVIAPManager::MVIAPManager() : _ciapBase(std::make_unique<CStoreIAP>()) {
    _ciapBase->OnInitEvent.Subscribe([this](bool flag) { IAPInitCallBack(flag); });
}

MVIAPManager& MVIAPManager::Instance() {
    return engine::Single<MVIAPManager>();
}

}  // namespace Ruvo::IAP
