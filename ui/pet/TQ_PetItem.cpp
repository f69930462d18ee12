#include "ui/pet/TQ_PetItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/slots/ItemQuality.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"

ENGINE_COMPONENT(TQ_PetItem);

void TQ_PetItem::SetInfo(int index) {
    auto& pets = page::Save().PetInfos;
    _index = index;
    Info = index >= 0 && index < static_cast<int>(pets.size()) ? &pets[index] : nullptr;
    RefreshUI();
}

bool TQ_PetItem::RefreshUI() {
    if (!Info) return false;
    TQ_SpriteCtr& sprites = TQ_SpriteCtr::Instance();
    return Draw({.level = Info->Level,
                 .chip = Info->Chip,
                 .frame = sprites.QualityBg(ItemQuality(Info->ID)),
                 .icon = sprites.PetIcons(_index),
                 .equipped = TQ_ItemSlots::SlotOf(page::Save().PetIndex, Info->Index) >= 0});
}

void TQ_PetItem::Tapped() {
    if (auto* list = page::IfMade<TQ_PetUI>()) list->OnClick(*this);
}
