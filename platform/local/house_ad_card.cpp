/*
 * Runs one countdown whose length and meaning depend on the rewarded flag given to Begin. Begin
 * sets the texts and wires the buttons, Update counts down and grants the reward, and Close
 * reports the end through the callbacks passed in. CanClose governs both the button's visibility
 * and Close itself.
 */
#include "platform/local/house_ad_card.h"

#include <cmath>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "platform/local/view_texts.h"

ENGINE_COMPONENT(platform::HouseAdCard);

namespace platform {

void HouseAdCard::Begin(bool rewarded, Answers answers) {
    rewarded_ = rewarded;
    answers_ = std::move(answers);
    remaining_ = rewarded ? kRewardSeconds : kInterstitialCloseSeconds;
    const ViewTexts& texts = GetViewTexts();
    Headline->SetText(texts.Text("Drovantil"));
    Message->SetText(texts.Text(rewarded ? "Watch to the end for your reward" : "Thanks for playing"));
    Body->onClick.AddListener([this] {
        if (answers_.clicked) answers_.clicked();
    });
    CloseBtn->onClick.AddListener([this] { Close(); });
    ShowCountdown();
}

void HouseAdCard::Update() {
    if (remaining_ <= 0) return;
    // The viewer's seconds: an advertisement on screen counts real time.
    remaining_ = std::max(0.0, remaining_ - engine::RealDeltaTime());
    if (remaining_ <= 0 && rewarded_ && !earned_) {
        earned_ = true;
        if (answers_.rewarded) answers_.rewarded();
    }
    ShowCountdown();
}

void HouseAdCard::ShowCountdown() {
    const ViewTexts& texts = GetViewTexts();
    // Rounds up, so 4.2 seconds left read as 5 and 0 is reached only at the end.
    const std::string seconds = std::to_string(int(std::ceil(remaining_)));
    if (rewarded_) {
        Countdown->SetText(earned_ ? texts.Text("Reward earned!") : texts.Text("Reward in * s", seconds));
    } else {
        Countdown->SetText(remaining_ > 0 ? texts.Text("Close in * s", seconds) : "");
    }
    CloseBtn->GetNode().SetActive(CanClose());
}

void HouseAdCard::Close() {
    if (!CanClose() || GetNode().IsDestroying()) return;
    // Taking the callback out first means a second Close cannot report the end twice.
    auto closed = std::exchange(answers_.closed, nullptr);
    GetNode().Destroy();
    if (closed) closed();
}

}  // namespace platform
