/*
 * Drives advertisements through the mediation network and turns its notifications into game
 * callbacks, analytics events and fresh loads. Init registers the object as listener, and the
 * first loads wait for OnSdkInitialized. From then on a rewarded or interstitial advertisement
 * goes round a loop: load, show on request, then hidden or failed, which ends the request and
 * loads the next. rewardedShowing_ and interstitialShowing_ steer the loop: raised just before
 * Show and lowered by the closing notification, they keep the loaders from clearing the callbacks
 * of the request on screen.
 */
#include "services/ad/AdMediation.h"

#include <algorithm>
#include <cmath>

#include "engine/core/world.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/LoadPanel.h"
#include "platform/providers.h"
#include "services/BuildSettings.h"
#include "services/analytics/REQ_FIX.h"
#include "services/analytics/ReportManager.h"
#include "services/analytics/RevenueAd.h"
#include "services/profile/PlayMan.h"
#include "services/ui/WaitToDoSomething.h"
#include "services/utils/Log.h"

namespace Ruvo::Ad {
namespace {

using Analytics::ReportManager;
using Analytics::REQ_FIX;
using platform::AdAction;
using platform::AdKind;
using platform::AdType;

constexpr const char* kUserIdParameter = "Morvel_USER_ID";
constexpr const char* kAttributionReceiver = "Morvel";
constexpr const char* kRevenueCurrency = "USD";
// No interstitial for the first three gaps of a session, nor for three gaps after each one.
constexpr int kInterstitialGaps = 3;

platform::AdNetwork& Network() {
    return platform::GetProviders().Ads();
}

// Callers may leave a callback out; an empty one is passed over.
void Run(const AdBase::Action& action) {
    if (action) action();
}

}  // namespace

AdMediation::AdMediation(engine::World& world)
    : AdBase(world),
      bannerAdUnitId(BuildSettings::kBannerAdUnit),
      interstitialAdUnitId(BuildSettings::kInterstitialAdUnit),
      rewardedAdsAdUnitId(BuildSettings::kRewardedAdUnit),
      AppOpenAdUnitId(BuildSettings::kAppOpenAdUnit),
      mrecAdUnitId(BuildSettings::kRectangleAdUnit) {}

// Init made this object the network's listener, so it withdraws here; otherwise the network could
// call a destroyed object. FindSingle may return null, and then there is no network to withdraw
// from.
AdMediation::~AdMediation() {
    if (auto* providers = world_.FindSingle<platform::Providers>()) providers->Ads().SetListener(nullptr);
}

// Two to the power of the failures, with the exponent capped: 3 failures give 2^3 = 8 s, while 6,
// 7 or 20 give 2^6 = 64 s. Without the cap a long offline spell would push the next try ever
// further away.
double AdMediation::RetryDelay(int failures) {
    return std::pow(2.0, std::min(kLongestRetryDoubling, failures));
}

// Gate for the banner, the rectangle and the interstitial. ShowRewardAd does not ask it, so these
// players can still watch an advertisement for its reward.
bool AdMediation::RemovedOrNew() const {
    const PlayMan& profile = PlayMan::Instance();
    return profile.IsRemoveAd() || profile.IsNew();
}

// The last argument differs by stage: request and loaded reports pass the ad unit id, while show,
// click, reward and failed-show reports pass the position kept in RE_POST or IN_POST.
void AdMediation::Report(AdAction action, AdType type, const std::string& placement) const {
    platform::GetProviders().GetGameAnalytics().AdEvent(action, type, Network().Name(), placement);
}

void AdMediation::Init() {
    platform::AdNetwork& network = Network();
    // Listener, key and user id go in before Initialize, so that OnSdkInitialized finds its
    // listener however soon it comes.
    network.SetListener(this);
    network.SetSdkKey(BuildSettings::kAdSdkKey);
    const std::string& id = PlayMan::Instance().GetUUID();
    network.SetUserId(id);
    platform::GetProviders().GetAttribution().AddSessionParameter(kUserIdParameter, id);
    network.Initialize();
    platform::GetProviders().GetGameAnalytics().SetCustomUserId(id);
}

void AdMediation::OnSdkInitialized() {
    platform::GetProviders().GetAttribution().Start(
        platform::AttributionConfig{.appToken = BuildSettings::kAttributionToken,
                                    .environment = platform::AttributionEnvironment::Production,
                                    .suppressLog = true,
                                    .callbackObject = kAttributionReceiver,
                                    .onAttributionChanged = [this](const platform::AttributionInfo& info) {
                                        attributionChangedDelegate(info);
                                    }});
    // Consent is set ahead of the loads below, so that no request from here goes out before it.
    Network().SetConsent({.userConsent = true, .ageRestricted = false, .doNotSell = false});
    // Starts the session's wait, which ShowAd tests through checkAdTimeOut. With an ads_gap of 30,
    // for example, it passes 3 * 30 = 90.
    setAdLastTime(kInterstitialGaps * ads_gap);
    // Both kinds are loaded even for a player who gets no interstitials, because ShowAd makes that
    // check at the moment of the request.
    InitializeRewardedAds();
    InitializeInterstitialAds();
    if (!PlayMan::Instance().IsRemoveAd() && !PlayMan::Instance().IsNew()) InitializeBannerAds();
}

void AdMediation::InitializeRewardedAds() {
    LoadRewardedAd();
}

void AdMediation::InitializeInterstitialAds() {
    LoadInterstitial();
}

// The banner gets no Load call here, unlike the rectangle, and OnAdLoadFailed does not retry it.
void AdMediation::InitializeBannerAds() {
    // Made hidden; a banner view component in the scene shows it.
    Network().CreateView(
        AdKind::Banner, bannerAdUnitId,
        {.position = platform::ViewPosition::BottomCenter, .adaptive = false, .background = {0, 0, 0, 0}});
    bannerCreated_ = true;
}

void AdMediation::InitializeMRecAds() {
    Network().CreateView(AdKind::Rectangle, mrecAdUnitId, {.position = platform::ViewPosition::BottomCenter});
    LoadMRecAds();
}

void AdMediation::InitializeAppOpen() {
    Network().Load(AdKind::AppOpen, AppOpenAdUnitId);
}

// Runs at start-up, after a failed load and after a rewarded advertisement ends. With none on
// screen it wipes the callbacks and the reward mark, so a caller that still owes an outcome must
// take it out of its member first, as OnAdHidden and OnAdDisplayFailed do.
void AdMediation::LoadRewardedAd() {
    // A load while an advertisement is on screen must not take that one's callbacks or reward.
    if (!rewardedShowing_) {
        rewardSuccessAction = nullptr;
        rewardErrorAction = nullptr;
        rewardSkipAction = nullptr;
        isRewardFinish = false;
    }
    Network().Load(AdKind::Rewarded, rewardedAdsAdUnitId);
    Report(AdAction::Request, AdType::RewardedVideo, rewardedAdsAdUnitId);
    ReportManager::Send(REQ_FIX::Rewarded_Loading);
}

void AdMediation::LoadInterstitial() {
    if (!interstitialShowing_) insterAdsCloseAction = nullptr;
    Network().Load(AdKind::Interstitial, interstitialAdUnitId);
    ReportManager::Send(REQ_FIX::Interstitial_Loading);
    Report(AdAction::Request, AdType::Interstitial, interstitialAdUnitId);
}

void AdMediation::LoadMRecAds() {
    // Refresh stays off until ShowMREC turns it on, so that a rectangle nobody sees is not
    // renewed.
    Network().SetAutoRefresh(AdKind::Rectangle, mrecAdUnitId, false);
    Network().Load(AdKind::Rectangle, mrecAdUnitId);
}

// A success clears the failure count of its own kind. After five failures and one success, the
// next failure counts as the first again and waits 2 s, not 64 s.
void AdMediation::OnAdLoaded(AdKind kind, const platform::AdInfo&) {
    switch (kind) {
        case AdKind::Rewarded:
            rewardedAdsRetryAttempt = 0;
            ReportManager::Send(REQ_FIX::Rewarded_Load_Success);
            Report(AdAction::Loaded, AdType::RewardedVideo, rewardedAdsAdUnitId);
            break;
        case AdKind::Interstitial:
            interstitialRetryAttempt = 0;
            ReportManager::Send(REQ_FIX::Interstitial_Load_Success);
            Report(AdAction::Loaded, AdType::Interstitial, interstitialAdUnitId);
            break;
        case AdKind::Rectangle: mrecAdsRetryAttempt = 0; break;
        case AdKind::AppOpen: appOpenAdsRetryAttempt = 0; break;
        case AdKind::Banner: break;
    }
}

void AdMediation::OnAdLoadFailed(AdKind kind, const std::string&, const platform::AdError&) {
    switch (kind) {
        case AdKind::Rewarded:
            ReportManager::Send(REQ_FIX::Rewarded_Load_Error);
            RetryLoad(kind, rewardedAdsRetryAttempt);
            break;
        case AdKind::Interstitial:
            ReportManager::Send(REQ_FIX::Interstitial_Load_Error);
            RetryLoad(kind, interstitialRetryAttempt);
            break;
        case AdKind::Rectangle: RetryLoad(kind, mrecAdsRetryAttempt); break;
        case AdKind::AppOpen: RetryLoad(kind, appOpenAdsRetryAttempt); break;
        case AdKind::Banner: break;
    }
}

// Counts first and then waits, so the first failure gives RetryDelay(1) = 2 s. The reference is to
// the counter of the failing kind, so one kind's failures do not lengthen another's wait.
void AdMediation::RetryLoad(AdKind kind, int& failures) {
    ++failures;
    // The delayed call keeps the kind and picks the loader when it fires. The rewarded and
    // interstitial loaders therefore test their showing flag at that later moment, not now.
    UI::WaitToDoSomething::Instance().WaitForTimeToDo(RetryDelay(failures), [this, kind] {
        switch (kind) {
            case AdKind::Rewarded: LoadRewardedAd(); break;
            case AdKind::Interstitial: LoadInterstitial(); break;
            case AdKind::Rectangle: LoadMRecAds(); break;
            case AdKind::AppOpen: Network().Load(AdKind::AppOpen, AppOpenAdUnitId); break;
            case AdKind::Banner: break;
        }
    });
}

void AdMediation::ShowAppOpen(std::string_view, std::string_view) {}

void AdMediation::ShowBanner(std::string_view, std::string_view) {
    if (RemovedOrNew()) return;
    Network().ShowView(AdKind::Banner, bannerAdUnitId);
    Network().SetAutoRefresh(AdKind::Banner, bannerAdUnitId, true);
}

// Does not ask RemovedOrNew, so a banner already on screen can still be taken down after the
// player's status changes. Refresh stops before the view is hidden.
void AdMediation::HidBanner(std::string_view, std::string_view) {
    Network().SetAutoRefresh(AdKind::Banner, bannerAdUnitId, false);
    Network().HideView(AdKind::Banner, bannerAdUnitId);
}

void AdMediation::ShowMREC(std::string_view, std::string_view) {
    if (RemovedOrNew()) return;
    Network().ShowView(AdKind::Rectangle, mrecAdUnitId);
    Network().SetAutoRefresh(AdKind::Rectangle, mrecAdUnitId, true);
}

void AdMediation::HidMREC(std::string_view, std::string_view) {
    Network().SetAutoRefresh(AdKind::Rectangle, mrecAdUnitId, false);
    Network().HideView(AdKind::Rectangle, mrecAdUnitId);
    // Requests the next rectangle at once, so that it has time to load before the next ShowMREC.
    LoadMRecAds();
}

// A request ends through one of its callbacks: error at once when nothing can be shown, error from
// OnAdDisplayFailed when the show breaks down, and success or skip from OnAdHidden.
void AdMediation::ShowRewardAd(std::string_view scenes, std::string_view position, Action success,
                               Action error, Action skip) {
    if (IsShowing()) {
        // The advertisement on screen keeps its callbacks and still pays; the newcomer is refused.
        ReportManager::SendAdEvent(REQ_FIX::Rewarded_NoAd, scenes, position);
        Run(error);
        return;
    }
    rewardSuccessAction = std::move(success);
    rewardErrorAction = std::move(error);
    rewardSkipAction = std::move(skip);
    ReportManager::SendAdEvent(REQ_FIX::Rewarded_WillShow, scenes, position);
    // Kept in a member because the display, click and reward reports are made in later
    // notifications.
    RE_POST = position;
    if (Network().IsReady(AdKind::Rewarded, rewardedAdsAdUnitId)) {
        // The framework's loading overlay waited for this answer; the advertisement takes the screen.
        Lumo::ViewMgr::HideViewPage<Lumo::LoadPanel>();
        // Raised before Show, because the reward, hidden and display-failed handlers ignore a
        // rewarded advertisement while the flag is down. A notification arriving from inside Show
        // would otherwise be lost.
        rewardedShowing_ = true;
        Network().Show(AdKind::Rewarded, rewardedAdsAdUnitId, RE_POST);
        return;
    }
    // Taken out before it runs, so that nothing later can end this request a second time.
    Run(std::exchange(rewardErrorAction, nullptr));
    rewardSuccessAction = nullptr;
    rewardSkipAction = nullptr;
    ReportManager::SendAdEvent(REQ_FIX::Rewarded_NoAd, scenes, position);
    Report(AdAction::FailedShow, AdType::RewardedVideo, RE_POST);
}

// The close callback runs whether or not an advertisement appears: at once when the request is
// turned away, otherwise from OnAdHidden or OnAdDisplayFailed. The caller can hang its next step
// on it without asking which case occurred.
void AdMediation::ShowAd(std::string_view scenes, std::string_view position, Action close) {
    if (IsShowing()) {
        Run(close);
        return;
    }
    insterAdsCloseAction = std::move(close);
    if (RemovedOrNew()) {
        // The member is emptied before the call, so a callback that asks for another interstitial
        // can store its own there and this one cannot run again.
        Run(std::exchange(insterAdsCloseAction, nullptr));
        return;
    }
    IN_POST = position;
    // Sent before the wait is tested, so this event counts requests that may still end in
    // Interstitial_CD or Interstitial_NoAd. Calls turned away above send no event.
    ReportManager::SendAdEvent(REQ_FIX::Interstitial_WillShow, scenes, position);
    if (!checkAdTimeOut()) {
        Run(std::exchange(insterAdsCloseAction, nullptr));
        ReportManager::SendAdEvent(REQ_FIX::Interstitial_CD, scenes, position);
        return;
    }
    if (Network().IsReady(AdKind::Interstitial, interstitialAdUnitId)) {
        interstitialShowing_ = true;
        Network().Show(AdKind::Interstitial, interstitialAdUnitId, IN_POST);
        return;
    }
    Report(AdAction::FailedShow, AdType::Interstitial, IN_POST);
    ReportManager::SendAdEvent(REQ_FIX::Interstitial_NoAd, scenes, position);
    Run(std::exchange(insterAdsCloseAction, nullptr));
}

void AdMediation::OnAdDisplayed(AdKind kind, const platform::AdInfo&) {
    if (kind == AdKind::Rewarded) {
        ReportManager::Send(REQ_FIX::Rewarded_Show_Success);
        Report(AdAction::Show, AdType::RewardedVideo, RE_POST);
    } else if (kind == AdKind::Interstitial) {
        ReportManager::Send(REQ_FIX::Interstitial_Show_Success);
        Report(AdAction::Show, AdType::Interstitial, IN_POST);
    }
}

void AdMediation::OnAdClicked(AdKind kind, const platform::AdInfo&) {
    if (kind == AdKind::Rewarded) {
        ReportManager::Send(REQ_FIX::Rewarded_Clicked);
        Report(AdAction::Clicked, AdType::RewardedVideo, RE_POST);
    } else if (kind == AdKind::Interstitial) {
        ReportManager::Send(REQ_FIX::Interstitial_Clicked);
        Report(AdAction::Clicked, AdType::Interstitial, IN_POST);
    }
}

// Only marks the reward; OnAdHidden pays it once the advertisement has left the screen. The mark
// therefore has to arrive before the hidden notification.
void AdMediation::OnAdRewarded(const platform::AdInfo&, const std::string&, int) {
    if (rewardedShowing_) isRewardFinish = true;
}

void AdMediation::OnAdHidden(AdKind kind, const platform::AdInfo&) {
    if (kind == AdKind::Rewarded) {
        // A repeated notification for the same advertisement stops here, so its outcome does not
        // run twice.
        if (!rewardedShowing_) return;
        rewardedShowing_ = false;
        // Chosen and run before LoadRewardedAd, which resets isRewardFinish and clears the
        // callbacks now that the showing flag is down.
        Action outcome;
        if (isRewardFinish) {
            Report(AdAction::RewardReceived, AdType::RewardedVideo, RE_POST);
            ReportManager::Send(REQ_FIX::Rewarded_Reward);
            outcome = std::exchange(rewardSuccessAction, nullptr);
        } else {
            ReportManager::Send(REQ_FIX::Rewarded_Skip);
            outcome = std::exchange(rewardSkipAction, nullptr);
        }
        Run(outcome);
        LoadRewardedAd();
        ReportManager::Send(REQ_FIX::Rewarded_Close);
        // Rewarded or skipped alike, the advertisement also sets the interstitial wait, here to
        // ads_gap_reward instead of three times ads_gap.
        setAdLastTime(ads_gap_reward);
    } else if (kind == AdKind::Interstitial) {
        if (!interstitialShowing_) return;
        interstitialShowing_ = false;
        ReportManager::Send(REQ_FIX::Interstitial_Close);
        // Taken out first, because the flag is down and LoadInterstitial would clear the member.
        // The load and the new wait come before the callback, so a ShowAd made from inside it
        // already meets that wait.
        Action close = std::exchange(insterAdsCloseAction, nullptr);
        LoadInterstitial();
        setAdLastTime(kInterstitialGaps * ads_gap);
        Run(close);
    } else if (kind == AdKind::AppOpen) {
        Network().Load(AdKind::AppOpen, AppOpenAdUnitId);
    }
}

void AdMediation::OnAdDisplayFailed(AdKind kind, const platform::AdInfo&, const platform::AdError&) {
    if (kind == AdKind::Rewarded) {
        if (!rewardedShowing_) return;
        rewardedShowing_ = false;
        Report(AdAction::FailedShow, AdType::RewardedVideo, RE_POST);
        // Has to run before the load, which would otherwise drop the callback unrun.
        Run(std::exchange(rewardErrorAction, nullptr));
        LoadRewardedAd();
        ReportManager::Send(REQ_FIX::Rewarded_Show_Error);
    } else if (kind == AdKind::Interstitial) {
        if (!interstitialShowing_) return;
        interstitialShowing_ = false;
        ReportManager::Send(REQ_FIX::Interstitial_Show_Error);
        Report(AdAction::FailedShow, AdType::Interstitial, IN_POST);
        // Runs before the load for the same reason as the rewarded callback. The wait is not set
        // again here, so a failed show does not cost the player's next interstitial another three
        // gaps.
        Run(std::exchange(insterAdsCloseAction, nullptr));
        LoadInterstitial();
    }
}

// The kind is ignored, so revenue of every kind counts. A payment of 0.01 goes to attribution as
// 0.01 in kRevenueCurrency and adds the same 0.01 to RevenueAd.
void AdMediation::OnAdRevenuePaid(AdKind, const platform::AdInfo& info) {
    platform::Attribution& attribution = platform::GetProviders().GetAttribution();
    attribution.TrackAdRevenue({.source = attribution.MediationSource(),
                                .revenue = info.revenue,
                                .currency = kRevenueCurrency,
                                .network = info.networkName,
                                .adUnitId = info.adUnitId,
                                .placement = info.placement});
    Analytics::RevenueAd::Instance().add(info.revenue);
}

// Sends two events: the tracker name just delivered, and the one attribution holds when asked. If
// it holds none, the second is the bare "TrackerName_2_".
void AdMediation::attributionChangedDelegate(const platform::AttributionInfo& attribution) {
    ReportManager::Send("TrackerName_" + attribution.trackerName);
    const auto current = platform::GetProviders().GetAttribution().CurrentAttribution();
    ReportManager::Send("TrackerName_2_" + (current ? current->trackerName : std::string()));
}

}  // namespace Ruvo::Ad
