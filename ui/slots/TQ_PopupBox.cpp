/*
 * Hides its own node on the close action and reports any other action as not handled.
 */
#include "ui/slots/TQ_PopupBox.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

ENGINE_COMPONENT(TQ_PopupBox);

bool TQ_PopupBox::OnAction(std::string_view action) {
    if (action != kClose) return false;
    GetNode().SetActive(false);
    return true;
}
