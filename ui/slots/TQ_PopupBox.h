#pragma once

// A box inside a page that closes by itself: a button in it wired with action="Close" hides the box
// and leaves the page open (the reset confirmation, a description box, the replace row).

#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/ui/action.h"

class TQ_PopupBox : public engine::Component, public engine::ActionHandler {
public:
    static constexpr std::string_view kClose = "Close";

    bool OnAction(std::string_view action) override;

    BOOST_DESCRIBE_CLASS(TQ_PopupBox, (), (), (), ())
};
