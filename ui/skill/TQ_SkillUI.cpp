/*
 * Builds one cell per saved skill and keeps the cells, the equipped slots and the replace row in
 * step with the save record. RefreshUI redraws the cells and totals; RefreshCurSkillsUI does that
 * and then the slots as well. Changes go to SkillIndex first, then to this page, then to the skill
 * bar. When the slots are full, the detail popup calls SetReplaceSkills, and the next click on the
 * replace row finishes the swap in ReplaceSlot.
 */
#include "ui/skill/TQ_SkillUI.h"

#include <string>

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
#include "ui/items/TQ_ItemPages.h"
#include "ui/links/UiCalls.h"
#include "ui/skill/TQ_SkillInfoUI.h"
#include "ui/skill/TQ_SkillItem.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_SkillUI);

namespace {

constexpr std::string_view kEquipSound = "Zibbet_Equip";
constexpr std::string_view kEnhanceAllSound = "EnhanceAllBtn";

std::vector<int>& Slots() {
    return ui::Save().SkillIndex;
}

}  // namespace

void TQ_SkillUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "SKILL");
    ui::BindText(*ToSummon, "ToSummon");
    ui::BindText(*EnhanceAll, "EnhanceAll");
    ui::BindText(*Attack, "Attack");
    ui::BindText(*OwnedEffect, "OwnedEffect");
    const int count = static_cast<int>(ui::Save().SkillInfos.size());
    for (int i = 0; i < count; ++i) {
        auto* cell = Lumo::PoolMgr::GetPoolPre<TQ_SkillItem>(Content.Get(), true);
        if (!cell) continue;
        // The cell's index is the skill's index in SkillInfos, the same number that the slots
        // store.
        cell->SetInfo(i);
        _items.emplace_back(cell);
    }
    // The handler leaves this page open: the Summon tab is shown over it.
    ToSummonBtn->onClick.AddListener([] { item_pages::OpenSummonTab(); });
    EnhanceAllBtn->onClick.AddListener([this] {
        ui::PlayEffect(kEnhanceAllSound);
        // The index -1 asks for the whole skill list, where the detail popup passes a single
        // skill's index. The dot and the cells are refreshed afterwards so that they show the new
        // levels.
        TQ_Mgr::Instance().SummonCtr().Upgrade(SummonType::skill, -1);
        TQ_RedDotCtr::Instance().RefreshRedDot(SummonType::skill);
        RefreshUI();
    });
    RefreshUI();
    RefreshCurSkillsUI();
    for (std::size_t i = 0; i < CurSkillBgs.size(); ++i) {
        // Each handler captures its own copy of the slot number; capturing the loop variable by
        // reference would leave it dangling.
        const int slot = static_cast<int>(i);
        CurSkillBgs[i]->GetNode().Add<engine::EventTrigger>().onPointerDown.AddListener(
            [this, slot](engine::PointerEvent&) { PressSlot(slot); });
    }
    for (std::size_t i = 0; i < ReplaceSkills.size(); ++i) {
        const int slot = static_cast<int>(i);
        ReplaceSkills[i]->onClick.AddListener([this, slot] { ReplaceSlot(slot); });
    }
}

void TQ_SkillUI::Show() {
    ViewPage::Show();
    RefreshUI();
    // A replacement left unfinished on an earlier visit must not still be on offer when the page
    // is shown again.
    page::SetShown(ReplaceRow(), false);
}

void TQ_SkillUI::RefreshSkillBar() {
    if (auto* panel = page::IfMade<TQ_UpgradeUI>()) panel->RefreshSkillUI();
}

void TQ_SkillUI::RefreshIfMade() {
    if (auto* shown = page::IfMade<TQ_SkillUI>()) shown->RefreshCurSkillsUI();
}

// The row has no field of its own: it is the parent node of the first replace button, so the
// replace buttons have to sit directly under it. Without a first button there is no row, and the
// result is null.
engine::Node* TQ_SkillUI::ReplaceRow() const {
    return ReplaceSkills.empty() || !ReplaceSkills[0] ? nullptr : ReplaceSkills[0]->GetNode().Parent();
}

bool TQ_SkillUI::ReplaceRowShown() const {
    const engine::Node* row = ReplaceRow();
    return row && row->ActiveSelf();
}

