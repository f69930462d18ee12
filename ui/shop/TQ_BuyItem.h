#pragma once
// The shop's offers: a bundle of items (bought, or free once a day and again for each watched
// advertisement), a gem pack, and the removal of advertisements. The template sets each offer's
// product id and contents. A cell wires its buttons when it first starts and shows its price from the
// store each time it is shown.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "ui/shop/BuyType.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

// What the three kinds of cell share: the product, its price label and the buy button.
class TQ_ShopOffer : public engine::Component {
public:
    static constexpr std::string_view kFree = "Free";
    static constexpr std::string_view kPayError = "Pay Error, please try again later.";
    static constexpr std::string_view kPaySucceeded = "Pay Succed";
    static constexpr std::string_view kNoPrice = "--";
    static constexpr std::string_view kBuySprite = "Btn_Green";

    std::string BuyID;
    engine::Ref<engine::Text> Money;
    engine::Ref<engine::Button> BuyBtn;

    // Pays what the offer gives.
    virtual void Award() = 0;
    // Shows the store's price, or "Free".
    void RefreshPrice();
    // Pays for the offer through the store; Award once the store says it is paid.
    void Buy();
    bool IsFree() const { return BuyID == kFree; }

    BOOST_DESCRIBE_CLASS(TQ_ShopOffer, (), (BuyID, Money, BuyBtn), (), ())

protected:
    void OnEnable() override;
    // After a paid purchase, before the toast.
    virtual void AfterPurchase() {}
    // An offer of something owned once is bought once.
    void ShowOwned();
    virtual bool IsOwned() const;
};

// A bundle of items; "Free" is the daily free bundle, whose buy button is the shop's free button.
class TQ_BuyItem : public TQ_ShopOffer {
public:
    std::vector<BuyType> BuyTypes;
    std::vector<engine::Ref<engine::Text>> Count;
    engine::Ref<engine::Button> AdBtn;

    void Award() override;

    BOOST_DESCRIBE_CLASS(TQ_BuyItem, (TQ_ShopOffer), (BuyTypes, Count, AdBtn), (), ())

protected:
    void Start() override;
    void AfterPurchase() override { ShowOwned(); }
};

// A gem pack: the gems paid and a second, larger figure shown beside them.
class TQ_BuyItem1 : public TQ_ShopOffer {
public:
    std::string FakeCount, GemCount;
    engine::Ref<engine::Text> Count, Count2;

    void Award() override;

    BOOST_DESCRIBE_CLASS(TQ_BuyItem1, (TQ_ShopOffer), (FakeCount, GemCount, Count, Count2), (), ())

protected:
    void Start() override;
};

// The removal of advertisements alone.
class TQ_BuyItem2 : public TQ_ShopOffer {
public:
    void Award() override;

    BOOST_DESCRIBE_CLASS(TQ_BuyItem2, (TQ_ShopOffer), (), (), ())

protected:
    void Start() override;
    bool IsOwned() const override;
    void AfterPurchase() override { ShowOwned(); }
};
