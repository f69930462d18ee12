/*
 * Lists the save's heroes as cells and shows the selected one in detail. Each cell points at its
 * hero's record in the save, and _item holds the selected cell, on which levelling and equipping
 * act. OnClick is the one path that selects and redraws: Show calls it for the hero in use, a
 * tapped cell for itself, and UpgradeListener after a crystal is spent. Changes to the hero in use
 * or its level are passed on to the info page if that has been made.
 */
#include "ui/hero/TQ_HeroInfoUI.h"

#include <string>

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/ContinuousClick.h"
#include "game/hero/TQ_HeroCtr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/hero/TQ_HeroItem.h"
#include "ui/hero/TQ_HeroSkillItem.h"
#include "ui/hero/TQ_InfoUI.h"
#include "ui/links/UiCalls.h"
#include "ui/slots/PageCalls.h"

ENGINE_COMPONENT(TQ_HeroInfoUI);

namespace {

constexpr std::string_view kEquipSound = "Zibbet_Equip";

TQ_HeroInfo* HeroOf(const TQ_HeroItem* cell) {
    return cell ? cell->Info : nullptr;
}

}  // namespace

void TQ_HeroInfoUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Get, "Get");
    ui::BindText(*Enhance, "Enhance");
    ui::BindText(*OwnedEffect, "OwnedEffect");
    ui::BindText(*InherentSkill, "InherentSkill");
    ui::BindText(*SkillUnlock3, "SkillUnlock3");
    ui::BindText(*Attack, "Attack");
    ui::BindText(*TotalOwnedEffect, "TotalOwnedEffect");
    Lumo::ViewMgr::AddText(Lumo::CostType::ExpCrystal, *ExpCrystal);
    MakeCells();
    GetBtn->onClick.AddListener([] { ui::ShowTip("NotProp"); });
    EquipBtn->onClick.AddListener([this] { EquipSelected(); });
    _continuousClick = UpgradeBtn->GetNode().Add<Lumo::ContinuousClick>();
    _continuousClick->AddListener([this] {
        // Tested at each report of a held press, since the redraw after the previous crystal may
        // have greyed the button, as it does at the last level.
        if (UpgradeBtn->IsInteractable()) UpgradeListener();
    });
    AdBtn->onClick.AddListener([this] { page::WatchAd("HeroInfoUI", "AdBtn", [this] { TakeAdReward(); }); });
    DrawTotal();
}

void TQ_HeroInfoUI::MakeCells() {
    // The reference matters: each cell keeps the address of the save's entry, so a copy would
    // leave it pointing at a dead local. The addresses hold only while the list doesn't move its
    // entries.
    for (TQ_HeroInfo& hero : ui::Save().HeroInfos) {
        auto* cell = Lumo::PoolMgr::GetPoolPre<TQ_HeroItem>(Content.Get(), true);
        if (!cell) continue;
        cell->Info = &hero;
        cell->RefreshUI();
        _items.emplace_back(cell);
    }
}

void TQ_HeroInfoUI::Show() {
    ViewPage::Show();
    // A hero had since the list was last open shows unlocked.
    for (auto& cell : _items) cell->RefreshUI();
    const int inUse = ui::Save().HeroIndex;
    // Finds the cell by place, so cells must stand in hero-index order. An index with no cell
    // leaves the selection as it was.
    if (inUse >= 0 && inUse < static_cast<int>(_items.size())) OnClick(*_items[inUse]);
    const bool adOffered = !ui::Save().IsHeroFreeAd && ui::IsUnlocked(TQ_ConstInfo::TerritoryIcon);
    page::SetShown(&AdBtn->GetNode(), adOffered);
}

