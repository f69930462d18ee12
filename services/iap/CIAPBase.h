#pragma once
// A store channel: what the purchase facade forwards to. Channels tell the end of their
// initialisation through OnInitEvent, to every subscriber in the order they subscribed.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

namespace Ruvo::IAP {

using InitCallback = std::function<void(bool)>;
using BuyCallback = std::function<void(bool success, const std::string& message)>;

struct SubscriptionHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const SubscriptionHandle&, const SubscriptionHandle&) = default;
};

// A multicast callback taking a flag.
class InitEvent {
public:
    SubscriptionHandle Subscribe(InitCallback callback);
    void Unsubscribe(SubscriptionHandle handle);
    void Raise(bool flag) const;
    std::size_t Count() const { return subscribers_.size(); }

private:
    std::vector<std::pair<SubscriptionHandle, InitCallback>> subscribers_;
    std::uint64_t lastId_ = 0;
};

class CIAPBase {
public:
    enum class StoreType { Top = 0, HX = 1, Blue = 2 };

    virtual ~CIAPBase() = default;
    virtual void Init() = 0;
    virtual void UpdateInit() = 0;
    virtual bool IsInitialized() = 0;
    virtual bool IsActive(std::string_view productName) = 0;
    virtual std::string GetLocalizedPriceString(std::string_view productName) = 0;
    virtual int GetPrice(std::string_view productName) = 0;
    virtual std::string GetIsoCurrencyCode(std::string_view productName) = 0;
    virtual void BuyProduct(std::string_view productName, BuyCallback callBack, int quantity) = 0;
    virtual void RestorePurchases(InitCallback callBack) = 0;

    InitEvent OnInitEvent;
    StoreType storeType = StoreType::Top;
    BuyCallback BuyProductCallBack;

protected:
    std::string logTag_ = "CIAPBase";
};

}  // namespace Ruvo::IAP
