/*
 * Implements the platform's advertisement, store, app service, locale and network interfaces with
 * answers that a test chooses. Public fields serve both as switches, set before the call that
 * reads them, and as a record of what was asked. Advertisement, store and dependency answers are
 * queued in a Later, so a test must run frames before checking them, while locale and reachability
 * answer directly. A loaded kind passes from ready to showing and leaves on Close, and a purchase
 * waits in a queue until Answer.
 */
#pragma once
// Outside services that a test scripts: loads that fail or stall, displays that fail, closes with or
// without the reward, stores that fail or hold a purchase open. Answers come on a later frame, as
// the real services' do.
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/core/world.h"
#include "platform/ads/ad_network.h"
#include "platform/analytics/app_services.h"
#include "platform/device/device.h"
#include "platform/local/later.h"
#include "platform/store/store.h"

namespace services_testing {

class ScriptedAds final : public platform::AdNetwork {
public:
    explicit ScriptedAds(engine::World& world) : later_(world) {}

    std::string Name() const override { return "Scripted"; }
    // Must be called before any queued answer runs, since the answers use the pointer without a
    // check. The listener is not owned.
    void SetListener(platform::AdListener* listener) override { listener_ = listener; }
    void SetSdkKey(const std::string& key) override { sdkKey = key; }
    void SetUserId(const std::string& id) override { userId = id; }
    void SetConsent(const platform::AdConsent& given) override { consent = given; }
    void Initialize() override {
        later_.Run([this] { listener_->OnSdkInitialized(); });
    }
    void Load(platform::AdKind kind, const std::string& unit) override {
        // Counted before the stall check, so a load that never answers still shows up in loads.
        ++loads[kind];
        if (stallLoads) return;
        // Decided now and carried into the answer: with failLoads at 1, two loads asked in the
        // same frame give one failure and one fill. The kind turns ready only when the answer
        // runs.
        const bool fail = failLoads > 0;
        if (fail) --failLoads;
        later_.Run([this, kind, unit, fail] {
            if (fail) return listener_->OnAdLoadFailed(kind, unit, {1, "no fill"});
            ready.insert(kind);
            listener_->OnAdLoaded(kind, {.adUnitId = unit});
        });
    }
    bool IsReady(platform::AdKind kind, const std::string&) const override { return ready.contains(kind); }
    void Show(platform::AdKind kind, const std::string& unit, const std::string& placement) override {
        // An advertisement is used up as soon as it is shown, so the kind needs another load.
        // showing is set even if the display then fails, and only Close clears it.
        ready.erase(kind);
        showing = kind;
        const platform::AdInfo info{
            .adUnitId = unit, .networkName = "Scripted", .placement = placement, .revenue = revenue};
        if (failDisplay) {
            later_.Run([this, kind, info] {
                listener_->OnAdDisplayFailed(kind, info, {2, "display failed"});
            });
            return;
        }
        // Both notices come in one frame, the display first and the revenue after it.
        later_.Run([this, kind, info] {
            listener_->OnAdDisplayed(kind, info);
            listener_->OnAdRevenuePaid(kind, info);
        });
    }
    void CreateView(platform::AdKind kind, const std::string&, const platform::ViewStyle&) override {
        views.insert(kind);
    }
    void ShowView(platform::AdKind kind, const std::string&) override { shownViews.insert(kind); }
    void HideView(platform::AdKind kind, const std::string&) override { shownViews.erase(kind); }
    void SetAutoRefresh(platform::AdKind, const std::string&, bool) override {}

    // The viewer's part, delivered on a later frame.
    void Reward() {
        // Does not look at showing, so a test can send a reward after the close as a late notice.
        later_.Run([this] { listener_->OnAdRewarded({}, "coins", 1); });
    }
    void Close() {
        // Something must have been shown, as an empty showing may not be dereferenced. The kind is
        // copied into the capture now, because showing is reset before the answer runs.
        later_.Run([this, kind = *showing] { listener_->OnAdHidden(kind, {}); });
        showing.reset();
    }

