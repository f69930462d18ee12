#pragma once
// The device bridge: it owns the advertisement service, answers the device's country and language,
// plays haptic patterns and carries the social-login calls of the layer's demo.
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "platform/device/device.h"
#include "services/ad/AdBase.h"

namespace engine {
class World;
}

namespace Ruvo::Ad {

class Morvel {
public:
    using FlagCallback = std::function<void(bool)>;

    explicit Morvel(engine::World& world);
    static Morvel& Instance();

    void Init();
    // The device locale's two-letter country code; nullopt when the device cannot say (the console
    // tells why), which every caller treats as a country it has no language for.
    std::optional<std::string> getCountry();
    std::optional<std::string> countryCodeAndroid();
    // The two-letter code as well: the device gives no three-letter one.
    std::optional<std::string> getISO3Country();
    std::optional<std::string> countryLanguageCodeAndroid();

    void vibrateEnabled(bool enabled);
    bool getVibrateEnabled();
    void vibrateShort();
    void vibrateLong();
    void vibrate(platform::HapticPreset preset);
    void vibrate(float amplitude, float frequency);
    void vibrate(float amplitude, float frequency, float duration);

    void SocialLogin(FlagCallback callback);
    void SocialLoginStatus(FlagCallback callback);
    void ShareToSocial(const std::string& link, FlagCallback callback);

    std::unique_ptr<AdBase> ad;
    int playNum = 0;
    FlagCallback socialLoginCallback, loginStatusCallback, shareCallback;
};

}  // namespace Ruvo::Ad
