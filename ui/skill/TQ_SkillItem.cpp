/*
 * Binds a list cell to one saved skill by its index, draws it through the shared cell look, and
 * hands a click on to the skill page.
 */
#include "ui/skill/TQ_SkillItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/links/UiCalls.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"

ENGINE_COMPONENT(TQ_SkillItem);

void TQ_SkillItem::SetInfo(int index) {
    auto& skills = ui::Save().SkillInfos;
    // Info points into the saved vector, which must not reallocate while the cell uses it. An
    // index out of range clears Info, and RefreshUI then draws nothing.
    Info = index >= 0 && index < static_cast<int>(skills.size()) ? &skills[index] : nullptr;
}

bool TQ_SkillItem::RefreshUI() {
    if (!Info) return false;
    return Draw(TQ_ItemSlots::SkillLook(*Info));
}

void TQ_SkillItem::Clicked() {
    if (auto* list = page::IfMade<TQ_SkillUI>()) list->OnClick(*this);
}
