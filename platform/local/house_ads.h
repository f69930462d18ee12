#pragma once
// House advertisements: the game's own cards in its own look, shown the way a mediation SDK shows
// its advertisements, with every notification a real one sends. A load fills after a moment; house
// cards pay no revenue, and say so with a revenue of 0. The rectangle and app-open kinds are not
// offered: their loads fail.
#include <map>
#include <set>
#include <string>
#include <utility>

#include "engine/core/object.h"
#include "platform/ads/ad_network.h"
#include "platform/local/house_ad_card.h"
#include "platform/local/house_banner.h"
#include "platform/local/later.h"

namespace platform {

class HouseAds final : public AdNetwork {
public:
    static constexpr double kLoadSeconds = 0.5;
    static constexpr const char* kNetworkName = "House";
    static constexpr int kNotReady = -1;
    static constexpr int kAlreadyShowing = -2;
    static constexpr int kNotOffered = -3;
    static constexpr int kViewMissing = -4;

    explicit HouseAds(engine::World& world);
    ~HouseAds() override;

    std::string Name() const override { return "HouseAds"; }
    void SetListener(AdListener* listener) override { listener_ = listener; }
    void SetSdkKey(const std::string& key) override { sdkKey_ = key; }
    void SetUserId(const std::string& id) override { userId_ = id; }
    void SetConsent(const AdConsent& consent) override { consent_ = consent; }
    void Initialize() override;

    void Load(AdKind kind, const std::string& adUnitId) override;
    bool IsReady(AdKind kind, const std::string& adUnitId) const override;
    void Show(AdKind kind, const std::string& adUnitId, const std::string& placement) override;

    void CreateView(AdKind kind, const std::string& adUnitId, const ViewStyle& style) override;
    void ShowView(AdKind kind, const std::string& adUnitId) override;
    void HideView(AdKind kind, const std::string& adUnitId) override;
    void SetAutoRefresh(AdKind kind, const std::string& adUnitId, bool on) override;

    // What is on screen (tests close cards and tap banners through these).
    HouseAdCard* ShowingCard() const { return card_.Get(); }
    HouseBanner* Banner() const { return banner_.Get(); }
    bool BannerVisible() const;
    const AdConsent& Consent() const { return consent_; }

private:
    using Slot = std::pair<AdKind, std::string>;
    AdInfo Info(const std::string& adUnitId, const std::string& placement = {}) const;
    void FailDisplay(AdKind kind, const AdInfo& info, int code, std::string message);

    engine::World& world_;
    Later later_;
    AdListener* listener_ = nullptr;
    std::string sdkKey_, userId_;
    AdConsent consent_;
    std::set<Slot> ready_;
    std::set<Slot> loading_;
    engine::Ref<HouseAdCard> card_;
    engine::Ref<HouseBanner> banner_;
    std::string bannerUnit_;
};

}  // namespace platform
