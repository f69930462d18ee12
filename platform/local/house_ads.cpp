/*
 * Plays the part of an ad network with scene views and reports to one listener. Load moves a slot,
 * a pair of kind and unit id, from loading_ to ready_; Show consumes the ready slot and opens a
 * card whose callbacks lead back to the listener. Answers to requests go through later_ and arrive
 * after the request has returned, while clicks, rewards and closes are passed on as they happen.
 * The banner is a single view, made by CreateView and reused.
 */
#include "platform/local/house_ads.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "platform/local/house_ad_card.h"
#include "platform/local/house_banner.h"
#include "platform/local/overlay.h"

namespace platform {

HouseAds::HouseAds(engine::World& world) : world_(world), later_(world) {}

HouseAds::~HouseAds() {
    // The views' callbacks capture this object, so the views are destroyed with it. This bypasses
    // Close, so no OnAdHidden is sent.
    if (HouseAdCard* card = card_.Get()) card->GetNode().Destroy();
    if (HouseBanner* banner = banner_.Get()) banner->GetNode().Destroy();
}

AdInfo HouseAds::Info(const std::string& adUnitId, const std::string& placement) const {
    return AdInfo{.adUnitId = adUnitId, .networkName = kNetworkName, .placement = placement};
}

void HouseAds::Initialize() {
    later_.Run([this] {
        // The listener is looked up when the answer runs, so one set after the request still hears
        // it.
        if (listener_) listener_->OnSdkInitialized();
    });
}

void HouseAds::Load(AdKind kind, const std::string& adUnitId) {
    const Slot slot{kind, adUnitId};
    // Banner is refused here too: a banner is filled by CreateView, which does not pass that kind
    // on to Load.
    if (kind == AdKind::Rectangle || kind == AdKind::AppOpen || kind == AdKind::Banner) {
        later_.Run([this, slot] {
            if (listener_)
                listener_->OnAdLoadFailed(slot.first, slot.second, {kNotOffered, "not a house kind"});
        });
        return;
    }
    // A slot that is ready or still loading starts no second load: two calls for one unit within
    // half a second give one OnAdLoaded.
    if (ready_.contains(slot) || !loading_.insert(slot).second) return;
    later_.Run(
        [this, slot] {
            // The slot changes state before the listener hears of it, so IsReady is already true
            // inside OnAdLoaded.
            loading_.erase(slot);
            ready_.insert(slot);
            if (listener_) listener_->OnAdLoaded(slot.first, Info(slot.second));
        },
        kLoadSeconds);
}

bool HouseAds::IsReady(AdKind kind, const std::string& adUnitId) const {
    return ready_.contains({kind, adUnitId});
}

void HouseAds::FailDisplay(AdKind kind, const AdInfo& info, int code, std::string message) {
    later_.Run([this, kind, info, error = AdError{code, std::move(message)}] {
        if (listener_) listener_->OnAdDisplayFailed(kind, info, error);
    });
}

void HouseAds::Show(AdKind kind, const std::string& adUnitId, const std::string& placement) {
    const AdInfo info = Info(adUnitId, placement);
    // Tested before the slot is consumed, so an advertisement refused for this reason stays ready.
    if (card_) return FailDisplay(kind, info, kAlreadyShowing, "another advertisement is on screen");
    // Checks and consumes in one step. If the card then fails to open, the slot is spent and needs
    // a new Load.
    if (!ready_.erase({kind, adUnitId}))
        return FailDisplay(kind, info, kNotReady, "no advertisement is ready");
    engine::Node* node = OpenOnOverlay(world_, HouseAdCard::kTemplate);
    HouseAdCard* card = node ? node->Get<HouseAdCard>() : nullptr;
    if (!card) {
        if (node) node->Destroy();
        return FailDisplay(kind, info, kViewMissing, "the house card could not be shown");
    }
    card_ = card;
    card->Begin(kind == AdKind::Rewarded, {.clicked =
                                               [this, kind, info] {
                                                   if (listener_) listener_->OnAdClicked(kind, info);
                                               },
                                           .rewarded =
                                               [this, info] {
                                                   if (listener_) listener_->OnAdRewarded(info, "house", 1);
                                               },
                                           .closed =
                                               [this, kind, info] {
                                                   // Cleared before the listener is told, so OnAdHidden
                                                   // may itself call Show without being refused as
                                                   // already showing.
                                                   card_.Reset();
                                                   if (listener_) listener_->OnAdHidden(kind, info);
                                               }});
    later_.Run([this, kind, info] {
        if (!listener_) return;
        listener_->OnAdDisplayed(kind, info);
        listener_->OnAdRevenuePaid(kind, info);
    });
}

void HouseAds::CreateView(AdKind kind, const std::string& adUnitId, const ViewStyle&) {
    if (kind != AdKind::Banner) return Load(kind, adUnitId);
    // A second call keeps the existing strip and changes only the unit it reports under, then
    // answers as loaded again.
    if (!banner_) {
        engine::Node* node = OpenOnOverlay(world_, HouseBanner::kTemplate);
        HouseBanner* banner = node ? node->Get<HouseBanner>() : nullptr;
        if (!banner) {
            if (node) node->Destroy();
            later_.Run([this, adUnitId] {
                if (listener_)
                    listener_->OnAdLoadFailed(AdKind::Banner, adUnitId, {kViewMissing, "no banner view"});
            });
            return;
        }
        node->SetActive(false);
        banner_ = banner;
        banner->Begin([this] {
            // Uses the unit current at the time of the tap, whereas the load answer below keeps
            // the id it was asked for.
            if (listener_) listener_->OnAdClicked(AdKind::Banner, Info(bannerUnit_));
        });
    }
    bannerUnit_ = adUnitId;
    later_.Run([this, adUnitId] {
        if (listener_) listener_->OnAdLoaded(AdKind::Banner, Info(adUnitId));
    });
}

void HouseAds::ShowView(AdKind kind, const std::string&) {
    if (kind != AdKind::Banner || !banner_) return;
    engine::Node& node = banner_->GetNode();
    // Showing an active banner again does nothing, so revenue is reported once per change from
    // hidden to shown.
    if (node.ActiveSelf()) return;
    Overlay(world_);
    node.SetActive(true);
    later_.Run([this] {
        if (listener_) listener_->OnAdRevenuePaid(AdKind::Banner, Info(bannerUnit_));
    });
}

void HouseAds::HideView(AdKind kind, const std::string&) {
    if (kind == AdKind::Banner && banner_) banner_->GetNode().SetActive(false);
}

void HouseAds::SetAutoRefresh(AdKind kind, const std::string&, bool on) {
    if (kind == AdKind::Banner && banner_) banner_->SetAutoRefresh(on);
}

bool HouseAds::BannerVisible() const {
    return banner_ && banner_->GetNode().ActiveInHierarchy();
}

}  // namespace platform
