#pragma once
// The attribution SDK: events by token with revenue, advertisement-revenue records, a parameter sent
// with every report, and the install's attribution. Answers arrive on a later frame, on the main thread.
#include <functional>
#include <optional>
#include <string>

namespace platform {

enum class AttributionEnvironment { Sandbox, Production };

struct AttributionInfo {
    std::string trackerName;
    std::string network;
};

struct AttributionConfig {
    std::string appToken;
    AttributionEnvironment environment = AttributionEnvironment::Production;
    bool suppressLog = true;
    // The scene object that receives the SDK's callbacks, on platforms that route them by name.
    std::string callbackObject;
    std::function<void(const AttributionInfo&)> onAttributionChanged;
};

struct AdRevenueRecord {
    std::string source;  // the SDK's identifier of the mediation service
    double revenue = 0;
    std::string currency;
    std::string network;
    std::string adUnitId;
    std::string placement;
};

class Attribution {
public:
    virtual ~Attribution() = default;
    virtual void Start(AttributionConfig config) = 0;
    // Attached to every later report.
    virtual void AddSessionParameter(const std::string& name, const std::string& value) = 0;
    virtual void TrackEvent(const std::string& token, double revenue, const std::string& currency) = 0;
    virtual void TrackAdRevenue(const AdRevenueRecord& record) = 0;
    virtual std::optional<AttributionInfo> CurrentAttribution() const = 0;
    // The source identifier of advertisement revenue that comes through mediation.
    virtual std::string MediationSource() const = 0;
};

}  // namespace platform
