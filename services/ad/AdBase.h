#pragma once
// The advertisement service every caller uses, through Ruvo::Ad::Morvel::Instance().ad: rewarded
// advertisements, interstitials paced by a stored clock, the banner and the rectangle view. Each
// request names its placement, a scene and a position, for the analytics events.
#include <functional>
#include <string>
#include <string_view>

namespace engine {
class World;
}

namespace Ruvo::Ad {

class AdBase {
public:
    using Action = std::function<void()>;
    static constexpr std::string_view AD_LAST_TIME_KEY = "Morvel_Ad_last_time";

    explicit AdBase(engine::World& world);
    virtual ~AdBase() = default;

    virtual void Init() = 0;
    virtual void ShowAppOpen(std::string_view scenes, std::string_view position) = 0;
    virtual void ShowBanner(std::string_view scenes, std::string_view position) = 0;
    virtual void HidBanner(std::string_view scenes, std::string_view position) = 0;
    virtual void ShowMREC(std::string_view scenes, std::string_view position) = 0;
    virtual void HidMREC(std::string_view scenes, std::string_view position) = 0;
    // Ends in exactly one of success, error or skip.
    virtual void ShowRewardAd(std::string_view scenes, std::string_view position, Action success,
                              Action error, Action skip) = 0;
    // Ends in its close callback, exactly once.
    virtual void ShowAd(std::string_view scenes, std::string_view position, Action close) = 0;

    // The interstitial clock: the local time before which no interstitial is shown.
    std::string getAdLastTime();
    // Whether the clock has passed; a clock that cannot be read counts as passed.
    bool checkAdTimeOut();
    // Moves the clock to now + seconds, whatever it held, and puts it on disk at once.
    void setAdLastTime(double seconds);

    bool isRewardFinish = false;
    int rewardedAdsRetryAttempt = 0;
    Action rewardSuccessAction, rewardErrorAction, rewardSkipAction;
    int interstitialRetryAttempt = 0;
    Action insterAdsCloseAction;
    int mrecAdsRetryAttempt = 0;
    int appOpenAdsRetryAttempt = 0;
    int levelAd = 5;
    int ads_gap = 60;         // seconds; after an interstitial the next waits three times this
    int ads_gap_reward = 60;  // seconds; after a rewarded advertisement the next interstitial waits this
    std::string AD_Last_time;

protected:
    engine::World& world_;
};

}  // namespace Ruvo::Ad
