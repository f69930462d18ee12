/*
 * Starts the services once and reacts to what they report. The first instance opens the profile,
 * ads and store and asks for a dependency check; only the status Available leads on to analytics,
 * remote config and push. The fetched config passes through FetchComplete and DisplayData to set
 * the ad gaps. Apart from that chain, a store answer can remove the ads, and a return from a pause
 * can show an app-open ad.
 */
#include "services/startup/SDK.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "platform/analytics/game_analytics.h"
#include "platform/analytics/social.h"
#include "platform/providers.h"
#include "services/ad/Morvel.h"
#include "services/analytics/MTrackEvenTxt.h"
#include "services/analytics/ReportManager.h"
#include "services/iap/MVIAPManager.h"
#include "services/profile/PlayMan.h"
#include "services/utils/Log.h"

ENGINE_COMPONENT(Ruvo::SDK);

namespace Ruvo {
namespace {

using IAP::MVIAPManager;

constexpr const char* kSignUpProperty = "sign_up_method";
constexpr const char* kSignUpMethod = "Google";

// Shared by all instances and not reset in OnDestroy, so a later SDK counts as a duplicate even
// after the first one is gone.
struct StartupState {
    bool started = false;
};

// DisplayData copies only ads_gap and ads_gap_reward out of the config into the ad object.
std::map<std::string, std::int64_t> RemoteDefaults() {
    return {{"ads_gap", 60},   {"ads_gap_reward", 60},      {"ads_time", 1},
            {"ads_random", 1}, {"ads_fix_time_second", 60}, {"ads_level_pass", 5}};
}

}  // namespace

bool SDK::IsSDK() {
    return engine::Single<StartupState>().started;
}

void SDK::OnCreate() {
    StartupState& state = engine::Single<StartupState>();
    if (state.started) {
        GetNode().Destroy();
        return;
    }
    state.started = true;
    // Marks the instance that did the start-up. Start and OnDestroy check it, so that a duplicate
    // on its way out neither starts the game analytics nor clears the push handlers in use.
    running_ = true;
    pause_time = GetWorld().Now().ToString();

    Analytics::MTrackEvenTxt::Instance().Hello();
    PlayMan::Instance().Init();
    Ad::Morvel::Instance().Init();
    // Subscribing comes before Init so that an answer given while Init runs is not missed.
    iapSubscription_ =
        MVIAPManager::Instance().OnInitEvent.Subscribe([this](bool flag) { IAPCallBack(flag); });
    MVIAPManager::Instance().Init();

    platform::Providers& providers = platform::GetProviders();
    providers.GetAppServices().CheckDependencies(
        [this](platform::DependencyStatus status) { DependenciesChecked(status); });
    providers.GetSocial().Start(
        [](bool initialized) {
            if (initialized) platform::GetProviders().GetSocial().ActivateApp();
        },
        [](bool) {});
}

void SDK::Start() {
    if (!running_) return;
    platform::GameAnalytics& gameAnalytics = platform::GetProviders().GetGameAnalytics();
    if (!gameAnalytics.NeedsTrackingAuthorization()) {
        gameAnalytics.Start();
        return;
    }
    // Every answer the player can give starts it; only what it may track differs.
    gameAnalytics.RequestTrackingAuthorization(
        [](platform::TrackingStatus) { platform::GetProviders().GetGameAnalytics().Start(); });
}

void SDK::OnDestroy() {
    if (!running_) return;
    // The handler captures this component, so the subscription has to end with it.
    MVIAPManager::Instance().OnInitEvent.Unsubscribe(iapSubscription_);
    platform::GetProviders().GetPush().ClearHandlers();
}

void SDK::DependenciesChecked(platform::DependencyStatus status) {
    dependencyStatus = status;
    // Any other status ends the chain here: no user id is set, nothing is fetched and
    // ReportManager is not told OK.
    if (status != platform::DependencyStatus::Available) {
        engine::LogError(
            fmt::format("The app services are unavailable ({}): analytics, remote pacing and push "
                        "messages stay off",
                        platform::ToString(status)));
        return;
    }
    InitializeAppServices();
    FetchDataAsync();
    Analytics::ReportManager::SetOK();
}

void SDK::InitializeAppServices() {
    platform::Providers& providers = platform::GetProviders();
    platform::Analytics& analytics = providers.GetAnalytics();
    analytics.SetCollectionEnabled(true);
    analytics.SetUserProperty(kSignUpProperty, kSignUpMethod);
    // The id is the profile's UUID, so PlayMan has to be loaded by now; its Init call in OnCreate
    // comes before the dependency check.
    analytics.SetUserId(PlayMan::Instance().GetUUID());
    analytics.SetSessionTimeout(kAnalyticsSessionTimeout);

    // The flag is set in the callback, so it turns true when SetDefaults reports back, not merely
    // because this method has returned.
    providers.GetRemoteConfig().SetDefaults(RemoteDefaults(), [this] { isAppServicesInitialized = true; });

    platform::Push& push = providers.GetPush();
    push.RequestToken([](bool, const std::string&) {});
    push.SetHandlers([](const platform::PushMessage& message) { utils::Log::Instance().L(message.title); },
                     [](const std::string&) {});
    push.RequestPermission([](bool) {});
}

void SDK::FetchDataAsync() {
    platform::GetProviders().GetRemoteConfig().Fetch(0, [this] { FetchComplete(); });
}

void SDK::FetchComplete() {
    platform::RemoteConfig& config = platform::GetProviders().GetRemoteConfig();
    // After a failed fetch the ad gaps stay as they were, since DisplayData runs only from the
    // Activate callback.
    if (config.LastFetchStatus() != platform::FetchStatus::Success) return;
    config.Activate([this](bool) { DisplayData(); });
}

void SDK::DisplayData() {
    const platform::RemoteConfig& config = platform::GetProviders().GetRemoteConfig();
    Ad::AdBase& ad = *Ad::Morvel::Instance().ad;
    // The config holds 64-bit numbers and the ad object takes int, so a gap has to fit into an int
    // to arrive unchanged.
    ad.ads_gap_reward = static_cast<int>(config.GetInt64("ads_gap_reward"));
    ad.ads_gap = static_cast<int>(config.GetInt64("ads_gap"));
}

void SDK::IAPCallBack(bool) {
    PlayMan& profile = PlayMan::Instance();
    MVIAPManager& store = MVIAPManager::Instance();
    // The flag passed in is ignored and the store itself is asked. A profile already marked leaves
    // early, so repeated answers do not save the record or hide the banner again.
    if (profile.IsRemoveAd() || !store.IsInitialized()) return;
    // Either purchase is enough: the method gives up only when neither is active.
    if (!store.IsActive(MVIAPManager::IAP_MV_ID::IAP_ID_remove_ads) &&
        !store.IsActive(MVIAPManager::IAP_MV_ID::IAP_ID_tools_pack_03)) {
        return;
    }
    profile.SetRemoveAd();
    Ad::Morvel::Instance().ad->HidBanner("RemoveAd", "RemoveAd");
}

void SDK::OnApplicationPause(bool paused) {
    engine::World& world = GetWorld();
    if (paused) {
        // Stores the moment from which a return counts, not the time of the pause. If
        // kComeBackSeconds were 30, a pause at 12:00:00 would store 12:00:30, so a return at
        // 12:00:29 shows nothing and one at 12:00:30 shows the ad.
        pause_time = world.Now().AddSeconds(kComeBackSeconds).ToString();
        return;
    }
    const auto comeBack = engine::DateTime::Parse(pause_time);
    // A pause_time that cannot be parsed shows no ad.
    if (comeBack && *comeBack <= world.Now()) Ad::Morvel::Instance().ad->ShowAppOpen("GamePlay", "ComeBack");
}

}  // namespace Ruvo
