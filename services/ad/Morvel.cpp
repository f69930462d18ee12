/*
 * Forwards device and advertisement calls to the platform providers and to the AdMediation it
 * owns. Construction only creates that service; Init starts it. Locale queries pass through
 * Checked, which logs a failure and hands the empty answer on, while the social calls answer their
 * callback at once.
 */
#include "services/ad/Morvel.h"

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "platform/providers.h"
#include "services/ad/AdMediation.h"

namespace Ruvo::Ad {
namespace {

// Takes the error by reference, so it reads the text the device writes while the first argument is
// being evaluated, whichever argument the compiler handles first.
std::optional<std::string> Checked(std::optional<std::string> code, const std::string& error,
                                   const char* what) {
    if (!code) engine::LogWarning(std::string("The device gives no ") + what + ": " + error);
    return code;
}

platform::Haptics& Haptics() {
    return platform::GetProviders().GetHaptics();
}

}  // namespace

Morvel::Morvel(engine::World& world) : ad(std::make_unique<AdMediation>(world)) {}

Morvel& Morvel::Instance() {
    return engine::Single<Morvel>();
}

void Morvel::Init() {
    ad->Init();
}

std::optional<std::string> Morvel::getCountry() {
    return countryCodeAndroid();
}

std::optional<std::string> Morvel::countryCodeAndroid() {
    std::string error;
    return Checked(platform::GetProviders().GetLocale().CountryCode(&error), error, "country");
}

std::optional<std::string> Morvel::getISO3Country() {
    return countryCodeAndroid();
}

std::optional<std::string> Morvel::countryLanguageCodeAndroid() {
    std::string error;
    return Checked(platform::GetProviders().GetLocale().LanguageCode(&error), error, "language");
}

void Morvel::vibrateEnabled(bool enabled) {
    Haptics().SetEnabled(enabled);
}

bool Morvel::getVibrateEnabled() {
    return Haptics().Enabled();
}

void Morvel::vibrateShort() {
    Haptics().Play(platform::HapticPreset::Selection);
}

void Morvel::vibrateLong() {
    Haptics().Play(platform::HapticPreset::LightImpact);
}

void Morvel::vibrate(platform::HapticPreset preset) {
    Haptics().Play(preset);
}

void Morvel::vibrate(float amplitude, float frequency) {
    Haptics().Emphasis(amplitude, frequency);
}

void Morvel::vibrate(float amplitude, float frequency, float duration) {
    Haptics().Constant(amplitude, frequency, duration);
}

void Morvel::SocialLogin(FlagCallback callback) {
    if (callback) callback(true);
}

// Keeps the callback as well as answering it, and the answer is false even after SocialLogin has
// reported true, because no login state is stored.
void Morvel::SocialLoginStatus(FlagCallback callback) {
    loginStatusCallback = callback;
    if (callback) callback(false);
}

void Morvel::ShareToSocial(const std::string&, FlagCallback callback) {
    if (callback) callback(true);
}

}  // namespace Ruvo::Ad
