/*
 * Draws one handbook set from the save and enhances it on request. SetSet stores only a group and
 * a position; Info looks the record up again at each use, so the row keeps no pointer into the
 * save. The owner calls SetSet and sets Type first, then SetInvariantUI for icons and frames, then
 * SetChargeUI whenever levels may have changed. Enhance writes to the set and to the save's shared
 * bonus sums, then has the handbook and upgrade panel redrawn.
 */
#include "ui/handbook/TQ_CollectionItem.h"

#include <cstdlib>

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/items/TQ_ItemPages.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_CollectionItem);

namespace {

constexpr int kSum = 1;

// A member's level and chips, by the set's kind; both 0 for a member the records lack.
struct Member {
    int level = 0;
    int chip = 0;
    std::string id;
    const engine::Sprite* icon = nullptr;
};

// The index counts from 0, while a set's TargetIndexs count from 1, so callers subtract one:
// target 1 reads record 0. The icon is looked up here by index, and the records fill in the rest.
Member MemberOf(int type, int index) {
    const TQ_SaveInfo& info = ui::Save();
    auto from = [index](const auto& records, Member member) {
        // An index off the list, such as the -1 that a target of 0 gives, returns the member as it
        // came: level 0, no chips, an empty id.
        if (index < 0 || index >= static_cast<int>(records.size())) return member;
        const auto& record = records[static_cast<std::size_t>(index)];
        member.level = record.Level;
        member.chip = record.Chip;
        member.id = record.ID;
        return member;
    };
    switch (type) {
        case TQ_CollectionItem::kSkill:
            return from(info.SkillInfos, {0, 0, {}, TQ_SpriteCtr::SkillIcons(index)});
        case TQ_CollectionItem::kPartner:
            return from(info.PetInfos, {0, 0, {}, TQ_SpriteCtr::PetIcons(index)});
        default: break;
    }
    // Equipment is also the fallback for a type that is neither skill nor partner.
    return from(info.EquipmentInfos, {0, 0, {}, TQ_SpriteCtr::EquipIcons(index)});
}

struct BonusLook {
    std::string_view nameKey;
    bool percent;
};

// The flat and percentage forms of attack and of health share a name key, so on the row only the
// percent flag tells them apart.
BonusLook BonusOf(IntensifyType type) {
    switch (type) {
        case IntensifyType::ASPD: return {"BaseAttackSpeed", true};
        case IntensifyType::ATK: return {"BaseAttack", false};
        case IntensifyType::ATK_P: return {"BaseAttack", true};
        case IntensifyType::BOSS_ATK_P: return {"BonusBossDamage", true};
        case IntensifyType::CRI_ATK: return {"BaseCritDmg", true};
        case IntensifyType::HP: return {"BaseHp", false};
        case IntensifyType::HP_P: return {"BaseHp", true};
        case IntensifyType::PA_ASPD: return {"PartnerAtkSpeedProp", true};
    }
    return {"BaseAttack", false};
}

// Adds one step of a set's bonus to the handbook's sums that the stat formulas read.
void AddToSums(CollectionIntensifyType& sums, IntensifyType type, const std::string& step) {
    // These sums are kept as strings and added by GameTool; the two speed sums are plain floats
    // and take the step through strtof, which gives 0 for text that doesn't start with a number.
    auto grow = [&](std::string& sum) { sum = Lumo::GameTool::AdditionString(sum, step, kSum); };
    switch (type) {
        case IntensifyType::ASPD: sums.ASPD += std::strtof(step.c_str(), nullptr); break;
        case IntensifyType::PA_ASPD: sums.PA_ASPD += std::strtof(step.c_str(), nullptr); break;
        case IntensifyType::ATK: grow(sums.ATK); break;
        case IntensifyType::ATK_P: grow(sums.ATK_P); break;
        case IntensifyType::BOSS_ATK_P: grow(sums.BOSS_ATK_P); break;
        case IntensifyType::CRI_ATK: grow(sums.CRI_ATK); break;
        case IntensifyType::HP: grow(sums.HP); break;
        case IntensifyType::HP_P: grow(sums.HP_P); break;
    }
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    // The widget lists may be shorter than Items, so a missing entry gives null and the caller
    // leaves that part undrawn.
    return index < list.size() ? list[index].Get() : nullptr;
}

}  // namespace

void TQ_CollectionItem::SetSet(std::string group, int position) {
    _group = std::move(group);
    _position = position;
}

// Points into the save's own list: a write through it changes the save, and it must not be kept
// past a change to that list. Null when the group is unknown or the position is off its end.
TQ_CollectionInfo* TQ_CollectionItem::Info() const {
    auto& groups = ui::Save().CollectionInfos;
    auto found = groups.find(_group);
    if (found == groups.end() || _position < 0 || _position >= static_cast<int>(found->second.size()))
        return nullptr;
    return &found->second[static_cast<std::size_t>(_position)];
}

