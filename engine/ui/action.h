#pragma once
// What a button wired in a template asks for (action="Hide" on a close button): the click rises from
// the button's node to the first component that answers the action, such as the page it sits on.
#include <string_view>

namespace engine {

class ActionHandler {
public:
    virtual ~ActionHandler() = default;
    // True when this component took the action; false lets it rise further.
    virtual bool OnAction(std::string_view action) = 0;
};

}  // namespace engine
