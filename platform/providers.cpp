/*
 * Holds one slot per outside service and fills an empty slot with its local implementation on
 * first request. The getters hand out references to the objects the slots own, and Set destroys
 * whatever its slot held. Set therefore has to come before anyone keeps a reference from the
 * matching getter, or that reference dangles.
 */
#include "platform/providers.h"

#include "engine/core/world.h"
#include "platform/local/house_ads.h"
#include "platform/local/local_records.h"
#include "platform/local/local_store.h"
#include "platform/local/no_haptics.h"
#include "platform/local/packaged_remote_config.h"
#include "platform/local/route_reachability.h"
#include "platform/local/system_locale.h"

namespace platform {
namespace {

// Interface and Local are named by the getter and the constructor arguments are deduced, passed on
// as lvalues so that the world arrives by reference. The first GetStore with an empty slot builds
// a LocalStore; later calls return that same object until Set replaces it.
template <class Interface, class Local, class... Args>
Interface& OrLocal(std::unique_ptr<Interface>& slot, Args&... args) {
    if (!slot) slot = std::make_unique<Local>(args...);
    return *slot;
}

}  // namespace

Providers::Providers(engine::World& world) : world_(world) {}
// Defined here because deleting through the unique_ptr members needs complete types, and the
// header only forward-declares them.
Providers::~Providers() = default;

AdNetwork& Providers::Ads() {
    return OrLocal<AdNetwork, HouseAds>(ads_, world_);
}
Store& Providers::GetStore() {
    return OrLocal<Store, LocalStore>(store_, world_);
}
AppServices& Providers::GetAppServices() {
    return OrLocal<AppServices, LocalAppServices>(appServices_, world_);
}
Analytics& Providers::GetAnalytics() {
    // The argument pack is empty here, so the provider is default-constructed and gets no world.
    return OrLocal<Analytics, LocalAnalytics>(analytics_);
}
RemoteConfig& Providers::GetRemoteConfig() {
    return OrLocal<RemoteConfig, PackagedRemoteConfig>(remoteConfig_, world_);
}
Push& Providers::GetPush() {
    return OrLocal<Push, LocalPush>(push_, world_);
}
Attribution& Providers::GetAttribution() {
    return OrLocal<Attribution, LocalAttribution>(attribution_, world_);
}
GameAnalytics& Providers::GetGameAnalytics() {
    return OrLocal<GameAnalytics, LocalGameAnalytics>(gameAnalytics_, world_);
}
Social& Providers::GetSocial() {
    return OrLocal<Social, LocalSocial>(social_, world_);
}
Locale& Providers::GetLocale() {
    return OrLocal<Locale, SystemLocale>(locale_);
}
Network& Providers::GetNetwork() {
    return OrLocal<Network, RouteReachability>(network_);
}
Haptics& Providers::GetHaptics() {
    return OrLocal<Haptics, NoHaptics>(haptics_);
}

// The overload is chosen by the interface that the pointer converts to, so a provider class must
// derive from just one of them or the call is ambiguous. Passing an empty pointer clears the slot,
// and the next getter call then makes the local provider again.
void Providers::Set(std::unique_ptr<AdNetwork> provider) {
    ads_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<Store> provider) {
    store_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<AppServices> provider) {
    appServices_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<Analytics> provider) {
    analytics_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<RemoteConfig> provider) {
    remoteConfig_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<Push> provider) {
    push_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<Attribution> provider) {
    attribution_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<GameAnalytics> provider) {
    gameAnalytics_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<Social> provider) {
    social_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<Locale> provider) {
    locale_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<Network> provider) {
    network_ = std::move(provider);
}
void Providers::Set(std::unique_ptr<Haptics> provider) {
    haptics_ = std::move(provider);
}

Providers& GetProviders() {
    return engine::Single<Providers>();
}

}  // namespace platform
