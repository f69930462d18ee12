/*
 * Ties a cell to a record of the save's equipment list by index alone, so each draw reads the
 * record as it stands. RefreshUI turns it into a look for the base cell's Draw, and a tap goes up
 * to the page that holds the cell.
 */
#include "ui/equip/TQ_EquipItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/equip/TQ_EquipUI.h"

ENGINE_COMPONENT(TQ_EquipItem);

void TQ_EquipItem::SetInfo(int index) {
    _index = index;
}

TQ_EquipmentInfo& TQ_EquipItem::Info() const {
    // An index outside the list throws here, and so does a negative one, which the cast turns into
    // a huge value.
    return TQ_Mgr::Instance().Info->EquipmentInfos.at(static_cast<std::size_t>(_index));
}

bool TQ_EquipItem::RefreshUI() {
    return Draw(LookOf(Info()));
}

TQ_ItemLook TQ_EquipItem::LookOf(const TQ_EquipmentInfo& record) {
    const TQ_SaveInfo& info = *TQ_Mgr::Instance().Info;
    TQ_ItemLook look;
    look.level = record.Level;
    look.chip = record.Chip;
    look.quality = TQ_ItemGrowth::Quality(record.ID);
    look.frame = TQ_SpriteCtr::QualityBg(look.quality);
    look.icon = TQ_SpriteCtr::EquipIcons(record.Index);
    look.equipped = record.Index == (TQ_ItemGrowth::IsArmour(record) ? info.ArmorIndex : info.WeaponIndex);
    return look;
}

void TQ_EquipItem::Clicked() {
    if (auto* page = GetNode().GetInParent<TQ_EquipUI>()) page->OnClick(*this);
}