void TQ_HeroInfoUI::OnClick(TQ_HeroItem& cell) {
    TQ_HeroInfo* hero = HeroOf(&cell);
    if (!hero) return;
    _item = &cell;
    // The cell shows the level it has now, not the one it had when the list was made.
    cell.RefreshUI();
    // A cell's OnClick is a node, not a handler: it marks the selected cell. All marks go off
    // before the new one goes on.
    for (auto& other : _items) page::SetShown(other->OnClick.Get(), false);
    page::SetShown(cell.OnClick.Get(), true);
    // Name and sprites are copied from the cell, so they are right only because it was refreshed
    // above.
    Name->SetText(cell.Name->GetText());
    Level->SetText("Lv." + std::to_string(hero->Level + 1));
    Quality->SetSprite(cell.Quality->sprite);
    if (cell.Quality->sprite) Quality->SetNativeSize();
    ui::SetSpriteNative(*HeroIcon, cell.HeroIcon->sprite);
    for (std::size_t i = 0; i < Heros.size(); ++i)
        page::SetShown(Heros[i].Get(), static_cast<int>(i) == hero->Index);

    const bool inUse = hero->Index == ui::Save().HeroIndex;
    page::SetInteractable(*EquipBtn, !inUse);
    ui::BindText(*Equip, inUse ? "Equipped" : "Equip");
    page::SetShown(&GetBtn->GetNode(), !hero->IsHave);
    // Hides the equip button's parent, so what shares that node goes with it; the Get button takes
    // over for a hero not owned.
    page::SetShown(EquipBtn->GetNode().Parent(), hero->IsHave);
    DrawProgress(*hero);
    DrawHeroSkills(*hero);
}

void TQ_HeroInfoUI::DrawProgress(const TQ_HeroInfo& hero) {
    const auto& growth = ui::Tables().slimeGrowthDatas;
    // Both limits are needed: the hero's own last level, and the table's size, which keeps the
    // lookup below in range.
    if (hero.Level < TQ_HeroCtr::LastLevel(hero.Index) && hero.Level < static_cast<int>(growth.size())) {
        const int need = growth[hero.Level].Process;
        // A hero not owned cannot take crystals: its progress shows, its button stays grey.
        page::SetInteractable(*UpgradeBtn, hero.IsHave);
        if (!hero.IsHave) _continuousClick->SetOnClickTime(false);
        // With 3 chips of 5 the bar fills to 0.6 and the label reads "3/5"; a need of 0 shows a
        // full bar instead of dividing by zero.
        Progress->SetFillAmount(need > 0 ? static_cast<float>(hero.Chip) / static_cast<float>(need) : 1.f);
        ProgressText->SetText(std::to_string(hero.Chip) + "/" + std::to_string(need));
        return;
    }
    _continuousClick->SetOnClickTime(false);
    page::SetInteractable(*UpgradeBtn, false);
    Progress->SetFillAmount(1);
    ProgressText->SetText(ui::Localised("MaxLevel"));  // unbound: the label shows figures again later
}

void TQ_HeroInfoUI::UpgradeListener() {
    TQ_HeroInfo* hero = HeroOf(_item.Get());
    if (!hero || !hero->IsHave) return;
    // Comes before the payment, so a hero at its last level costs no crystal.
    if (hero->Level >= TQ_HeroCtr::LastLevel(hero->Index)) return;
    // The crystal is paid before the hero is touched; a refused payment stops the held press and
    // leaves level and chips alone.
    if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::ExpCrystal, -1, true)) {
        _continuousClick->SetOnClickTime(false);
        return;
    }
    TQ_HeroCtr::Instance().AddChip(hero->Index, 0);
    // Selects the same cell again, which redraws level, progress and button from the changed
    // record.
    OnClick(*_item);
    if (auto* info = page::IfMade<TQ_InfoUI>()) info->RefreshHeroUI();
    DrawTotal();
}

void TQ_HeroInfoUI::EquipSelected() {
    TQ_HeroInfo* hero = HeroOf(_item.Get());
    if (!hero || !hero->IsHave) return;
    ui::BindText(*Equip, "Equipped");
    page::SetInteractable(*EquipBtn, false);
    // Written before the calls below, so that whatever they read from the save is already the new
    // hero.
    ui::Save().HeroIndex = hero->Index;
    if (auto* info = page::IfMade<TQ_InfoUI>()) info->RefreshHeroUI();
    if (TQ_PlayerBase* player = battle::Level().Player()) player->SetAnim();
    TQ_HeroCtr::Instance().ChangePlayerSkill();
    ui::PlayEffect(kEquipSound);
}

void TQ_HeroInfoUI::TakeAdReward() {
    // Show reads this flag and stops offering the advertisement; the button is also hidden below,
    // as the page is still open.
    ui::Save().IsHeroFreeAd = true;
    TQ_Mgr::Instance().ChangeCost(Lumo::CostType::ExpCrystal, kAdCrystals, false);
    page::SetShown(&AdBtn->GetNode(), false);
}

void TQ_HeroInfoUI::DrawTotal() {
    TotalOwnAttribute->SetText(
        "+" + Lumo::GameTool::ToString(ui::Save().TotalAttack.OwnAttribute_HeroSkill, "p2", true));
}
