#pragma once
// The services layer's start-up object: the first one of a session starts the token table, the
// profile, the advertisement service, the store, the app services (analytics, remote pacing and
// push messaging) and the social SDK, and then game analytics. It grants the removal of
// advertisements that the store reports owned, and asks for an app-open advertisement when the
// player comes back after 45 s or more away.
#include <boost/describe.hpp>

#include <string>

#include "engine/core/component.h"
#include "platform/analytics/app_services.h"
#include "services/iap/CIAPBase.h"

namespace Ruvo {

class SDK : public engine::Component {
public:
    static constexpr double kComeBackSeconds = 45;
    // Seconds of inactivity after which analytics counts a new visit.
    static constexpr double kAnalyticsSessionTimeout = 30 * 60;

    // Whether a start-up object has run in this session.
    static bool IsSDK();
    // The window tells these when the game goes to the background and comes back.
    void OnApplicationPause(bool paused);
    // The store's answer to its initialisation.
    void IAPCallBack(bool flag);

    platform::DependencyStatus dependencyStatus = platform::DependencyStatus::UnavailableOther;
    bool isAppServicesInitialized = false;
    std::string pause_time;

    BOOST_DESCRIBE_CLASS(SDK, (engine::Component), (), (), ())

protected:
    void OnCreate() override;
    void Start() override;
    void OnDestroy() override;

private:
    void DependenciesChecked(platform::DependencyStatus status);
    void InitializeAppServices();
    void FetchDataAsync();
    void FetchComplete();
    void DisplayData();

    bool running_ = false;
    IAP::SubscriptionHandle iapSubscription_;
};

}  // namespace Ruvo
