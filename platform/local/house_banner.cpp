/*
 * Shows one of a fixed set of messages on the strip, passes taps to the callback given to Begin,
 * and can rotate the messages on a repeating timer.
 */
#include "platform/local/house_banner.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "platform/local/view_texts.h"

ENGINE_COMPONENT(platform::HouseBanner);

namespace platform {
namespace {

constexpr const char* kMessageKeys[HouseBanner::kMessages] = {"Summon new pets in the summon hall",
                                                              "Dig the mine for ore and gems",
                                                              "Clear dungeons for keys and gold"};

}  // namespace

void HouseBanner::Begin(std::function<void()> clicked) {
    clicked_ = std::move(clicked);
    Strip->onClick.AddListener([this] {
        if (clicked_) clicked_();
    });
    ShowMessage();
}

void HouseBanner::SetAutoRefresh(bool on) {
    // Cancelled even when turning on, so a repeated call restarts the timer instead of adding a
    // second.
    CancelInvoke("Refresh");
    if (!on) return;
    InvokeRepeating("Refresh", kRefreshSeconds, kRefreshSeconds, [this] {
        // Wraps around: 0, 1, 2, then 0 again.
        message_ = (message_ + 1) % kMessages;
        ShowMessage();
    });
}

void HouseBanner::ShowMessage() {
    Message->SetText(GetViewTexts().Text(kMessageKeys[message_]));
}

}  // namespace platform
