#pragma once
// The advertisement mediation service: one SDK that loads and shows rewarded and full-screen
// advertisements by ad unit, and keeps banner and rectangle views. Every answer arrives on a later
// frame, on the main thread, through the listener; no call answers inside itself.
#include <string>

#include "engine/core/math.h"

namespace platform {

enum class AdKind { Banner, Rectangle, Interstitial, Rewarded, AppOpen };

// What the SDK tells about one advertisement.
struct AdInfo {
    std::string adUnitId;
    std::string networkName;
    std::string placement;
    double revenue = 0;  // US dollars, filled for revenue reports
};

struct AdError {
    int code = 0;
    std::string message;
};

struct AdConsent {
    bool userConsent = false;
    bool ageRestricted = false;
    bool doNotSell = false;
};

enum class ViewPosition { BottomCenter, TopCenter };

struct ViewStyle {
    ViewPosition position = ViewPosition::BottomCenter;
    bool adaptive = false;
    engine::Color background{0, 0, 0, 0};
};

class AdListener {
public:
    virtual ~AdListener() = default;
    virtual void OnSdkInitialized() = 0;
    virtual void OnAdLoaded(AdKind kind, const AdInfo& info) = 0;
    virtual void OnAdLoadFailed(AdKind kind, const std::string& adUnitId, const AdError& error) = 0;
    virtual void OnAdDisplayed(AdKind kind, const AdInfo& info) = 0;
    virtual void OnAdDisplayFailed(AdKind kind, const AdInfo& info, const AdError& error) = 0;
    virtual void OnAdClicked(AdKind kind, const AdInfo& info) = 0;
    // The advertisement closed.
    virtual void OnAdHidden(AdKind kind, const AdInfo& info) = 0;
    // The viewer earned the reward of the rewarded advertisement on screen.
    virtual void OnAdRewarded(const AdInfo& info, const std::string& label, int amount) = 0;
    virtual void OnAdRevenuePaid(AdKind kind, const AdInfo& info) = 0;
    virtual void OnAdExpanded(AdKind, const AdInfo&) {}
    virtual void OnAdCollapsed(AdKind, const AdInfo&) {}
};

class AdNetwork {
public:
    virtual ~AdNetwork() = default;
    // The SDK's own name, as game analytics wants it.
    virtual std::string Name() const = 0;
    // Nullptr stops the answers.
    virtual void SetListener(AdListener* listener) = 0;
    virtual void SetSdkKey(const std::string& key) = 0;
    virtual void SetUserId(const std::string& id) = 0;
    virtual void SetConsent(const AdConsent& consent) = 0;
    // OnSdkInitialized follows.
    virtual void Initialize() = 0;

    // Rewarded, interstitial and app-open advertisements: OnAdLoaded or OnAdLoadFailed follows.
    virtual void Load(AdKind kind, const std::string& adUnitId) = 0;
    virtual bool IsReady(AdKind kind, const std::string& adUnitId) const = 0;
    // OnAdDisplayed or OnAdDisplayFailed follows, and OnAdHidden when the viewer closes it.
    virtual void Show(AdKind kind, const std::string& adUnitId, const std::string& placement) = 0;

    // Banner and rectangle views: made hidden, then shown and hidden as asked.
    virtual void CreateView(AdKind kind, const std::string& adUnitId, const ViewStyle& style) = 0;
    virtual void ShowView(AdKind kind, const std::string& adUnitId) = 0;
    virtual void HideView(AdKind kind, const std::string& adUnitId) = 0;
    virtual void SetAutoRefresh(AdKind kind, const std::string& adUnitId, bool on) = 0;
};

}  // namespace platform
