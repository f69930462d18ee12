#pragma once
// The platform store: it sells a fixed list of products, tells which are owned and what they cost,
// and buys and restores them. Every answer arrives on a later frame, on the main thread.
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class ProductType { Consumable, NonConsumable, Subscription };

struct ProductDefinition {
    std::string id;
    ProductType type = ProductType::Consumable;
};

struct Product {
    std::string id;
    std::string storeId;  // the store's own name for it
    ProductType type = ProductType::Consumable;
    std::string title;
    std::string localizedPrice;   // as the store shows it, "$0.99"
    std::string isoCurrencyCode;  // "USD"
    int price = 0;                // in the currency's smallest unit
    std::string rewardValue;      // what the product grants, as the store describes it
    bool owned = false;
};

struct StoreResult {
    bool ok = false;
    std::string message;
};

struct Purchase {
    Product product;
    std::string orderId;
};

class Store {
public:
    using InitDone = std::function<void(const StoreResult&, const std::vector<Product>&)>;
    using BuyDone = std::function<void(const StoreResult&, const std::optional<Purchase>&)>;
    using Restored = std::function<void(const StoreResult&, const Product&)>;

    virtual ~Store() = default;
    virtual void Initialize(std::vector<ProductDefinition> products, InitDone done) = 0;
    virtual bool IsInitialized() const = 0;
    // Nullopt for an id the store does not sell or before it initialised.
    virtual std::optional<Product> Find(std::string_view id) const = 0;
    // One answer per call; the purchase is present when it succeeded.
    virtual void Buy(std::string_view id, BuyDone done) = 0;
    // `each` for every owned product given back, then `done`.
    virtual void Restore(Restored each, std::function<void(bool ok)> done) = 0;
    // The store's debug switch: its messages are then written to the console.
    virtual bool DebugMessages() const { return false; }
};

}  // namespace platform
