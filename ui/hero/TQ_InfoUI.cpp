/*
 * Fills the page of the hero in use from the save. PoolAwake writes the fixed texts, wires the
 * buttons and draws everything once; after that RefreshUI redraws the slots, RefreshHeroUI the
 * hero and SetLock the locks. The slot lists are matched by position: entry 0 of Items, Locks,
 * RedDots and kSlotKeys is the weapon, entry 1 the armour, so their order must stay the same.
 */
#include "ui/hero/TQ_InfoUI.h"

#include <array>
#include <string>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "framework/view/ViewMgr.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/equip/TQ_EquipUI.h"
#include "ui/hero/TQ_HeroInfoUI.h"
#include "ui/hero/TQ_HeroItem.h"
#include "ui/hero/TQ_HeroSkillItem.h"
#include "ui/links/UiCalls.h"
#include "ui/slots/PageCalls.h"

ENGINE_COMPONENT(TQ_InfoUI);

namespace {

constexpr std::array<std::string_view, 2> kSlotKeys{TQ_ConstInfo::WeaponPos, TQ_ConstInfo::ArmorPos};

// A position past the two slots gives an empty key instead of reading beyond the array.
std::string_view SlotKey(std::size_t slot) {
    return slot < kSlotKeys.size() ? kSlotKeys[slot] : std::string_view();
}

}  // namespace

void TQ_InfoUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "DEVIL");
    ui::BindText(*UpgradePlayer, "UpgradePlayer");
    ui::BindText(*OwnedEffect, "OwnedEffect");
    ui::BindText(*InherentSkill, "InherentSkill");
    ui::BindText(*SkillUnlock3, "SkillUnlock3");
    for (std::size_t i = 0; i < Items.size() && i < kSlotKeys.size(); ++i) {
        // The flag is copied into the click action, so the first button passes true and the second
        // false however far the loop has run.
        const bool weapons = i == 0;
        Items[i]->onClick.AddListener([weapons] { Lumo::ViewMgr::ShowViewPage<TQ_EquipUI>(weapons); });
    }
    HeroBtn->onClick.AddListener([] { Lumo::ViewMgr::ShowViewPage<TQ_HeroInfoUI>(); });
    // The red dots are left out here because Show refreshes them each time the page opens.
    RefreshUI(false);
    RefreshHeroUI();
    for (std::size_t i = 0; i < Locks.size(); ++i) {
        // The action keeps its own copy of the key, since it runs long after this turn of the loop
        // has ended.
        const std::string key(SlotKey(i));
        Locks[i]->Add<engine::EventTrigger>().onPointerDown.AddListener(
            [key](engine::PointerEvent&) { ui::ShowTip(ui::UnlockDesc(key, 0)); });
    }
    SetLock();
}

void TQ_InfoUI::Show() {
    ViewPage::Show();
    RefreshRedDot();
}

void TQ_InfoUI::SetLock() {
    for (std::size_t i = 0; i < Locks.size(); ++i)
        page::SetShown(Locks[i].Get(), !ui::IsUnlocked(SlotKey(i)));
}

// Both saved indexes count from the start of the one EquipmentInfos list. An index outside it,
// such as -1, hides the icon and the box around the level. Saved levels count from 0, so a stored
// 0 is shown as "Lv.1".
void TQ_InfoUI::DrawSlot(int equipped, engine::Image& icon, engine::Text& level) {
    const auto& equipment = ui::Save().EquipmentInfos;
    const bool shown = equipped >= 0 && equipped < static_cast<int>(equipment.size());
    page::SetShown(&icon.GetNode(), shown);
    page::SetShown(level.GetNode().Parent(), shown);
    if (!shown) return;
    ui::SetSpriteNative(icon, TQ_SpriteCtr::EquipIcons(equipped));
    level.SetText("Lv." + std::to_string(equipment[equipped].Level + 1));
}

void TQ_InfoUI::RefreshUI(bool refreshRedDot) {
    DrawSlot(ui::Save().WeaponIndex, *WeaponIcon, *WeaponLevel);
    DrawSlot(ui::Save().ArmorIndex, *ArmorIcon, *ArmorLevel);
    if (refreshRedDot) RefreshRedDot();
}

void TQ_InfoUI::RefreshRedDot() {
    // All dots go off first, so the early return leaves none lit. The weapon slot's lock decides
    // for both dots, the armour's included.
    for (auto& dot : RedDots) page::SetShown(dot.Get(), false);
    if (!ui::IsUnlocked(TQ_ConstInfo::WeaponPos)) return;
    const auto& equipment = ui::Save().EquipmentInfos;
    bool weapon = false, armour = false;
    // Weapons fill the list up to entry EquipCount - 1 and armour starts at entry EquipCount. One
    // item that can level is enough to light its slot's dot, whether or not it is the one worn.
    for (std::size_t i = 0; i < equipment.size(); ++i) {
        if (!TQ_ItemGrowth::CanLevel(equipment[i].Level, equipment[i].Chip)) continue;
        (static_cast<int>(i) < TQ_ConstInfo::EquipCount ? weapon : armour) = true;
    }
    if (RedDots.size() > 0) page::SetShown(RedDots[0].Get(), weapon);
    if (RedDots.size() > 1) page::SetShown(RedDots[1].Get(), armour);
}

void TQ_InfoUI::RefreshHeroUI() {
    const TQ_SaveInfo& info = ui::Save();
    const int index = info.HeroIndex;
    if (index < 0 || index >= static_cast<int>(info.HeroInfos.size())) return;
    // This must stay a reference into the save: the bonus cells drawn at the end keep pointers to
    // the hero's bonuses, and a local copy would leave them dangling.
    const TQ_HeroInfo& hero = info.HeroInfos[index];
    for (std::size_t i = 0; i < Heros.size(); ++i)
        page::SetShown(Heros[i].Get(), static_cast<int>(i) == index);
    ui::BindText(*Name, "HeroName" + std::to_string(index));
    Level->SetText("Lv." + std::to_string(hero.Level + 1));
    const auto& rows = ui::Tables().slimeHandBookDatas;
    if (index < static_cast<int>(rows.size()))
        ui::SetSpriteNative(*Quality, TQ_SpriteCtr::GetSpr(rows[index].quality));
    ui::SetSpriteNative(*HeroIcon, TQ_SpriteCtr::HeroIcons(index));
    DrawHeroSkills(hero);
}
