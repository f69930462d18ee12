#pragma once
// The game-analytics SDK: advertisement events and purchase business events under a custom user id.
#include <functional>
#include <string>

namespace platform {

enum class AdAction { Clicked, Show, FailedShow, RewardReceived, Request, Loaded };
enum class AdType { Video, RewardedVideo, Playable, Interstitial, OfferWall, Banner };
enum class TrackingStatus { NotDetermined, Restricted, Denied, Authorized };

struct BusinessEvent {
    std::string currency;
    int amount = 0;
    std::string itemType;
    std::string itemId;
    std::string cartType;
    std::string receipt;
    std::string signature;
};

class GameAnalytics {
public:
    virtual ~GameAnalytics() = default;
    virtual void Start() = 0;
    virtual void SetCustomUserId(const std::string& id) = 0;
    virtual void AdEvent(AdAction action, AdType type, const std::string& adSdk,
                         const std::string& placement) = 0;
    // A purchase through the platform store.
    virtual void StorePurchase(const BusinessEvent& event) = 0;
    // Phones that ask the player before tracking; the answer arrives on a later frame.
    virtual bool NeedsTrackingAuthorization() const = 0;
    virtual void RequestTrackingAuthorization(std::function<void(TrackingStatus)> done) = 0;
};

}  // namespace platform
