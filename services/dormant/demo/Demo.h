#pragma once
// A component for trying the services layer without the game: demoAll, bound to a button, asks for
// every advertisement format once, reports a game begun and won, and tries the social calls. What
// it would log goes to the layer's logger, which writes nothing. A button below it with
// action="demoAll" is bound to it.
#include <boost/describe.hpp>

#include <string_view>

#include "engine/core/component.h"
#include "engine/ui/action.h"

namespace Ruvo {

class Demo : public engine::Component, public engine::ActionHandler {
public:
    void demoAll();
    // A button below it with action="demoAll" runs the demo.
    bool OnAction(std::string_view action) override;

    BOOST_DESCRIBE_CLASS(Demo, (), (), (), ())
};

// Touches the handset maker's payment bridge when it starts; its purchase does nothing.
class TestHLXPay : public engine::Component {
public:
    void TestPay() {}

    BOOST_DESCRIBE_CLASS(TestHLXPay, (), (), (), ())

protected:
    void Start() override;
};

}  // namespace Ruvo
