/*
 * Shows one skill record and lets the player equip, relieve or enhance it. Show unpacks a pointer
 * into the saved skill list and keeps it in Info, and RefreshUI redraws from there. The buttons
 * first change the saved slots or the skill's level, then redraw the pages that depend on them.
 * Info owns nothing, so the record must stay in place while the popup uses it.
 */
#include "ui/skill/TQ_SkillInfoUI.h"

#include <string>

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/links/UiCalls.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"

ENGINE_COMPONENT(TQ_SkillInfoUI);

namespace {

constexpr std::string_view kEquipSound = "Zibbet_Equip";

// The level row of the skill at its level; the last row past the table.
const SkillDataConfigData* LevelRow(const TQ_SkillInfo& skill) {
    const auto& groups = ui::Tables().skillDataConfigDatas;
    auto group = groups.find(skill.GroupID);
    // An empty group has to leave here: last would be -1, and std::clamp needs a low bound that is
    // not above the high one.
    if (group == groups.end() || group->second.empty()) return nullptr;
    const int last = static_cast<int>(group->second.size()) - 1;
    // With 10 rows, level 12 reads row 9 and a negative level reads row 0.
    return &group->second[std::clamp(skill.Level, 0, last)];
}

}  // namespace

void TQ_SkillInfoUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "COMPANION");
    ui::BindText(*OwnedEffect, "OwnedEffect");
    ui::BindText(*Attack, "Attack");
    ui::BindText(*Enhance, "Enhance");
    EquipBtn->onClick.AddListener([this] { EquipOrRelieve(); });
    EnhanceBtn->onClick.AddListener([this] { EnhanceOne(); });
}

void TQ_SkillInfoUI::Show(std::any obj) {
    ViewPage::Show(obj);
    // The pointer form of any_cast yields null on a type mismatch instead of throwing. The caller
    // must pass exactly a non-const TQ_SkillInfo*.
    auto* const* record = std::any_cast<TQ_SkillInfo*>(&obj);
    if (!record || !*record) return;
    Info = *record;
    page::SetInteractable(*EquipBtn, TQ_ItemGrowth::IsOwned(Info->Level, Info->Chip));
    RefreshUI();
    // Equipping and relieving both close the popup, so the caption is chosen once per Show and not
    // in RefreshUI.
    const bool equipped = TQ_ItemSlots::SlotOf(ui::Save().SkillIndex, Info->Index) >= 0;
    ui::BindText(*Equip, equipped ? "Relieve" : "Equip");
}

void TQ_SkillInfoUI::RefreshUI() {
    if (!Info) return;
    std::string name = "SkillName" + Info->GroupID;
    const auto& groups = ui::Tables().skillDataConfigDatas;
    if (auto group = groups.find(Info->GroupID); group != groups.end() && !group->second.empty())
        name = "SkillName" + group->second.front().GroupID;
    Card->Draw(TQ_ItemSlots::SkillLook(*Info), name);
    OwnAttribute->SetText("+" + Lumo::GameTool::ToString(Info->OwnAttribute, "p2", false));
    if (const SkillDataConfigData* row = LevelRow(*Info)) {
        ui::BindText(*Desc, "SkillInfo" + row->ID);
        CdText->SetText(fmt::format("{}s", row->CoolDown));
    }
    page::SetInteractable(*EnhanceBtn, TQ_ItemGrowth::CanLevel(Info->Level, Info->Chip));
}

void TQ_SkillInfoUI::EquipOrRelieve() {
    if (!Info || !TQ_ItemGrowth::IsOwned(Info->Level, Info->Chip)) return;
    ui::PlayEffect(kEquipSound);
    std::vector<int>& slots = ui::Save().SkillIndex;
    const bool placed = TQ_ItemSlots::SlotOf(slots, Info->Index) >= 0;
    // With slots {3, 5} and skill 7 there is neither a match nor an empty slot. The skill page
    // then offers its replace row, and the saved slots stay as they are until a slot is picked
    // there.
    if (!placed && !TQ_ItemSlots::AnyEmpty(slots)) {
        Hide();
        if (auto* list = page::IfMade<TQ_SkillUI>()) list->SetReplaceSkills(Info->Index);
        return;
    }
    Hide();
    // The slots change before the two redraws, which show what the save record holds.
    TQ_ItemSlots::Toggle(slots, Info->Index);
    TQ_SkillUI::RefreshIfMade();
    TQ_SkillUI::RefreshSkillBar();
}

void TQ_SkillInfoUI::EnhanceOne() {
    if (!Info) return;
    TQ_Mgr::Instance().SummonCtr().Upgrade(SummonType::skill, Info->Index);
    RefreshUI();
    // Redraws the whole list, because one upgrade can also change the total bonus and whether
    // enhance-all is still available.
    if (auto* list = page::IfMade<TQ_SkillUI>()) list->RefreshUI();
    TQ_RedDotCtr::Instance().RefreshRedDot(SummonType::skill);
}
