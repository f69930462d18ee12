#include "ui/items/TQ_ItemPages.h"

#include "framework/view/ViewMgr.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/links/LaterWork.h"
#include "ui/main/MenuType.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/reward/TQ_CombatTextTips.h"
#include "ui/reward/TQ_EnhanceAllUI.h"
#include "ui/summon/TQ_SummonUI.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace {

template <class Page, class Action>
void WithPage(Action action) {
    if (Page* page = Lumo::ViewMgr::GetViewPage<Page>()) action(*page);
}

template <class Record>
void List(const Record& record) {
    WithPage<TQ_EnhanceAllUI>([&](TQ_EnhanceAllUI& page) { page.CreateEnhanceItem(record); });
}

template <class Record>
void Set(const Record& record) {
    WithPage<TQ_EnhanceAllUI>([&](TQ_EnhanceAllUI& page) { page.SetEnhanceItem(record); });
}

}  // namespace

namespace item_pages {

void RememberCombatPower() {
    WithPage<TQ_CombatTextTips>([](TQ_CombatTextTips& page) { page.SetNum(); });
}

void ShowCombatPowerChange() {
    Lumo::ViewMgr::ShowViewPage<TQ_CombatTextTips>();
}

void ShowEnhanceAll() {
    Lumo::ViewMgr::ShowViewPage<TQ_EnhanceAllUI>();
}

void ListEnhanced(const TQ_EquipmentInfo& record) {
    List(record);
}
void ListEnhanced(const TQ_SkillInfo& record) {
    List(record);
}
void ListEnhanced(const TQ_PetInfo& record) {
    List(record);
}
void SetEnhanced(const TQ_EquipmentInfo& record) {
    Set(record);
}
void SetEnhanced(const TQ_SkillInfo& record) {
    Set(record);
}
void SetEnhanced(const TQ_PetInfo& record) {
    Set(record);
}

void RefreshUpgradePanel() {
    WithPage<TQ_UpgradeUI>([](TQ_UpgradeUI& page) { page.RefreshUI(); });
}

void RefreshHandbook() {
    WithPage<TQ_CollectionUI>([](TQ_CollectionUI& page) { page.RefreshUI(); });
}

void RefreshSummonPage() {
    WithPage<TQ_SummonUI>([](TQ_SummonUI& page) { page.RefreshUI(); });
}

void RefreshSummonRedDots(SummonType kind) {
    later::RefreshSummonRedDots(static_cast<int>(kind));
}

void OpenSummonTab() {
    if (auto* main = Lumo::ViewMgr::ShowViewPage<TQ_MainUI>()) main->SelectMenu(MenuType::Summon);
}

}  // namespace item_pages
