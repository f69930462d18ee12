/*
 * Wraps the local ad network and store so that some of their calls fail by chance, with the odds
 * given by the caller. A call that is spared goes to the wrapped provider unchanged; one that
 * fails never reaches it, and its failure is reported through later_ instead. The chances come
 * from seeded generators, so the same seed and the same order of calls give the same failures.
 */
#include "driver/flaky_providers.h"

#include "engine/core/world.h"
#include "platform/local/house_ads.h"
#include "platform/local/later.h"
#include "platform/local/local_store.h"
#include "platform/providers.h"

namespace playtest {
namespace {

constexpr int kNoFill = -100;
constexpr int kDisplayFailed = -101;

class Dice {
public:
    explicit Dice(std::uint64_t seed) : random_(seed) {}
    // The draw lies in [0, 1), so a chance of 0 never hits and a chance of 1 always does. A number
    // is drawn whatever the chance, so changing the odds does not shift the later draws for the
    // same calls.
    bool Roll(double chance) { return std::uniform_real_distribution<double>(0, 1)(random_) < chance; }

private:
    std::mt19937_64 random_;
};

class FlakyAds final : public platform::AdNetwork {
public:
    FlakyAds(engine::World& world, std::uint64_t seed, FlakyOdds odds)
        : inner_(world), later_(world), dice_(seed), odds_(odds) {}

    std::string Name() const override { return inner_.Name(); }
    void SetListener(platform::AdListener* listener) override {
        listener_ = listener;
        // Both keep the listener: the wrapped network reports to it directly, and this class needs
        // it for the failures it makes up.
        inner_.SetListener(listener);
    }
    void SetSdkKey(const std::string& key) override { inner_.SetSdkKey(key); }
    void SetUserId(const std::string& id) override { inner_.SetUserId(id); }
    void SetConsent(const platform::AdConsent& consent) override { inner_.SetConsent(consent); }
    void Initialize() override { inner_.Initialize(); }

    void Load(platform::AdKind kind, const std::string& adUnitId) override {
        if (!dice_.Roll(odds_.failLoad)) return inner_.Load(kind, adUnitId);
        // The lambda copies the kind and the unit id, as the caller's string may be gone when it
        // runs. listener_ is read at that time, so a listener set in between gets the report and a
        // null one is skipped.
        later_.Run([this, kind, adUnitId] {
            if (listener_) listener_->OnAdLoadFailed(kind, adUnitId, {kNoFill, "no fill"});
        });
    }
    bool IsReady(platform::AdKind kind, const std::string& adUnitId) const override {
        return inner_.IsReady(kind, adUnitId);
    }
    void Show(platform::AdKind kind, const std::string& adUnitId, const std::string& placement) override {
        // The wrapped network is not told of a failed show, so its own IsReady answer is not
        // changed by it.
        if (!dice_.Roll(odds_.failDisplay)) return inner_.Show(kind, adUnitId, placement);
        const platform::AdInfo info{.adUnitId = adUnitId, .networkName = "Flaky", .placement = placement};
        later_.Run([this, kind, info] {
            if (listener_) listener_->OnAdDisplayFailed(kind, info, {kDisplayFailed, "display failed"});
        });
    }

    void CreateView(platform::AdKind kind, const std::string& adUnitId,
                    const platform::ViewStyle& style) override {
        inner_.CreateView(kind, adUnitId, style);
    }
    void ShowView(platform::AdKind kind, const std::string& adUnitId) override {
        inner_.ShowView(kind, adUnitId);
    }
    void HideView(platform::AdKind kind, const std::string& adUnitId) override {
        inner_.HideView(kind, adUnitId);
    }
    void SetAutoRefresh(platform::AdKind kind, const std::string& adUnitId, bool on) override {
        inner_.SetAutoRefresh(kind, adUnitId, on);
    }

private:
    platform::HouseAds inner_;
    platform::Later later_;
    Dice dice_;
    FlakyOdds odds_;
    platform::AdListener* listener_ = nullptr;
};

class FlakyStore final : public platform::Store {
public:
    FlakyStore(engine::World& world, std::uint64_t seed, FlakyOdds odds)
        : inner_(world),
          later_(world),
          dice_(seed),
          odds_(odds),
          startFails_(dice_.Roll(odds.failStoreStart)) {}

    void Initialize(std::vector<platform::ProductDefinition> products, InitDone done) override {
        if (!startFails_) return inner_.Initialize(std::move(products), std::move(done));
        later_.Run([done] { done({false, "store unavailable"}, {}); });
    }
    bool IsInitialized() const override { return !startFails_ && inner_.IsInitialized(); }
    std::optional<platform::Product> Find(std::string_view id) const override {
        if (startFails_) return std::nullopt;
        return inner_.Find(id);
    }
    void Buy(std::string_view id, BuyDone done) override {
        // A store that did not start refuses before the roll, so such a purchase uses up no draw.
        if (!startFails_ && !dice_.Roll(odds_.failPurchase)) return inner_.Buy(id, std::move(done));
        later_.Run([done] { done({false, "payment declined"}, std::nullopt); });
    }
    void Restore(Restored each, std::function<void(bool ok)> done) override {
        if (!startFails_) return inner_.Restore(std::move(each), std::move(done));
        later_.Run([done] { done(false); });
    }

private:
    platform::LocalStore inner_;
    platform::Later later_;
    Dice dice_;
    FlakyOdds odds_;
    // Rolled once in the constructor, so a store that fails to start stays unavailable for its
    // whole life, however often Initialize is called. It must stay declared after dice_, which its
    // initializer uses.
    bool startFails_;
};

}  // namespace

void InstallFlakyProviders(engine::World& world, std::uint64_t seed, FlakyOdds odds) {
    auto& providers = world.Single<platform::Providers>();
    providers.Set(std::make_unique<FlakyAds>(world, seed, odds));
    // The changed seed gives the store its own run of numbers; with the same one, both generators
    // would draw the same sequence. For seed 1 the ads use 1 and the store 0x5eec.
    providers.Set(std::make_unique<FlakyStore>(world, seed ^ 0x5eedULL, odds));
}

}  // namespace playtest
