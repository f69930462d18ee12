#pragma once
// A full-screen house advertisement with its countdown. A rewarded card earns its reward once the
// countdown ends and can be closed at any time (earlier is a skip); an interstitial card can be
// closed once its countdown ends. A tap on the card's body counts as a click and opens nothing.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/component.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

namespace platform {

class HouseAdCard : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Services/HouseAdCard.xml";
    static constexpr double kRewardSeconds = 5;
    static constexpr double kInterstitialCloseSeconds = 2;

    engine::Ref<engine::Text> Headline;
    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Text> Countdown;
    engine::Ref<engine::Button> Body;
    engine::Ref<engine::Button> CloseBtn;

    struct Answers {
        std::function<void()> clicked;
        std::function<void()> rewarded;
        std::function<void()> closed;
    };
    // Starts the countdown; the card closes itself only when the viewer closes it.
    void Begin(bool rewarded, Answers answers);
    // What the countdown still has to run, in seconds.
    double Remaining() const { return remaining_; }
    bool CanClose() const { return rewarded_ || remaining_ <= 0; }
    // Closes the card as its close button does, when it may.
    void Close();

    BOOST_DESCRIBE_CLASS(HouseAdCard, (engine::Component), (Headline, Message, Countdown, Body, CloseBtn), (),
                         ())

protected:
    void Update() override;

private:
    void ShowCountdown();

    bool rewarded_ = false;
    bool earned_ = false;
    double remaining_ = 0;
    Answers answers_;
};

}  // namespace platform
