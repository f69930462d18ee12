/*
 * PoolAwake makes the cells for the saved partners and wires the slots; after that, the saved
 * PetIndex list is the one source for what the slots show. RefreshUI redraws the cells and the
 * enhance-all state, and RefreshCurPetsUI does that and the slots too. When a partner finds no
 * free slot, the detail popup calls SetReplacePets, and the next tap in the replace row ends in
 * ReplaceSlot. Changes made there reach the save first, then the page, then the fighter.
 */
#include "ui/pet/TQ_PetUI.h"

#include <string>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "ui/links/UiCalls.h"
#include "ui/pet/TQ_PetInfoUI.h"
#include "ui/pet/TQ_PetItem.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"

ENGINE_COMPONENT(TQ_PetUI);

namespace {

constexpr std::string_view kEquipSound = "Zibbet_Equip";
constexpr std::string_view kEnhanceAllSound = "EnhanceAllBtn";
// The tutorial points at a partner among the cheap ones.
constexpr int kLastGuidePet = 14;

std::vector<int>& Slots() {
    return ui::Save().PetIndex;
}

}  // namespace

void TQ_PetUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "Pet");
    ui::BindText(*EnhanceAll, "EnhanceAll");
    ui::BindText(*Attack, "Attack");
    ui::BindText(*OwnedEffect, "OwnedEffect");
    const int count = static_cast<int>(ui::Save().PetInfos.size());
    // The loop index is the record's index. A cell the pool can't give is skipped, so a place in
    // _items may differ from the partner's index; use GetIndex for that.
    for (int i = 0; i < count; ++i) {
        auto* cell = Lumo::PoolMgr::GetPoolPre<TQ_PetItem>(Content.Get(), true);
        if (!cell) continue;
        cell->SetInfo(i);
        _items.emplace_back(cell);
    }
    EnhanceAllBtn->onClick.AddListener([this] {
        ui::PlayEffect(kEnhanceAllSound);
        // The -1 takes the place of the single partner index that the detail popup passes.
        TQ_Mgr::Instance().SummonCtr().Upgrade(SummonType::partner, -1);
        TQ_RedDotCtr::Instance().RefreshRedDot(SummonType::partner);
        RefreshUI();
    });
    // Comes after the cells are made, because it also runs RefreshUI over _items.
    RefreshCurPetsUI();
    for (std::size_t i = 0; i < CurPetBgs.size(); ++i) {
        // Copied into the listener by value, so each slot keeps its own number after the loop
        // ends.
        const int slot = static_cast<int>(i);
        CurPetBgs[i]->GetNode().Add<engine::EventTrigger>().onPointerDown.AddListener(
            [this, slot](engine::PointerEvent&) { PressSlot(slot); });
    }
    for (std::size_t i = 0; i < ReplacePets.size(); ++i) {
        const int slot = static_cast<int>(i);
        ReplacePets[i]->onClick.AddListener([this, slot] { ReplaceSlot(slot); });
    }
}

// The replace row keeps its state across shows.
void TQ_PetUI::Show() {
    ViewPage::Show();
    RefreshUI();
}

void TQ_PetUI::RefreshIfMade() {
    if (auto* shown = page::IfMade<TQ_PetUI>()) shown->RefreshCurPetsUI();
}

// The row has no field of its own: it is the parent of the first replace button, and null when
// there is no such button.
engine::Node* TQ_PetUI::ReplaceRow() const {
    return ReplacePets.empty() || !ReplacePets[0] ? nullptr : ReplacePets[0]->GetNode().Parent();
}

bool TQ_PetUI::ReplaceRowShown() const {
    const engine::Node* row = ReplaceRow();
    return row && row->ActiveSelf();
}

// Goes through all cells without an early exit, since each call also draws its cell. On the way
// PetItem ends up as the last owned cell, or stays unchanged when none is owned.
bool TQ_PetUI::RefreshUI() {
    bool anyCanLevel = false;
    for (auto& cell : _items) {
        if (cell->RefreshUI()) anyCanLevel = true;
        if (cell->IsOwned()) PetItem = cell;
    }
    page::SetInteractable(*EnhanceAllBtn, anyCanLevel);
    page::SetShown(RedDot.Get(), anyCanLevel);
    TotalOwnAttribute->SetText("+" +
                               Lumo::GameTool::ToString(ui::Save().TotalAttack.OwnAttribute_Pet, "p2", true));
    return anyCanLevel;
}

