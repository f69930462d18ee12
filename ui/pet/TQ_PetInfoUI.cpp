/*
 * Show keeps a pointer to the partner's saved record in Info and fills the popup from it; both
 * buttons then act on that record. EquipBtn toggles the partner in the saved slots or, when no
 * slot is free, hands its index to TQ_PetUI, which waits for a slot to be picked. UpgradeBtn
 * raises the partner through the summon controller and redraws the popup in place. The list page
 * is touched only when it has been made.
 */
#include "ui/pet/TQ_PetInfoUI.h"

#include <string>

#include <fmt/format.h>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/links/UiCalls.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"

ENGINE_COMPONENT(TQ_PetInfoUI);

namespace {

constexpr std::string_view kEquipSound = "Zibbet_Equip";

}  // namespace

void TQ_PetInfoUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "COMPANION");
    ui::BindText(*OwnedEffect, "OwnedEffect");
    for (auto& label : AttackText) ui::BindText(*label, "Attack");
    ui::BindText(*AttackSpeedText, "BaseAttackSpeed");
    ui::BindText(*Enhance, "Enhance");
    EquipBtn->onClick.AddListener([this] { PlaceOrRelieve(); });
    UpgradeBtn->onClick.AddListener([this] { EnhanceOne(); });
}

// The any must hold exactly a TQ_PetInfo*: the pointer form of any_cast gives null for another
// type, and the page then keeps the record it had. Attack speed, the equip button's state and its
// caption are set only here, not in RefreshUI.
void TQ_PetInfoUI::Show(std::any obj) {
    ViewPage::Show(obj);
    auto* const* record = std::any_cast<TQ_PetInfo*>(&obj);
    if (!record || !*record) return;
    Info = *record;
    AttackSpeed->SetText(fmt::format("{}", Info->PetAttackSpeed));
    page::SetInteractable(*EquipBtn, TQ_ItemGrowth::IsOwned(Info->Level, Info->Chip));
    RefreshUI();
    const bool placed = TQ_ItemSlots::SlotOf(ui::Save().PetIndex, Info->Index) >= 0;
    ui::BindText(*Equip, placed ? "Relieve" : "Equip");
}

// Redraws what a level-up can change. An ID missing from the item table is passed to the card in
// place of the icon name.
void TQ_PetInfoUI::RefreshUI() {
    if (!Info) return;
    const auto& items = ui::Tables().itemConfigDatas;
    auto item = items.find(Info->ID);
    Card->Draw(TQ_ItemSlots::PetLook(*Info), item != items.end() ? item->second.itemIcon : Info->ID);
    OwnAttribute->SetText("+" + Lumo::GameTool::ToString(Info->OwnAttribute, "p2", false));
    const std::string damage =
        Lumo::GameTool::ProductString(Info->PetAttack, TQ_CalculateInfo::CalculateDamage());
    Attack->SetText(Lumo::GameTool::NumFormat(Lumo::GameTool::ToString(damage, "f0", false)));
    page::SetInteractable(*UpgradeBtn, TQ_ItemGrowth::CanLevel(Info->Level, Info->Chip));
}

void TQ_PetInfoUI::PlaceOrRelieve() {
    if (!Info || !TQ_ItemGrowth::IsOwned(Info->Level, Info->Chip)) return;
    ui::PlayEffect(kEquipSound);
    std::vector<int>& slots = ui::Save().PetIndex;
    const bool placed = TQ_ItemSlots::SlotOf(slots, Info->Index) >= 0;
    // With no free slot the save stays as it is; TQ_PetUI::ReplaceSlot makes the change once a
    // slot is tapped.
    if (!placed && !TQ_ItemSlots::AnyEmpty(slots)) {
        Hide();
        if (auto* list = page::IfMade<TQ_PetUI>()) list->SetReplacePets(Info->Index);
        return;
    }
    Hide();
    // The slots change first, since both the redraw and the fighter's SetPet come after and should
    // meet the new partners.
    TQ_ItemSlots::Toggle(slots, Info->Index);
    TQ_PetUI::RefreshIfMade();
    if (TQ_PlayerBase* player = battle::Level().Player()) player->SetPet();
}

void TQ_PetInfoUI::EnhanceOne() {
    if (!Info) return;
    TQ_Mgr::Instance().SummonCtr().Upgrade(SummonType::partner, Info->Index);
    RefreshUI();
    if (auto* list = page::IfMade<TQ_PetUI>()) list->RefreshUI();
    TQ_RedDotCtr::Instance().RefreshRedDot(SummonType::partner);
}
