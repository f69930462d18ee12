/*
 * Registers the talent cell and binds its maximum label to the text key MaxLevel when the pooled
 * object wakes.
 */
#include "ui/talent/TQ_TalentItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "ui/links/UiCalls.h"
#include "ui/slots/PageCalls.h"

ENGINE_COMPONENT(TQ_TalentItem);

void TQ_TalentItem::PoolAwake() {
    PoolBase::PoolAwake();
    ui::BindText(*Max, "MaxLevel");
}
