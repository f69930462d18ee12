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
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/slots/ItemQuality.h"
#include "ui/slots/PageCalls.h"
#include "ui/slots/TQ_ItemSlots.h"
#include "ui/slots/TQ_SlotLinks.h"

ENGINE_COMPONENT(TQ_SkillInfoUI);

namespace {

constexpr std::string_view kEquipSound = "Zibbet_Equip";

bool Owned(const TQ_SkillInfo& skill) {
    return skill.Level != 0 || skill.Chip != 0;
}

// The level row of the skill at its level; the last row past the table.
const SkillDataConfigData* LevelRow(const TQ_SkillInfo& skill) {
    const auto& groups = page::Tables().skillDataConfigDatas;
    auto group = groups.find(skill.GroupID);
    if (group == groups.end() || group->second.empty()) return nullptr;
    const int last = static_cast<int>(group->second.size()) - 1;
    return &group->second[std::clamp(skill.Level, 0, last)];
}

}  // namespace

void TQ_SkillInfoUI::PoolAwake() {
    ViewPage::PoolAwake();
    page::SetKey(*Title, "COMPANION");
    page::SetKey(*OwnedEffect, "OwnedEffect");
    page::SetKey(*Attack, "Attack");
    page::SetKey(*Enhance, "Enhance");
    EquipBtn->onClick.AddListener([this] { EquipOrRelieve(); });
    EnhanceBtn->onClick.AddListener([this] { EnhanceOne(); });
}

void TQ_SkillInfoUI::Show(std::any obj) {
    ViewPage::Show(obj);
    auto* const* record = std::any_cast<TQ_SkillInfo*>(&obj);
    if (!record || !*record) return;
    Info = *record;
    const int quality = ItemQuality(Info->ID);
    TQ_SpriteCtr& sprites = TQ_SpriteCtr::Instance();
    Bg->SetSprite(sprites.QualityBg(quality));
    page::SetNative(*Icon, sprites.SkillIcons(Info->Index));
    page::SetKey(*Quality, "Quality" + std::to_string(quality));
    Quality->SetColor(TQ_SpriteCtr::QualityColor(quality));
    page::SetInteractable(*EquipBtn, Owned(*Info));
    RefreshUI();
    const bool equipped = TQ_ItemSlots::SlotOf(page::Save().SkillIndex, Info->Index) >= 0;
    page::SetKey(*Equip, equipped ? "Relieve" : "Equip");
}

void TQ_SkillInfoUI::RefreshUI() {
    if (!Info) return;
    const int need = TQ_RedDotCtr::ChipsNeeded(Info->Level);
    ProgressText->SetText(std::to_string(Info->Chip) + "/" + std::to_string(need));
    Progress->SetFillAmount(static_cast<float>(Info->Chip) / static_cast<float>(need));
    Level->SetText("Lv." + std::to_string(Info->Level + 1));
    OwnAttribute->SetText("+" + Lumo::GameTool::ToString(Info->OwnAttribute, "p2", false));
    const auto& groups = page::Tables().skillDataConfigDatas;
    if (auto group = groups.find(Info->GroupID); group != groups.end() && !group->second.empty())
        page::SetKey(*Name, "SkillName" + group->second.front().GroupID);
    if (const SkillDataConfigData* row = LevelRow(*Info)) {
        page::SetKey(*Desc, "SkillInfo" + row->ID);
        CdText->SetText(fmt::format("{}s", row->CoolDown));
    }
    page::SetInteractable(*EnhanceBtn, Info->Chip >= need);
}

void TQ_SkillInfoUI::EquipOrRelieve() {
    if (!Info || !Owned(*Info)) return;
    page::PlayEffect(kEquipSound);
    std::vector<int>& slots = page::Save().SkillIndex;
    const bool placed = TQ_ItemSlots::SlotOf(slots, Info->Index) >= 0;
    if (!placed && !TQ_ItemSlots::AnyEmpty(slots)) {
        Hide();
        if (auto* list = page::IfMade<TQ_SkillUI>()) list->SetReplaceSkills(Info->Index);
        return;
    }
    Hide();
    TQ_ItemSlots::Toggle(slots, Info->Index);
    TQ_SkillUI::RefreshIfMade();
    CallSeam(engine::Single<TQ_SlotLinks>().refreshSkillBar);
}

void TQ_SkillInfoUI::EnhanceOne() {
    if (!Info) return;
    CallSeam(engine::Single<TQ_SlotLinks>().levelUp, SummonType::skill, Info->Index);
    RefreshUI();
    if (auto* list = page::IfMade<TQ_SkillUI>()) list->RefreshUI();
    TQ_RedDotCtr::Instance().RefreshRedDot(SummonType::skill);
}
