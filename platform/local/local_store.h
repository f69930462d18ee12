#pragma once
// The game's own store: the nine products at their list prices, bought through a confirmation sheet
// that charges nothing. Owned products are kept in the preferences, so they survive a restart and
// can be restored.
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/object.h"
#include "platform/local/later.h"
#include "platform/local/store_sheet.h"
#include "platform/store/store.h"

namespace platform {

class LocalStore final : public Store {
public:
    // The products owned, as ids joined by ';'.
    static constexpr const char* kOwnedKey = "LocalStore_Owned";
    static constexpr const char* kOrderCountKey = "LocalStore_Orders";

    explicit LocalStore(engine::World& world);
    ~LocalStore() override;

    void Initialize(std::vector<ProductDefinition> products, InitDone done) override;
    bool IsInitialized() const override { return initialized_; }
    std::optional<Product> Find(std::string_view id) const override;
    void Buy(std::string_view id, BuyDone done) override;
    void Restore(Restored each, std::function<void(bool ok)> done) override;

    // Every product the store can sell, owned or not, before any list is asked for.
    static const std::vector<Product>& Catalogue();
    // The sheet of the purchase in progress (tests press its buttons).
    StoreSheet* OpenSheet() const { return sheet_.Get(); }

private:
    void Answer(Purchase purchase, bool buy, BuyDone done);
    std::set<std::string> LoadOwned() const;
    void SaveOwned();

    engine::World& world_;
    Later later_;
    bool initialized_ = false;
    std::vector<ProductDefinition> offered_;
    std::set<std::string> owned_;
    engine::Ref<StoreSheet> sheet_;
};

}  // namespace platform
