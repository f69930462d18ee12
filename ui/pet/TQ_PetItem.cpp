/*
 * A list cell tied to one saved partner by index: SetInfo looks the record up and draws it, and a
 * tap goes to TQ_PetUI::OnClick if that page has been made.
 */
#include "ui/pet/TQ_PetItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/links/UiCalls.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"

ENGINE_COMPONENT(TQ_PetItem);

void TQ_PetItem::SetInfo(int index) {
    auto& pets = ui::Save().PetInfos;
    _index = index;
    // Info points into the saved list, so it holds only while the records stay in place; an index
    // out of range leaves it null.
    Info = index >= 0 && index < static_cast<int>(pets.size()) ? &pets[index] : nullptr;
    RefreshUI();
}

bool TQ_PetItem::RefreshUI() {
    if (!Info) return false;
    return Draw(TQ_ItemSlots::PetLook(*Info));
}

void TQ_PetItem::Clicked() {
    if (auto* list = page::IfMade<TQ_PetUI>()) list->OnClick(*this);
}
