/*
 * Implements the local services as recorders: a call's arguments become one RecordedCall, with the
 * operation in what, its subject in name and an amount or flag in number. Requests that expect an
 * answer get a fixed, favourable one through later_, after the request has returned. Two providers
 * keep more state than that: attribution remembers whether it was started, and push holds the
 * handlers it was given.
 */
#include "platform/local/local_records.h"

#include <fmt/format.h>

namespace platform {
namespace {

// The push token of this machine: there is no push service, so it names itself plainly.
constexpr const char* kLocalPushToken = "local-push-token";

const char* Name(AdAction action) {
    // Indexed by the enumerator's value, so the order must follow the declaration of AdAction; an
    // enumerator added without a name here would read past the end.
    constexpr const char* names[] = {"clicked",         "show",    "failed_show",
                                     "reward_received", "request", "loaded"};
    return names[static_cast<int>(action)];
}

const char* Name(AdType type) {
    // Tied to the order of AdType in the same way.
    constexpr const char* names[] = {"video",        "rewarded_video", "playable",
                                     "interstitial", "offer_wall",     "banner"};
    return names[static_cast<int>(type)];
}

}  // namespace

std::string_view ToString(DependencyStatus status) {
    // Also in enumerator order: value 0 gives "Available". The views point at string literals, so
    // the result stays valid for the whole run.
    constexpr std::string_view names[] = {
        "Available",           "UnavailableDisabled",   "UnavailableInvalid",
        "UnavailableMissing",  "UnavailablePermission", "UnavailableUpdateRequired",
        "UnavailableUpdating", "UnavailableOther"};
    return names[static_cast<int>(status)];
}

void LocalAppServices::CheckDependencies(std::function<void(DependencyStatus)> done) {
    later_.Run([done = std::move(done)] {
        if (done) done(DependencyStatus::Available);
    });
}

void LocalAnalytics::SetCollectionEnabled(bool enabled) {
    // The flag becomes 1 or 0. Switching collection off is itself only recorded; later calls are
    // still added.
    record_.Add({.what = "collection", .number = enabled ? 1.0 : 0.0});
}

void LocalAnalytics::SetUserProperty(const std::string& name, const std::string& value) {
    // The name is stored twice, as the call's name and as the parameter's key, so the value can be
    // found from either.
    record_.Add({.what = "user_property", .name = name, .parameters = {{name, value}}});
}

void LocalAnalytics::SetUserId(const std::string& id) {
    record_.Add({.what = "user_id", .name = id});
}

void LocalAnalytics::SetSessionTimeout(double seconds) {
    record_.Add({.what = "session_timeout", .number = seconds});
}

void LocalAnalytics::LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) {
    record_.Add({.what = "event", .name = name, .parameters = parameters});
}

void LocalAttribution::Start(AttributionConfig config) {
    // Recorded ahead of the started_ test, so a repeated Start shows in the record although it has
    // no other effect and its callback is dropped.
    record_.Add({.what = "start", .name = config.appToken});
    if (started_) return;
    started_ = true;
    // A first start is an install, and a local install is organic.
    if (config.onAttributionChanged) {
        later_.Run([this, changed = std::move(config.onAttributionChanged)] {
            // started_ was set before this was scheduled, so there is an attribution to hand over.
            if (auto current = CurrentAttribution()) changed(*current);
        });
    }
}

void LocalAttribution::AddSessionParameter(const std::string& name, const std::string& value) {
    record_.Add({.what = "session_parameter", .name = name, .parameters = {{name, value}}});
}

void LocalAttribution::TrackEvent(const std::string& token, double revenue, const std::string& currency) {
    // The revenue goes to number and its currency to a parameter: 1.99 in USD is kept as number
    // 1.99 with currency "USD".
    record_.Add({.what = "event", .name = token, .parameters = {{"currency", currency}}, .number = revenue});
}

void LocalAttribution::TrackAdRevenue(const AdRevenueRecord& record) {
    record_.Add({.what = "ad_revenue",
                 .name = record.source,
                 .parameters = {{"currency", record.currency},
                                {"network", record.network},
                                {"ad_unit", record.adUnitId},
                                {"placement", record.placement}},
                 .number = record.revenue});
}

std::optional<AttributionInfo> LocalAttribution::CurrentAttribution() const {
    // Empty until the first Start; from then on the answer stays the same.
    if (!started_) return std::nullopt;
    return AttributionInfo{.trackerName = kOrganic, .network = kOrganic};
}

void LocalGameAnalytics::Start() {
    record_.Add({.what = "start"});
}

void LocalGameAnalytics::SetCustomUserId(const std::string& id) {
    record_.Add({.what = "user_id", .name = id});
}

void LocalGameAnalytics::AdEvent(AdAction action, AdType type, const std::string& adSdk,
                                 const std::string& placement) {
    // Joins action and type into one name, such as "show:banner", so a reader can match both with
    // one comparison.
    record_.Add({.what = "ad",
                 .name = fmt::format("{}:{}", Name(action), Name(type)),
                 .parameters = {{"ad_sdk", adSdk}, {"placement", placement}}});
}

void LocalGameAnalytics::StorePurchase(const BusinessEvent& event) {
    // The receipt and signature stay out of the record: a record is for reading back, not for keys.
    record_.Add({.what = "business",
                 .name = event.itemId,
                 .parameters = {{"currency", event.currency},
                                {"item_type", event.itemType},
                                {"cart_type", event.cartType}},
                 .number = double(event.amount)});
}

void LocalGameAnalytics::RequestTrackingAuthorization(std::function<void(TrackingStatus)> done) {
    // Granted even though NeedsTrackingAuthorization returns false, so a caller that asks anyway
    // can still continue.
    later_.Run([done = std::move(done)] {
        if (done) done(TrackingStatus::Authorized);
    });
}

void LocalPush::RequestToken(std::function<void(bool ok, const std::string& token)> done) {
    record_.Add({.what = "request_token"});
    later_.Run([this, done = std::move(done)] {
        // The requester hears first, then the standing handler. That handler is read when the
        // answer runs, so one set after the request is still told and one cleared meanwhile is
        // not.
        if (done) done(true, kLocalPushToken);
        if (onToken_) onToken_(kLocalPushToken);
    });
}

void LocalPush::SetHandlers(std::function<void(const PushMessage&)> onMessage,
                            std::function<void(const std::string& token)> onToken) {
    // Both handlers are replaced together; passing an empty function removes the earlier one.
    onMessage_ = std::move(onMessage);
    onToken_ = std::move(onToken);
}

void LocalPush::ClearHandlers() {
    // A token request already under way still answers its own callback; only the standing handlers
    // are dropped.
    onMessage_ = nullptr;
    onToken_ = nullptr;
}

void LocalPush::RequestPermission(std::function<void(bool granted)> done) {
    record_.Add({.what = "request_permission"});
    // The callback is moved into the scheduled action, so it does not depend on the caller's copy.
    later_.Run([done = std::move(done)] {
        if (done) done(true);
    });
}

void LocalSocial::Start(std::function<void(bool initialized)> onInitialized,
                        std::function<void(bool shown)>) {
    record_.Add({.what = "start"});
    later_.Run([done = std::move(onInitialized)] {
        if (done) done(true);
    });
}

void LocalSocial::ActivateApp() {
    record_.Add({.what = "activate_app"});
}

}  // namespace platform