void TQ_SkillUI::RefreshUI() {
    bool anyCanLevel = false;
    for (auto& cell : _items) {
        // The loop has no early exit, because this call also draws the cell.
        if (cell->RefreshUI()) anyCanLevel = true;
        // SkillItem ends up as the last owned cell: with cells 0, 1 and 4 owned it is cell 4. If
        // none is owned, it keeps its former value.
        if (cell->IsOwned()) SkillItem = cell;
    }
    page::SetInteractable(*EnhanceAllBtn, anyCanLevel);
    page::SetShown(RedDot.Get(), anyCanLevel);
    TotalOwnAttribute->SetText(
        "+" + Lumo::GameTool::ToString(ui::Save().TotalAttack.OwnAttribute_Skill, "p2", true));
}

void TQ_SkillUI::RefreshCurSkillsUI() {
    RefreshUI();
    const auto& skills = ui::Save().SkillInfos;
    // A slot can hold -1 for no skill, so each index is checked before it is used; without a
    // record the frame falls back to quality 1.
    auto record = [&skills](int index) -> const TQ_SkillInfo* {
        return index >= 0 && index < static_cast<int>(skills.size()) ? &skills[index] : nullptr;
    };
    TQ_ItemSlots::Look look;
    look.icon = [](int index) { return TQ_SpriteCtr::SkillIcons(index); };
    look.frame = [record](int index) {
        const TQ_SkillInfo* skill = record(index);
        return TQ_SpriteCtr::QualityBg(skill ? TQ_ItemSlots::QualityOf(skill->ID) : 1);
    };
    look.bareFrame = TQ_SpriteCtr::QualityBg(1);
    look.add = TQ_SpriteCtr::GetSpr("Add");
    look.lock = TQ_SpriteCtr::GetSpr("Lock");
    TQ_ItemSlots::Draw(Slots(), look, CurSkills, CurSkillBgs, SkillRedDots);
    engine::Single<TQ_RedDots>().Set(TQ_RedDot::SkillSlot, TQ_ItemSlots::AnyEmpty(Slots()));
}

void TQ_SkillUI::OnClick(TQ_SkillItem& item) {
    // Every marker is hidden first, so that just the tapped cell stays marked.
    for (auto& cell : _items) page::SetShown(cell->OnClick.Get(), false);
    page::SetShown(item.OnClick.Get(), true);
    Lumo::ViewMgr::ShowViewPage<TQ_SkillInfoUI>(item.Info);
}

void TQ_SkillUI::SetLock() {
    if (!ui::IsUnlocked(TQ_ConstInfo::SkillPos)) return;
    AddSkillIndex();
    ++ui::Save().UnlockInfos[std::string(TQ_ConstInfo::SkillPos)].Level;
}

void TQ_SkillUI::AddSkillIndex() {
    if (!TQ_ItemSlots::AddSlot(Slots(), TQ_ConstInfo::SkillMaxCount)) return;
    // The bar takes an index below SkillIndex.size() as open, so once the list has grown it must
    // rebind to turn the locked slot into an empty one.
    RefreshCurSkillsUI();
    RefreshSkillBar();
}

void TQ_SkillUI::PressSlot(int slot) {
    const std::vector<int>& slots = Slots();
    // With slots {7, -1}, pressing slot 0 opens skill 7, slot 1 does nothing, and slot 2 lies past
    // the list and shows what unlocks it.
    if (slot >= static_cast<int>(slots.size())) {
        ui::ShowTip(ui::UnlockDesc(TQ_ConstInfo::SkillPos, slot));
        return;
    }
    const int skill = slots[slot];
    auto& skills = ui::Save().SkillInfos;
    if (skill >= 0 && skill < static_cast<int>(skills.size()))
        Lumo::ViewMgr::ShowViewPage<TQ_SkillInfoUI>(&skills[skill]);
}

void TQ_SkillUI::SetReplaceSkills(int index) {
    _replaceSkill = index;
    TQ_ItemSlots::ShowReplaceRow(ReplaceRow(), ReplaceSkills, static_cast<int>(Slots().size()));
}

void TQ_SkillUI::ReplaceSlot(int slot) {
    // _replaceSkill is -1 until a skill has been offered, so an earlier click changes nothing. If
    // Replace refuses, the row stays up for another choice.
    if (_replaceSkill < 0 || !TQ_ItemSlots::Replace(Slots(), slot, _replaceSkill)) return;
    RefreshCurSkillsUI();
    RefreshSkillBar();
    page::SetShown(ReplaceRow(), false);
    ui::PlayEffect(kEquipSound);
}
