#pragma once
// The payment bridge of a handset maker's store edition. Nothing in the game calls it and no
// platform code answers it: an edition that ships that store wires its answers to paySuccess,
// payCancel, payFail and payInitCallBack.
#include <functional>
#include <string>

namespace Ruvo::pay::Halvex {

class HLXPay {
public:
    using OrderCallback = std::function<void(const std::string& orderNum)>;

    static HLXPay& Instance();

    bool getPayable() const { return payable; }
    const std::string& getprice() const { return price; }
    void setPayable(bool value) { payable = value; }
    void setPrice(std::string value) { price = std::move(value); }

    // Fails at once while the store cannot take payments; otherwise the store answers later.
    void pay(const std::string& orderNum, OrderCallback success, OrderCallback cancel, OrderCallback fail);
    void paySuccess(const std::string& orderNum);
    void payCancel(const std::string& orderNum);
    void payFail(const std::string& orderNum);
    void payInitCallBack(bool flag, std::string priceText);
    void initCallBack(bool) {}
    std::string ToString() const { return "HLXPay"; }

    bool payable = false;
    std::string price;
    OrderCallback paySuccessFun, payCancelFun, payFailFun;
    std::function<void(bool)> initEvent;
};

}  // namespace Ruvo::pay::Halvex
