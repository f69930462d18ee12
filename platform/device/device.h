#pragma once
// What the device tells about itself: its locale, whether it reaches a network, and its vibration.
#include <optional>
#include <string>

namespace platform {

class Locale {
public:
    virtual ~Locale() = default;
    // The two-letter country code ("KR"); nullopt, with `error` set, when the device cannot say.
    virtual std::optional<std::string> CountryCode(std::string* error = nullptr) const = 0;
    // The two-letter language code ("ko"), likewise.
    virtual std::optional<std::string> LanguageCode(std::string* error = nullptr) const = 0;
};

enum class Reachability { None, CarrierData, LocalArea };

class Network {
public:
    virtual ~Network() = default;
    // Asked again on every call; it sends nothing.
    virtual Reachability Reach() const = 0;
};

enum class HapticPreset {
    Selection,
    Success,
    Warning,
    Failure,
    LightImpact,
    MediumImpact,
    HeavyImpact,
    RigidImpact,
    SoftImpact
};

class Haptics {
public:
    virtual ~Haptics() = default;
    virtual bool Supported() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
    virtual bool Enabled() const = 0;
    // Each returns whether the device vibrated.
    virtual bool Play(HapticPreset preset) = 0;
    virtual bool Emphasis(float amplitude, float frequency) = 0;
    virtual bool Constant(float amplitude, float frequency, float seconds) = 0;
};

}  // namespace platform
