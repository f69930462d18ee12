/*
 * Shows one half of the save's equipment list at a time and lets the player equip or level what it
 * holds. PoolAwake builds the cells and wires the buttons; Show picks the kind, points the cells
 * at their records, redraws them and selects one. OnClick works from the look a cell was last
 * drawn with, so the enhance handlers redraw first and select again afterwards. The kind lives in
 * a world-wide single and not in the page, so IsWeapon answers without a page at hand.
 */
#include "ui/equip/TQ_EquipUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/items/TQ_ItemGrowth.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/summon/TQ_CollectSeams.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/equip/TQ_EquipItem.h"
#include "ui/items/TQ_ItemCell.h"
#include "ui/items/TQ_ItemPages.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_EquipUI);

namespace {

// The kind shown, shared by every equipment page of the world.
struct ShownKind {
    bool isWeapon = false;
};

TQ_SaveInfo& Info() {
    return *TQ_Mgr::Instance().Info;
}

// The colours of the buttons while they can be used: blue chooses, green grows.
constexpr std::string_view kBlue = "Btn_Blue", kGreen = "Btn_Green";

// Percentages with two decimals, shortened past a thousand.
std::string Percent(std::string_view value) {
    return Lumo::GameTool::ToString(value, "p2", true);
}

std::string NameKey(const TQ_EquipmentInfo& record) {
    const auto& items = engine::Single<TQ_ReadJsonMgr>().itemConfigDatas;
    auto found = items.find(record.ID);
    // A record missing from the item table shows its raw ID instead of failing.
    return found == items.end() ? record.ID : found->second.itemIcon;
}

void Bind(engine::Ref<engine::Text>& label, std::string_view key) {
    if (label) Lumo::LanguageMgr::SetLanguage(*label, key);
}

}  // namespace

bool TQ_EquipUI::IsWeapon() {
    return engine::Single<ShownKind>().isWeapon;
}

void TQ_EquipUI::PoolAwake() {
    ViewPage::PoolAwake();
    for (int i = 0; i < TQ_ConstInfo::EquipCount; ++i) {
        // A cell the pool does not deliver is left out, so _items can be shorter than EquipCount;
        // code that indexes it checks its size.
        if (auto* cell = Lumo::PoolMgr::GetPoolPre<TQ_EquipItem>(Content.Get(), true))
            _items.emplace_back(cell);
    }
    Bind(Title, "WEAPON");
    Bind(OwnedEffect, "OwnedEffect");
    Bind(TakeEffect, "TakeEffect");
    Bind(OwnedEffect2, "OwnedEffect");
    Bind(Enhance, "Enhance");
    Bind(ToSummon, "ToSummon");
    Bind(EnhanceAll, "EnhanceAll");
    // The listeners belong here and not in Show, where each reopening of the page would add
    // another set and one tap would act several times.
    EquipBtn->onClick.AddListener([this] { EquipSelected(); });
    EnhanceBtn->onClick.AddListener([this] { EnhanceSelected(); });
    ToSummonBtn->onClick.AddListener([this] { GoToSummon(); });
    EnhanceAllBtn->onClick.AddListener([this] { EnhanceAllOfKind(); });
}

TQ_EquipItem* TQ_EquipUI::Selected() const {
    return _item.Get();
}

int TQ_EquipUI::FirstIndex() const {
    // Weapons fill the front of the list and armours follow. With 31 of a kind, weapons start at 0
    // and armours at 31.
    return IsWeapon() ? 0 : TQ_ConstInfo::EquipCount;
}

void TQ_EquipUI::Show(std::any obj) {
    ViewPage::Show(obj);
    // An argument that is not exactly a bool leaves the kind as it was last shown.
    if (const bool* weapon = std::any_cast<bool>(&obj)) engine::Single<ShownKind>().isWeapon = *weapon;
    for (auto& label : Attack) Bind(label, IsWeapon() ? "Attack" : "BaseHp");
    // The first cell unless the kind has an owned item, which RefreshUI then picks.
    if (!_items.empty()) _itemValue = _items.front();
    for (std::size_t i = 0; i < _items.size(); ++i) {
        if (_items[i]) _items[i]->SetInfo(FirstIndex() + static_cast<int>(i));
    }
    // The cells need their new indices before this, or they would be drawn with the other kind's
    // records.
    RefreshUI();
    const TQ_SaveInfo& info = Info();
    const int slot = IsWeapon() ? info.WeaponIndex : info.ArmorIndex;
    const int cell = slot - FirstIndex();
    TQ_EquipItem* selected = _itemValue.Get();
    // Turns the list index in the slot into a cell position: armour 33 less a first index of 31
    // gives cell 2. A negative slot, or one outside the cells, keeps the fallback chosen above.
    if (slot >= 0 && cell >= 0 && cell < static_cast<int>(_items.size())) selected = _items[cell].Get();
    if (selected) OnClick(*selected);
}

