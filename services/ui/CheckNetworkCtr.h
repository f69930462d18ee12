#pragma once
// Watches the network every 10 s while active and shows the no-network notice while the device
// reaches none, for players who have not removed advertisements (the notice asks for the network
// that advertisements need; the game itself plays offline).
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/render/text.h"

namespace Ruvo::UI {

class CheckNetworkCtr : public engine::Component {
public:
    static constexpr double kCheckSeconds = 10;

    engine::Ref<engine::Node> NotNetworkView;

    void JudgeIsNetworkOutage();

    BOOST_DESCRIBE_CLASS(CheckNetworkCtr, (engine::Component), (NotNetworkView), (), ())

protected:
    // Watching stops while the watcher is inactive and starts again, once, when it returns.
    void OnEnable() override;
    void OnDisable() override;
};

// The notice itself: it checks every second and takes itself away once the network is back.
class NoNetworkView : public engine::Component {
public:
    static constexpr double kCheckSeconds = 1;
    static constexpr const char* kNoticeKey = "Please keep the network open";

    engine::Ref<engine::Text> con;

    void JudgeIsConnect();

    BOOST_DESCRIBE_CLASS(NoNetworkView, (engine::Component), (con), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Ruvo::UI
