/*
 * Sells a fixed catalogue by opening a sheet on which the viewer accepts or declines. Initialize
 * has to answer first, as it sets the offered products and loads the owned ones; until then Find
 * is empty and Buy refuses. Buy checks the request and opens the sheet, Answer books the outcome,
 * and Restore replays what is owned. Owned ids and the order counter live in the prefs, so they
 * carry over between sessions.
 */
#include "platform/local/local_store.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "platform/local/overlay.h"
#include "platform/local/store_sheet.h"

namespace platform {
namespace {

constexpr const char* kCurrency = "USD";

// Prices are given in whole cents and split for display: 299 gives "$2.99", and the padding keeps
// 1905 as "$19.05".
Product Listed(const char* id, ProductType type, const char* title, int cents, const char* reward) {
    return Product{.id = id,
                   .storeId = fmt::format("local.{}", id),
                   .type = type,
                   .title = title,
                   .localizedPrice = fmt::format("${}.{:02}", cents / 100, cents % 100),
                   .isoCurrencyCode = kCurrency,
                   .price = cents,
                   .rewardValue = reward};
}

// Empty pieces are dropped, so "a;;b;" yields a and b, and an empty text yields no ids.
std::vector<std::string> SplitIds(std::string_view text) {
    std::vector<std::string> ids;
    while (!text.empty()) {
        const auto end = text.find(';');
        if (end != 0) ids.emplace_back(text.substr(0, end));
        // Must come before the next step: npos + 1 wraps to 0, which would remove nothing and loop
        // forever.
        if (end == std::string_view::npos) break;
        text.remove_prefix(end + 1);
    }
    return ids;
}

StoreResult Failed(std::string message) {
    return {false, std::move(message)};
}

}  // namespace

const std::vector<Product>& LocalStore::Catalogue() {
    static const std::vector<Product> catalogue{
        Listed("remove_ads", ProductType::NonConsumable, "Remove Ads", 299, "no advertisements"),
        Listed("tools_pack_01", ProductType::Consumable, "Small Tools Pack", 99, "tools"),
        Listed("tools_pack_02", ProductType::Consumable, "Large Tools Pack", 499, "tools"),
        Listed("tools_pack_03", ProductType::NonConsumable, "Grand Tools Pack", 999,
               "tools, no advertisements"),
        Listed("coins_pack_01", ProductType::Consumable, "Handful of Gems", 99, "gems"),
        Listed("coins_pack_02", ProductType::Consumable, "Pouch of Gems", 199, "gems"),
        Listed("coins_pack_03", ProductType::Consumable, "Bag of Gems", 499, "gems"),
        Listed("coins_pack_04", ProductType::Consumable, "Chest of Gems", 999, "gems"),
        Listed("coins_pack_05", ProductType::Consumable, "Vault of Gems", 1999, "gems"),
    };
    return catalogue;
}

LocalStore::LocalStore(engine::World& world) : world_(world), later_(world) {}

LocalStore::~LocalStore() {
    // The open sheet's callback captures this store, so the sheet goes with it.
    if (StoreSheet* sheet = sheet_.Get()) sheet->GetNode().Destroy();
}

void LocalStore::Initialize(std::vector<ProductDefinition> products, InitDone done) {
    later_.Run([this, products = std::move(products), done = std::move(done)] {
        offered_ = products;
        owned_ = LoadOwned();
        // Set before the loop below, because Find returns nothing while it is false.
        initialized_ = true;
        std::vector<Product> listed;
        for (const ProductDefinition& definition : offered_) {
            // Ids the catalogue does not know are left out of the list without failing the
            // initialization.
            if (auto product = Find(definition.id)) listed.push_back(*product);
        }
        if (done) done({true, "local store ready"}, listed);
    });
}

std::optional<Product> LocalStore::Find(std::string_view id) const {
    if (!initialized_) return std::nullopt;
    const bool offered =
        std::ranges::any_of(offered_, [&](const ProductDefinition& d) { return d.id == id; });
    const auto& catalogue = Catalogue();
    const auto found = std::ranges::find(catalogue, id, &Product::id);
    if (!offered || found == catalogue.end()) return std::nullopt;
    // Ownership is marked on a copy; the shared catalogue stays unchanged.
    Product product = *found;
    product.owned = owned_.contains(product.id);
    return product;
}

void LocalStore::Buy(std::string_view id, BuyDone done) {
    const std::optional<Product> product = Find(id);
    std::string refusal;
    // Tested first because Find is also empty before initialization, and the next branch would
    // then wrongly blame the id.
    if (!initialized_) {
        refusal = "The store is not ready.";
    } else if (!product) {
        refusal = fmt::format("The store does not sell '{}'.", id);
    } else if (sheet_) {
        refusal = "Another purchase is in progress.";
    }
    if (!refusal.empty()) {
        // Refusals are answered on a later pass, so done does not run inside Buy.
        later_.Run([done = std::move(done), refusal] {
            if (done) done(Failed(refusal), std::nullopt);
        });
        return;
    }
    engine::Node* node = OpenOnOverlay(world_, StoreSheet::kTemplate);
    StoreSheet* sheet = node ? node->Get<StoreSheet>() : nullptr;
    if (!sheet) {
        if (node) node->Destroy();
        later_.Run([done = std::move(done)] {
            if (done) done(Failed("The store's sheet could not be shown."), std::nullopt);
        });
        return;
    }
    sheet_ = sheet;
    // The counter is only read here and advanced in Answer, so a cancelled purchase leaves its
    // number for the next one: a count of 4 gives LOCAL-000005.
    const int order = world_.GetPrefs().GetInt(kOrderCountKey) + 1;
    Purchase purchase{*product, fmt::format("LOCAL-{:06}", order)};
    // Mutable so that the purchase and callback can be moved out, which makes this good for a
    // single answer.
    sheet->Open(*product, [this, purchase = std::move(purchase), done = std::move(done)](bool buy) mutable {
        Answer(std::move(purchase), buy, std::move(done));
    });
}

void LocalStore::Answer(Purchase purchase, bool buy, BuyDone done) {
    // Released before done runs, so the callback may start another purchase.
    sheet_.Reset();
    if (!buy) {
        if (done) done(Failed("Purchase cancelled."), std::nullopt);
        return;
    }
    world_.GetPrefs().SetInt(kOrderCountKey, world_.GetPrefs().GetInt(kOrderCountKey) + 1);
    // Consumables do not enter owned_, so Restore does not bring them back.
    if (purchase.product.type != ProductType::Consumable) {
        owned_.insert(purchase.product.id);
        purchase.product.owned = true;
    }
    // Runs for consumables too, since its Save also writes out the order counter set above. It
    // comes before done, so the game hears of a purchase only after that.
    SaveOwned();
    if (done) done({true, "completed"}, purchase);
}

void LocalStore::Restore(Restored each, std::function<void(bool ok)> done) {
    later_.Run([this, each = std::move(each), done = std::move(done)] {
        // Tested when the action runs, so an Initialize answered in the meantime counts.
        if (!initialized_) {
            if (done) done(false);
            return;
        }
        for (const std::string& id : owned_) {
            // An owned id that is no longer offered is skipped, and the restore still ends with
            // true.
            if (auto product = Find(id); product && each) each({true, "restored"}, *product);
        }
        if (done) done(true);
    });
}

std::set<std::string> LocalStore::LoadOwned() const {
    std::set<std::string> owned;
    for (std::string& id : SplitIds(world_.GetPrefs().GetString(kOwnedKey))) owned.insert(std::move(id));
    return owned;
}

void LocalStore::SaveOwned() {
    std::string joined;
    // Writes the form SplitIds reads: a and b become "a;b". An id must not contain a semicolon, or
    // it would come back as two.
    for (const std::string& id : owned_) joined += (joined.empty() ? "" : ";") + id;
    world_.GetPrefs().SetString(kOwnedKey, joined);
    // A purchase is the one thing that must be on disk before the game goes on.
    world_.GetPrefs().Save();
}

}  // namespace platform