void TQ_EquipUI::RefreshUI() {
    bool anyCanLevel = false;
    for (auto& cell : _items) {
        if (!cell) continue;
        if (cell->RefreshUI()) anyCanLevel = true;
        // Each owned cell overwrites the one before, so the last owned cell wins.
        if (cell->IsOwned()) _itemValue = cell;
    }
    item_pages::SetUsable(*EnhanceAllBtn, anyCanLevel, kGreen);
    if (RedDot) RedDot->SetActive(anyCanLevel);
    const TQ_SaveInfo& info = Info();
    const std::string& total =
        IsWeapon() ? info.TotalAttack.OwnAttribute_Equip : info.TotalHp.OwnAttribute_Equip;
    if (TotalOwnAttribute) TotalOwnAttribute->SetText("+" + Percent(total));
}

void TQ_EquipUI::OnClick(TQ_EquipItem& item) {
    _item = &item;
    for (auto& cell : _items) {
        if (cell) cell->SetSelected(cell.Get() == &item);
    }
    const TQ_EquipmentInfo& record = item.Info();
    const TQ_ItemLook& look = item.Look();
    if (Card) Card->Draw(look, NameKey(record));
    if (OwnAttribute) OwnAttribute->SetText("+" + Percent(record.OwnAttribute));
    if (TakeAttribute) TakeAttribute->SetText("+" + Percent(record.TakeAttribute));
    item_pages::SetUsable(*EquipBtn, item.IsOwned() && !look.equipped, kBlue);
    item_pages::SetUsable(*EnhanceBtn, item.CanLevel(), kGreen);
    Bind(Equip, look.equipped ? "Equipped" : "Equip");
}

// The take bonus enters the totals as a copy: later levels of the item do not change it.
void TQ_EquipUI::EquipSelected() {
    // OnClick already disables the button for an item that is not owned; the check repeats that
    // here because the code below writes to the save at once.
    if (!_item || !_item->IsOwned()) return;
    // Has to come before the save changes, so that the last call of this method has an earlier
    // value to compare with.
    item_pages::RememberCombatPower();
    Bind(Equip, "Equipped");
    // RefreshUI redraws the cells but not the detail card's buttons, so label and button are set
    // by hand.
    item_pages::SetUsable(*EquipBtn, false, kBlue);
    TQ_SaveInfo& info = Info();
    const TQ_EquipmentInfo& record = _item->Info();
    if (TQ_ItemGrowth::IsArmour(record)) {
        info.ArmorIndex = record.Index;
        info.TotalHp.Armor_TakeAttribute = record.TakeAttribute;
    } else {
        info.WeaponIndex = record.Index;
        info.TotalAttack.Weapon_TakeAttribute = record.TakeAttribute;
    }
    RefreshUI();
    CallCollectSeam(CollectSeams().refreshHeroInfo);
    item_pages::RefreshUpgradePanel();
    ui::PlayEffect("Zibbet_Equip");
    item_pages::ShowCombatPowerChange();
}

void TQ_EquipUI::EnhanceSelected() {
    if (!_item) return;
    TQ_Mgr::Instance().SummonCtr().Upgrade(SummonType::equip, _item->Index());
    RefreshUI();
    // Selects the same cell again to bring the card and its buttons up to the new level; it must
    // follow RefreshUI, which renews the look it reads.
    OnClick(*_item);
    CallCollectSeam(CollectSeams().refreshHeroInfo);
    item_pages::RefreshSummonRedDots(SummonType::equip);
}

void TQ_EquipUI::EnhanceAllOfKind() {
    ui::PlayEffect("EnhanceAllBtn");
    // The index -1 stands for the whole kind in place of a single item.
    TQ_Mgr::Instance().SummonCtr().Upgrade(SummonType::equip, -1);
    RefreshUI();
    CallCollectSeam(CollectSeams().refreshHeroInfo);
    item_pages::RefreshSummonRedDots(SummonType::equip);
    if (_item) OnClick(*_item);
}

void TQ_EquipUI::GoToSummon() {
    item_pages::OpenSummonTab();
    Hide();
}
