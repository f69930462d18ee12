/*
 * Keeps the three callbacks of the latest pay call and passes each store answer to the matching
 * one. A second pay replaces them, so a late answer to the first order reaches the new callbacks.
 */
#include "services/pay/HLXPay.h"

#include "engine/core/world.h"

namespace Ruvo::pay::Halvex {

HLXPay& HLXPay::Instance() {
    return engine::Single<HLXPay>();
}

void HLXPay::pay(const std::string& orderNum, OrderCallback success, OrderCallback cancel,
                 OrderCallback fail) {
    paySuccessFun = std::move(success);
    payCancelFun = std::move(cancel);
    payFailFun = std::move(fail);
    // The callbacks are stored first because this immediate failure already uses payFailFun.
    if (!payable && payFailFun) payFailFun(orderNum);
}

void HLXPay::paySuccess(const std::string& orderNum) {
    if (paySuccessFun) paySuccessFun(orderNum);
}

void HLXPay::payCancel(const std::string& orderNum) {
    if (payCancelFun) payCancelFun(orderNum);
}

void HLXPay::payFail(const std::string& orderNum) {
    if (payFailFun) payFailFun(orderNum);
}

void HLXPay::payInitCallBack(bool flag, std::string priceText) {
    price = std::move(priceText);
    payable = flag;
}

}  // namespace Ruvo::pay::Halvex
