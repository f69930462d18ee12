#pragma once
// The app-services SDK: a dependency check that gates analytics, remote configuration and push
// messaging. Every answer arrives on a later frame, on the main thread.
#include <cstdint>
#include <functional>
#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace platform {

enum class DependencyStatus {
    Available,
    UnavailableDisabled,
    UnavailableInvalid,
    UnavailableMissing,
    UnavailablePermission,
    UnavailableUpdateRequired,
    UnavailableUpdating,
    UnavailableOther
};
std::string_view ToString(DependencyStatus status);

class AppServices {
public:
    virtual ~AppServices() = default;
    virtual void CheckDependencies(std::function<void(DependencyStatus)> done) = 0;
};

struct EventParameter {
    std::string name;
    std::string value;
    friend bool operator==(const EventParameter&, const EventParameter&) = default;
};

class Analytics {
public:
    virtual ~Analytics() = default;
    virtual void SetCollectionEnabled(bool enabled) = 0;
    virtual void SetUserProperty(const std::string& name, const std::string& value) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    // Inactivity after which a return counts as a new visit.
    virtual void SetSessionTimeout(double seconds) = 0;
    virtual void LogEvent(const std::string& name, const std::vector<EventParameter>& parameters = {}) = 0;
};

enum class FetchStatus { Success, Failure, Throttled, Pending };

class RemoteConfig {
public:
    virtual ~RemoteConfig() = default;
    virtual void SetDefaults(std::map<std::string, std::int64_t> defaults, std::function<void()> done) = 0;
    // A cache expiry of 0 always fetches; `done` follows, then LastFetchStatus tells how it went.
    virtual void Fetch(double cacheExpirySeconds, std::function<void()> done) = 0;
    virtual FetchStatus LastFetchStatus() const = 0;
    // Makes the fetched values the ones read.
    virtual void Activate(std::function<void(bool changed)> done) = 0;
    // The active value, else the default, else 0.
    virtual std::int64_t GetInt64(std::string_view key) const = 0;
};

struct PushMessage {
    std::string from, title, body, channel, link;
    std::map<std::string, std::string> data;
};

class Push {
public:
    virtual ~Push() = default;
    virtual void RequestToken(std::function<void(bool ok, const std::string& token)> done) = 0;
    virtual void SetHandlers(std::function<void(const PushMessage&)> onMessage,
                             std::function<void(const std::string& token)> onToken) = 0;
    virtual void ClearHandlers() = 0;
    virtual void RequestPermission(std::function<void(bool granted)> done) = 0;
};

}  // namespace platform
