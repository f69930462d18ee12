/*
 * Runs a button's listeners on a click, then offers its action to the components of its node and
 * of each ancestor in turn.
 */
#include "engine/ui/button.h"

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/template/optional_refs.h"
#include "engine/ui/action.h"

ENGINE_COMPONENT(engine::Button);
ENGINE_OPTIONAL_REFS(engine::Button, "targetGraphic")

namespace engine {
namespace {

bool SendAction(Node& from, std::string_view action) {
    for (Node* node = &from; node; node = node->Parent()) {
        for (const auto& component : node->Components()) {
            auto* handler = dynamic_cast<ActionHandler*>(component.get());
            // Inactive or disabled components are passed over, and a refusal moves on to the next
            // component.
            if (handler && component->IsActiveAndEnabled() && handler->OnAction(action)) return true;
        }
    }
    return false;
}

}  // namespace

void Button::Click() {
    if (!IsInteractable()) return;
    // A listener may destroy the button; the reference is tested before action is read.
    Ref<Button> self(this);
    onClick.Invoke();
    if (self && !action.empty() && !SendAction(GetNode(), action)) {
        LogWarning(fmt::format("Button \"{}\": nothing answers the action \"{}\"", GetNode().Name(), action));
    }
}

void Button::OnPointerClick(PointerEvent&) {
    Click();
}

}  // namespace engine
