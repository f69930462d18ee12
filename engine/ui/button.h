#pragma once
// A button: a click runs its listeners, and then the template's action, if it names one:
//
//     <Button name="BuyBtn" sprite="Btn_Green" size="240 120"/>       buyBtn->onClick.AddListener(...)
//     <Button name="CloseBtn" sprite="Btn_Red" action="Hide"/>       answered by the page (ActionHandler)
//
// A button that is not interactable ignores clicks but still blocks presses to what lies under it.
#include <boost/describe.hpp>

#include <string>

#include "engine/ui/event.h"
#include "engine/ui/selectable.h"

namespace engine {

class Button : public Selectable, public PointerClickHandler {
public:
    Event<> onClick;
    // Sent up the tree after the listeners: the first ActionHandler that answers takes it.
    std::string action;

    // Does what a click does, when the button is interactable.
    void Click();
    void OnPointerClick(PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(Button, (Selectable), (action), (), ())
};

}  // namespace engine