void TQ_PetUI::RefreshCurPetsUI() {
    RefreshUI();
    const auto& pets = ui::Save().PetInfos;
    TQ_ItemSlots::Look look;
    look.icon = [](int index) { return TQ_SpriteCtr::PetIcons(index); };
    look.frame = [&pets](int index) {
        // An index outside the list, such as that of an empty slot, takes the frame of quality 1.
        const bool known = index >= 0 && index < static_cast<int>(pets.size());
        return TQ_SpriteCtr::PetQualityBg(known ? TQ_ItemSlots::QualityOf(pets[index].ID) : 1);
    };
    look.bareFrame = TQ_SpriteCtr::PetQualityBg(1);
    look.add = TQ_SpriteCtr::GetSpr("Add");
    look.lock = TQ_SpriteCtr::GetSpr("Lock");
    TQ_ItemSlots::Draw(Slots(), look, CurPets, CurPetBgs, PetRedDots);
    engine::Single<TQ_RedDots>().Set(TQ_RedDot::PetSlot, TQ_ItemSlots::AnyEmpty(Slots()));
}

void TQ_PetUI::OnClick(TQ_PetItem& item) {
    // Clears the mark on all cells first, so only the tapped one carries it.
    for (auto& cell : _items) page::SetShown(cell->OnClick.Get(), false);
    page::SetShown(item.OnClick.Get(), true);
    Lumo::ViewMgr::ShowViewPage<TQ_PetInfoUI>(item.Info);
}

void TQ_PetUI::SetLock() {
    if (!ui::IsUnlocked(TQ_ConstInfo::PartnerPos)) return;
    AddPetIndex();
    // The saved level goes up even when AddPetIndex adds no slot.
    ++ui::Save().UnlockInfos[std::string(TQ_ConstInfo::PartnerPos)].Level;
}

void TQ_PetUI::AddPetIndex() {
    if (!TQ_ItemSlots::AddSlot(Slots(), TQ_ConstInfo::PetMaxCount)) return;
    RefreshCurPetsUI();
}

void TQ_PetUI::PressSlot(int slot) {
    const std::vector<int>& slots = Slots();
    // The list's length is the number of open slots: with two open, a press on slot 2 shows the
    // unlock tip. An open slot without a valid partner does nothing.
    if (slot >= static_cast<int>(slots.size())) {
        ui::ShowTip(ui::UnlockDesc(TQ_ConstInfo::PartnerPos, slot));
        return;
    }
    const int pet = slots[slot];
    auto& pets = ui::Save().PetInfos;
    if (pet >= 0 && pet < static_cast<int>(pets.size()))
        Lumo::ViewMgr::ShowViewPage<TQ_PetInfoUI>(&pets[pet]);
}

void TQ_PetUI::SetReplacePets(int index) {
    _replacePet = index;
    TQ_ItemSlots::ShowReplaceRow(ReplaceRow(), ReplacePets, static_cast<int>(Slots().size()));
}

void TQ_PetUI::ReplaceSlot(int slot) {
    // _replacePet is -1 until SetReplacePets has been called, so an earlier tap changes nothing.
    if (_replacePet < 0 || !TQ_ItemSlots::Replace(Slots(), slot, _replacePet)) return;
    RefreshCurPetsUI();
    if (TQ_PlayerBase* player = battle::Level().Player()) player->SetPet();
    page::SetShown(ReplaceRow(), false);
    ui::PlayEffect(kEquipSound);
}

// The last match wins: with partners 3, 9 and 20 owned, the cell of 9 is chosen. RefreshUI would
// set PetItem to 20 again, so call this after any refresh.
void TQ_PetUI::SetGuidePetItem() {
    for (auto& cell : _items) {
        if (cell->IsOwned() && cell->GetIndex() <= kLastGuidePet) PetItem = cell;
    }
}
