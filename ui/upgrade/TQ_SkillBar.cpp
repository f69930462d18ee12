// The skill bar of the upgrade panel: one button per skill slot and the auto-cast switch.
#include <string>

#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/render/render_tweens.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/view/ViewMgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/links/LaterWork.h"
#include "ui/links/Sprites.h"
#include "ui/links/UiCalls.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace {

constexpr int kEmptySlot = -1;

template <class T>
engine::Ref<T> ChildPart(engine::Button& slot, std::string_view name) {
    engine::Node* node = slot.GetNode().Find(name);
    return node ? engine::Ref<T>(node->Get<T>()) : engine::Ref<T>();
}

// The slot's entry: an equipped skill's index, kEmptySlot for an open empty slot, nothing when locked.
std::optional<int> SlotEntry(const TQ_SaveInfo& info, int slot) {
    if (slot < 0 || slot >= static_cast<int>(info.SkillIndex.size())) return std::nullopt;
    return info.SkillIndex[static_cast<std::size_t>(slot)];
}

void OpenSkillPage() {
    if (auto* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>()) main->SelectMenu(MenuType::Hero);
    if (auto* hero = Lumo::ViewMgr::GetViewPage<TQ_HeroUI>()) hero->SelectMenu(HeroMenuType::Skill);
}

}  // namespace

void TQ_UpgradeUI::FindSkillParts() {
    _skillcds.clear();
    _skillIcons.clear();
    _skillUses.clear();
    for (const auto& slot : Skills) {
        _skillcds.push_back(ChildPart<engine::Image>(*slot, "cd"));
        _skillIcons.push_back(ChildPart<engine::Image>(*slot, "icon"));
        engine::Node* mask = slot->GetNode().Find("mask");
        _skillUses.emplace_back(mask);
        if (_skillcds.back()) _skillcds.back()->SetFillAmount(0);
        if (mask) mask->SetActive(false);
    }
    AutoSkill->onClick.AddListener([this] {
        _info->IsAutoSkill = !_info->IsAutoSkill;
        RefreshAutoSkill();
    });
}

void TQ_UpgradeUI::RefreshSkillUI() {
    for (int i = 0; i < static_cast<int>(Skills.size()); ++i) BindSkillSlot(i);
    RefreshAutoSkill();
}

void TQ_UpgradeUI::BindSkillSlot(int index) {
    engine::Button& slot = *Skills[static_cast<std::size_t>(index)];
    engine::Image* icon = _skillIcons[static_cast<std::size_t>(index)].Get();
    slot.onClick.RemoveAllListeners();
    const std::optional<int> entry = SlotEntry(*_info, index);
    if (!entry) {
        if (icon) ui::SetSpriteNative(*icon, ui::FindSprite("Lock"));
        slot.onClick.AddListener([index] { ui::ShowTip(ui::UnlockDesc("SkillPos", index)); });
    } else if (*entry == kEmptySlot) {
        if (icon) ui::SetSpriteNative(*icon, ui::FindSprite("Add"));
        slot.onClick.AddListener([] { OpenSkillPage(); });
    } else {
        if (icon) ui::SetSpriteNative(*icon, ui::SkillIcon(*entry));
        slot.onClick.AddListener([this, index] { SkillListener(index, 0); });
    }
}

void TQ_UpgradeUI::RefreshAutoSkill() {
    const bool on = _info->IsAutoSkill;
    ui::BindText(*AutoSkillText, on ? "AutoSkillOpen" : "AutoSkillClose");
    if (auto* image = AutoSkill->GetNode().Get<engine::Image>()) {
        image->SetSprite(ui::FindSprite(on ? "skill_Auto2" : "skill_Auto1"));
    }
    if (!on) return;
    for (int i = 0; i < static_cast<int>(Skills.size()); ++i) {
        const std::optional<int> entry = SlotEntry(*_info, i);
        if (entry && *entry != kEmptySlot) SkillListener(i, 0);
    }
}

// Casting needs the equipped skills' objects, which come with their own feature.
void TQ_UpgradeUI::SkillListener(int index, float) {
    if (index < 0 || index >= static_cast<int>(Skills.size())) return;
    const std::optional<int> entry = SlotEntry(*_info, index);
    if (!entry || *entry == kEmptySlot || !Skills[static_cast<std::size_t>(index)]->IsInteractable()) return;
    later::CastSkill(*entry);
}

void TQ_UpgradeUI::RefreshSkill(float time) {
    for (const auto& cd : _skillcds) {
        if (cd) engine::tween::KillTweensOf(*cd);
    }
    for (int i = 0; i < static_cast<int>(Skills.size()); ++i) {
        const std::optional<int> entry = SlotEntry(*_info, i);
        if (!entry || *entry == kEmptySlot) continue;
        const auto slot = static_cast<std::size_t>(i);
        Skills[slot]->SetInteractable(true);
        if (_skillcds[slot]) _skillcds[slot]->SetFillAmount(0);
        if (_skillUses[slot]) _skillUses[slot]->SetActive(false);
        if (_info->IsAutoSkill) SkillListener(i, time);
    }
}
