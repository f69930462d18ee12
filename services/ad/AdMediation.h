#pragma once
// The advertisement service over the mediation SDK. It reports every stage of the rewarded and
// interstitial life cycle, forwards revenue, retries failed loads after 2, 4, 8, 16, 32 and then
// 64 s, and holds one request of each kind at a time: a request that comes while an advertisement
// is on screen ends at once and leaves the first one's callbacks in place.
#include <string>

#include "platform/ads/ad_network.h"
#include "platform/analytics/attribution.h"
#include "platform/analytics/game_analytics.h"
#include "services/ad/AdBase.h"

namespace Ruvo::Ad {

class AdMediation final : public AdBase, public platform::AdListener {
public:
    static constexpr int kLongestRetryDoubling = 6;

    explicit AdMediation(engine::World& world);
    ~AdMediation() override;

    void Init() override;
    void ShowAppOpen(std::string_view scenes, std::string_view position) override;
    void ShowBanner(std::string_view scenes, std::string_view position) override;
    void HidBanner(std::string_view scenes, std::string_view position) override;
    void ShowMREC(std::string_view scenes, std::string_view position) override;
    void HidMREC(std::string_view scenes, std::string_view position) override;
    void ShowRewardAd(std::string_view scenes, std::string_view position, Action success, Action error,
                      Action skip) override;
    void ShowAd(std::string_view scenes, std::string_view position, Action close) override;

    // Seconds before the next load after n failures in a row.
    static double RetryDelay(int failures);
    bool IsShowing() const { return rewardedShowing_ || interstitialShowing_; }
    bool BannerCreated() const { return bannerCreated_; }

    std::string bannerAdUnitId, interstitialAdUnitId, rewardedAdsAdUnitId, AppOpenAdUnitId, mrecAdUnitId;
    std::string RE_POST;
    std::string IN_POST;

    // Mediation notifications.
    void OnSdkInitialized() override;
    void OnAdLoaded(platform::AdKind kind, const platform::AdInfo& info) override;
    void OnAdLoadFailed(platform::AdKind kind, const std::string& adUnitId,
                        const platform::AdError& error) override;
    void OnAdDisplayed(platform::AdKind kind, const platform::AdInfo& info) override;
    void OnAdDisplayFailed(platform::AdKind kind, const platform::AdInfo& info,
                           const platform::AdError& error) override;
    void OnAdClicked(platform::AdKind kind, const platform::AdInfo& info) override;
    void OnAdHidden(platform::AdKind kind, const platform::AdInfo& info) override;
    void OnAdRewarded(const platform::AdInfo& info, const std::string& label, int amount) override;
    void OnAdRevenuePaid(platform::AdKind kind, const platform::AdInfo& info) override;

    void attributionChangedDelegate(const platform::AttributionInfo& attribution);

    // The rectangle and app-open kinds: start-up leaves them unmade, and these are for a game that
    // wants them.
    void InitializeMRecAds();
    void InitializeAppOpen();
    void ShowAppOpenAdIfReady() {}

private:
    void InitializeRewardedAds();
    void InitializeInterstitialAds();
    void InitializeBannerAds();
    void LoadRewardedAd();
    void LoadInterstitial();
    void LoadMRecAds();
    void RetryLoad(platform::AdKind kind, int& failures);
    bool RemovedOrNew() const;
    void Report(platform::AdAction action, platform::AdType type, const std::string& placement) const;

    std::string logTag_ = "AdMediation";
    bool rewardedShowing_ = false;
    bool interstitialShowing_ = false;
    bool bannerCreated_ = false;
};

}  // namespace Ruvo::Ad
