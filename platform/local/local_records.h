/*
 * Declares one class per service interface, built to a common pattern: a record of the calls
 * received, plus a Later bound to the given world where answers are owed. LocalAppServices answers
 * but keeps no record, and LocalAnalytics records but has nothing to answer. The world is held by
 * reference inside Later, so it must outlive these providers.
 */
#pragma once
// The local analytics, attribution, game-analytics, push and social providers: each accepts every
// call into its bounded record and answers what a real service would, on a later frame.
#include <optional>

#include "platform/analytics/app_services.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/game_analytics.h"
#include "platform/analytics/social.h"
#include "platform/local/call_record.h"
#include "platform/local/later.h"

namespace platform {

class LocalAppServices final : public AppServices {
public:
    explicit LocalAppServices(engine::World& world) : later_(world) {}
    void CheckDependencies(std::function<void(DependencyStatus)> done) override;

private:
    Later later_;
};

// Takes no world, because none of its calls has a callback to run later.
class LocalAnalytics final : public Analytics {
public:
    void SetCollectionEnabled(bool enabled) override;
    void SetUserProperty(const std::string& name, const std::string& value) override;
    void SetUserId(const std::string& id) override;
    void SetSessionTimeout(double seconds) override;
    void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters) override;
    // A reference to the live record: it changes with later calls, loses its oldest entries once
    // full, and is valid only as long as this provider.
    const CallRecord& Record() const { return record_; }

private:
    CallRecord record_;
};

class LocalAttribution final : public Attribution {
public:
    // Serves as both tracker name and network in CurrentAttribution.
    static constexpr const char* kOrganic = "Organic";

    explicit LocalAttribution(engine::World& world) : later_(world) {}
    void Start(AttributionConfig config) override;
    void AddSessionParameter(const std::string& name, const std::string& value) override;
    void TrackEvent(const std::string& token, double revenue, const std::string& currency) override;
    void TrackAdRevenue(const AdRevenueRecord& record) override;
    std::optional<AttributionInfo> CurrentAttribution() const override;
    std::string MediationSource() const override { return "house_mediation"; }
    const CallRecord& Record() const { return record_; }

private:
    // Cancels its pending actions when destroyed, so an answer that captures this provider does
    // not run after it is gone.
    Later later_;
    CallRecord record_;
    // Set by the first Start and not reset; it limits the attribution callback to that one call.
    bool started_ = false;
};

class LocalGameAnalytics final : public GameAnalytics {
public:
    explicit LocalGameAnalytics(engine::World& world) : later_(world) {}
    void Start() override;
    void SetCustomUserId(const std::string& id) override;
    void AdEvent(AdAction action, AdType type, const std::string& adSdk,
                 const std::string& placement) override;
    void StorePurchase(const BusinessEvent& event) override;
    // No authorization is needed locally, though a request made anyway is answered as Authorized.
    bool NeedsTrackingAuthorization() const override { return false; }
    void RequestTrackingAuthorization(std::function<void(TrackingStatus)> done) override;
    const CallRecord& Record() const { return record_; }

private:
    Later later_;
    CallRecord record_;
};

// Delivers a token along two paths: to the callback of the request and to the handler registered
// for tokens. Either may be empty.
class LocalPush final : public Push {
public:
    explicit LocalPush(engine::World& world) : later_(world) {}
    void RequestToken(std::function<void(bool ok, const std::string& token)> done) override;
    void SetHandlers(std::function<void(const PushMessage&)> onMessage,
                     std::function<void(const std::string& token)> onToken) override;
    void ClearHandlers() override;
    void RequestPermission(std::function<void(bool granted)> done) override;
    const CallRecord& Record() const { return record_; }

private:
    // Matters here because the token answer reads onToken_ when it runs; cancelling on destruction
    // keeps it from touching a dead member.
    Later later_;
    CallRecord record_;
    std::function<void(const PushMessage&)> onMessage_;
    std::function<void(const std::string&)> onToken_;
};

// Confirms a start on a later pass and records app activations, which have no answer.
class LocalSocial final : public Social {
public:
    explicit LocalSocial(engine::World& world) : later_(world) {}
    void Start(std::function<void(bool initialized)> onInitialized,
               std::function<void(bool shown)> onGameShown) override;
    void ActivateApp() override;
    const CallRecord& Record() const { return record_; }

private:
    Later later_;
    CallRecord record_;
};

}  // namespace platform
