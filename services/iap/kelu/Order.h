/*
 * Plain records whose defaults describe a disabled product and an order not yet paid; an order
 * holds its product by value, so later changes to the source product do not reach it.
 */
#pragma once
// In-house order and product records, for a store of our own; nothing uses them yet.
#include <boost/describe.hpp>

#include <string>

#include "engine/core/datetime.h"

namespace Ruvo::IAP::Kelu {

// The macro defines the enum and describes it too, which is what lets enum_to_string find the
// names.
BOOST_DEFINE_ENUM_CLASS(OrderStatus, Initial, PayWaiting, PayFailed, PaySuccess)
BOOST_DEFINE_ENUM_CLASS(OrderType, Non_Consumable, Consumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(ProductType, Non_Consumable, Consumable, Subscription)
BOOST_DEFINE_ENUM_CLASS(ProductStatus, Enable, Unable)
BOOST_DEFINE_ENUM_CLASS(ProductExStatus, unuse, use)

struct Product {
    std::string Id, platformId, title, description, price;
    ProductType type = ProductType::Non_Consumable;
    ProductStatus status = ProductStatus::Unable;
    ProductExStatus exStatus = ProductExStatus::unuse;

    std::string ToString() const;
};

struct Order {
    std::string id, platformId;
    // The type is written in full because the member has the same name and hides it inside Order.
    Ruvo::IAP::Kelu::Product Product;
    OrderType type = OrderType::Consumable;
    OrderStatus status = OrderStatus::Initial;
    engine::DateTime createTime, updateTime;
};

}  // namespace Ruvo::IAP::Kelu
