#pragma once
// The outside services of this world. app/ chooses them once, before the services layer starts;
// each one left unchosen is the local provider, which plays every feature offline and sends nothing
// off the machine. A world single: a restart makes them anew.
#include <memory>

namespace engine {
class World;
}

namespace platform {

class AdNetwork;
class Analytics;
class AppServices;
class Attribution;
class GameAnalytics;
class Haptics;
class Locale;
class Network;
class Push;
class RemoteConfig;
class Social;
class Store;

class Providers {
public:
    explicit Providers(engine::World& world);
    ~Providers();
    Providers(const Providers&) = delete;
    Providers& operator=(const Providers&) = delete;

    AdNetwork& Ads();
    Store& GetStore();
    AppServices& GetAppServices();
    Analytics& GetAnalytics();
    RemoteConfig& GetRemoteConfig();
    Push& GetPush();
    Attribution& GetAttribution();
    GameAnalytics& GetGameAnalytics();
    Social& GetSocial();
    Locale& GetLocale();
    Network& GetNetwork();
    Haptics& GetHaptics();

    void Set(std::unique_ptr<AdNetwork> provider);
    void Set(std::unique_ptr<Store> provider);
    void Set(std::unique_ptr<AppServices> provider);
    void Set(std::unique_ptr<Analytics> provider);
    void Set(std::unique_ptr<RemoteConfig> provider);
    void Set(std::unique_ptr<Push> provider);
    void Set(std::unique_ptr<Attribution> provider);
    void Set(std::unique_ptr<GameAnalytics> provider);
    void Set(std::unique_ptr<Social> provider);
    void Set(std::unique_ptr<Locale> provider);
    void Set(std::unique_ptr<Network> provider);
    void Set(std::unique_ptr<Haptics> provider);

private:
    engine::World& world_;
    std::unique_ptr<AdNetwork> ads_;
    std::unique_ptr<Store> store_;
    std::unique_ptr<AppServices> appServices_;
    std::unique_ptr<Analytics> analytics_;
    std::unique_ptr<RemoteConfig> remoteConfig_;
    std::unique_ptr<Push> push_;
    std::unique_ptr<Attribution> attribution_;
    std::unique_ptr<GameAnalytics> gameAnalytics_;
    std::unique_ptr<Social> social_;
    std::unique_ptr<Locale> locale_;
    std::unique_ptr<Network> network_;
    std::unique_ptr<Haptics> haptics_;
};

// The current world's providers.
Providers& GetProviders();

}  // namespace platform
