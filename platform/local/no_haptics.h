#pragma once
// A desktop has no vibration motor: the switch is kept, and every pattern reports that nothing played.
#include "platform/device/device.h"

namespace platform {

class NoHaptics final : public Haptics {
public:
    bool Supported() const override { return false; }
    void SetEnabled(bool enabled) override { enabled_ = enabled; }
    bool Enabled() const override { return enabled_; }
    bool Play(HapticPreset) override { return false; }
    bool Emphasis(float, float) override { return false; }
    bool Constant(float, float, float) override { return false; }

private:
    bool enabled_ = true;
};

}  // namespace platform