void TQ_CollectionItem::SetInvariantUI() {
    if (Intensify) ui::BindText(*Intensify, "Enhance");
    const TQ_CollectionInfo* set = Info();
    // With no record the count is 0, so the loop below hides each slot instead of reading through
    // a null set.
    const std::size_t members = set ? set->TargetIndexs.size() : 0;
    for (std::size_t i = 0; i < Items.size(); ++i) {
        engine::Node* slot = Items[i].Get();
        if (!slot) continue;
        // Slots beyond the set's members are switched off: a set of three in a row of four hides
        // the slot at index 3.
        if (i >= members) {
            slot->SetActive(false);
            continue;
        }
        const Member member = MemberOf(Type, set->TargetIndexs[i] - 1);
        if (auto* icon = At(Icon, i)) ui::SetSpriteNative(*icon, member.icon);
        if (auto* frame = At(BG, i))
            frame->SetSprite(TQ_SpriteCtr::QualityBg(TQ_ItemGrowth::Quality(member.id)));
        slot->SetActive(true);
    }
    // SetInvariantUI can run again on the same row; a second listener would enhance twice for one
    // press.
    if (!_bound && IntensifyBtn) {
        _bound = true;
        IntensifyBtn->onClick.AddListener([this] { Enhance(); });
    }
}

bool TQ_CollectionItem::SetChargeUI() {
    const TQ_CollectionInfo* set = Info();
    if (!set) return false;
    if (Name) {
        Name->SetText(
            fmt::format("{} {}{}", ui::Localised("unitName" + set->ID), ui::Localised("Level"), set->Level));
    }
    bool enhanceable = true;
    for (std::size_t i = 0; i < set->TargetIndexs.size(); ++i) {
        const Member member = MemberOf(Type, set->TargetIndexs[i] - 1);
        const bool owned = TQ_ItemGrowth::IsOwned(member.level, member.chip);
        // Levels are stored from 0 and compared as stored. With the set at 2, an owned member at 1
        // is short and reads "Lv.2/3"; at 2 it reads "Lv.3/3" and its lock goes.
        const bool short_ = !owned || member.level < set->Level;
        if (auto* lock = At(Lock, i)) lock->SetActive(short_);
        if (auto* level = At(Level, i)) {
            level->SetText(owned ? fmt::format("Lv.{}/{}", member.level + 1, set->Level + 1) : "Lv.0/1");
        }
        // Clears the flag without leaving the loop, since the remaining members still need their
        // locks and levels drawn.
        if (short_) enhanceable = false;
    }
    if (Value) {
        const BonusLook bonus = BonusOf(set->Type);
        const std::string shown =
            bonus.percent ? Lumo::GameTool::ToString(set->OwnValue, "p0", false) : std::string(set->OwnValue);
        Value->SetText(ui::Localised(bonus.nameKey) + "+" + shown);
    }
    if (IntensifyBtn) item_pages::SetUsable(*IntensifyBtn, enhanceable, "Btn_Green");
    return enhanceable;
}

// Applies the same test as SetChargeUI but draws nothing. The two must stay in step, or the button
// would be lit for a set that Enhance refuses.
bool TQ_CollectionItem::CanEnhance() const {
    const TQ_CollectionInfo* set = Info();
    if (!set) return false;
    for (int member : set->TargetIndexs) {
        const Member item = MemberOf(Type, member - 1);
        if (!TQ_ItemGrowth::IsOwned(item.level, item.chip) || item.level < set->Level) return false;
    }
    return true;
}

// Free: the set's level and bonus rise, and the step joins the bonuses the stat formulas read.
bool TQ_CollectionItem::Enhance() {
    TQ_CollectionInfo* set = Info();
    // Checked against the save, not the button's state, because Enhance is public and can be
    // called without a press.
    if (!set || !CanEnhance()) return false;
    // Must come before the bonus changes; its counterpart ShowCombatPowerChange runs after all the
    // writes.
    item_pages::RememberCombatPower();
    // A set at 2 with its members all at 2 goes to 3, which leaves each of them one short, so the
    // next enhancement waits until they reach 3.
    set->Level += 1;
    set->OwnValue = Lumo::GameTool::AdditionString(set->OwnValue, set->OwnValue_Growth, kSum);
    // The same step goes into the set's own value and the shared sum; adding it to only one would
    // make the row's figure and the summed bonus disagree.
    AddToSums(ui::Save().CollectionIntensify, set->Type, set->OwnValue_Growth);
    item_pages::RefreshHandbook();
    item_pages::RefreshUpgradePanel();
    item_pages::ShowCombatPowerChange();
    return true;
}
