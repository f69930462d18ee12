#pragma once
// The house banner: a slim strip along the bottom edge of the screen, under the tab bar. The main
// screen keeps that band free of controls, so the strip covers none.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/component.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

namespace platform {

class HouseBanner : public engine::Component {
public:
    static constexpr const char* kTemplate = "Prefabs/Services/HouseBanner.xml";
    // The band the strip takes at the bottom of the 1080 x 1920 canvas.
    static constexpr double kHeightPixels = 90;
    static constexpr double kRefreshSeconds = 30;
    static constexpr int kMessages = 3;

    engine::Ref<engine::Text> Message;
    engine::Ref<engine::Button> Strip;

    void Begin(std::function<void()> clicked);
    // A refreshing banner turns to its next message every kRefreshSeconds.
    void SetAutoRefresh(bool on);
    int MessageIndex() const { return message_; }

    BOOST_DESCRIBE_CLASS(HouseBanner, (engine::Component), (Message, Strip), (), ())

private:
    void ShowMessage();

    int message_ = 0;
    std::function<void()> clicked_;
};

}  // namespace platform
