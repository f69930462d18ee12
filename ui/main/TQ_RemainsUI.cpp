/*
 * Runs the base page's setup on PoolAwake, then binds the title's caption key.
 */
#include "ui/main/TQ_RemainsUI.h"

#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_RemainsUI);

void TQ_RemainsUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "Remains");
}