    int failLoads = 0;
    bool stallLoads = false;
    bool failDisplay = false;
    double revenue = 0;
    std::map<platform::AdKind, int> loads;
    // ready holds kinds filled and not yet shown, views those created, and shownViews those now
    // visible.
    std::set<platform::AdKind> ready, views, shownViews;
    std::optional<platform::AdKind> showing;
    std::string sdkKey, userId;
    platform::AdConsent consent;

private:
    platform::Later later_;
    platform::AdListener* listener_ = nullptr;
};

class ScriptedStore final : public platform::Store {
public:
    explicit ScriptedStore(engine::World& world) : later_(world) {}

    // initOk is read when the answer runs, so it can still be changed after this call. On failure
    // the product list is empty and Find goes on returning nothing.
    void Initialize(std::vector<platform::ProductDefinition> products, InitDone done) override {
        later_.Run([this, products, done] {
            initialized = initOk;
            std::vector<platform::Product> listed;
            for (const auto& definition : products) listed.push_back(Make(definition.id));
            done({initOk, initOk ? "ok" : "store unavailable"},
                 initOk ? listed : std::vector<platform::Product>{});
        });
    }
    bool IsInitialized() const override { return initialized; }
    // Once started, it returns a product for whatever id is given, without comparing it with the
    // definitions passed to Initialize.
    std::optional<platform::Product> Find(std::string_view id) const override {
        if (!initialized) return std::nullopt;
        return Make(std::string(id));
    }
    // Held open until the test answers it.
    void Buy(std::string_view id, BuyDone done) override {
        ++buys;
        pending.push_back({std::string(id), std::move(done)});
    }
    void Answer(bool ok, std::string message = "completed") {
        // Answers the oldest open purchase and needs at least one, since front on an empty deque
        // is undefined. The callback is moved out before pop_front destroys its entry.
        auto [id, done] = std::move(pending.front());
        pending.pop_front();
        later_.Run([this, id, done, ok, message] {
            if (!ok) return done({false, message}, std::nullopt);
            done({true, message}, platform::Purchase{Make(id), "ORDER-1"});
        });
    }
    // Reads owned when the answer runs, reports the ids in sorted order and then calls done with
    // true, even if nothing is owned.
    void Restore(Restored each, std::function<void(bool)> done) override {
        later_.Run([this, each, done] {
            for (const std::string& id : owned) each({true, ""}, Make(id));
            done(true);
        });
    }

    bool initOk = true;
    bool initialized = false;
    std::set<std::string> owned;
    int buys = 0;
    std::deque<std::pair<std::string, BuyDone>> pending;

private:
    // The price is the same for all ids, but storeId differs from id so that a test can tell which
    // one was passed on. The owned flag is looked up afresh on each call.
    platform::Product Make(const std::string& id) const {
        return {.id = id,
                .storeId = "store." + id,
                .title = id,
                .localizedPrice = "€1,99",
                .isoCurrencyCode = "EUR",
                .price = 199,
                .owned = owned.contains(id)};
    }
    platform::Later later_;
};

class ScriptedAppServices final : public platform::AppServices {
public:
    ScriptedAppServices(engine::World& world, platform::DependencyStatus status)
        : later_(world), status_(status) {}
    void CheckDependencies(std::function<void(platform::DependencyStatus)> done) override {
        later_.Run([this, done] { done(status_); });
    }

private:
    platform::Later later_;
    platform::DependencyStatus status_;
};

class FixedLocale final : public platform::Locale {
public:
    explicit FixedLocale(std::optional<std::string> country) : country_(std::move(country)) {}
    std::optional<std::string> CountryCode(std::string* error) const override {
        // The error pointer may be null, and the message is written only when there is no country.
        if (!country_ && error) *error = "no locale";
        return country_;
    }
    // Fixed whatever the country, so a language chosen in a test cannot be the result of a
    // matching device language.
    std::optional<std::string> LanguageCode(std::string*) const override { return "en"; }

private:
    std::optional<std::string> country_;
};

class SwitchedNetwork final : public platform::Network {
public:
    platform::Reachability Reach() const override { return reach; }
    // Read on each call to Reach, so a test can change the connection while it runs.
    platform::Reachability reach = platform::Reachability::LocalArea;
};

}  // namespace services_testing
