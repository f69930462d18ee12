/*
 * Carries item changes to the pages that display them, so that callers need not know the page
 * classes. Refreshes go through WithPage, which looks the page up at the moment of the call and
 * does nothing if it gets none. The functions that open a page ask ViewMgr to show it instead.
 * FollowGameEvents hooks the summon page to callbacks that other code fires.
 */
#include "ui/items/TQ_ItemPages.h"

#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelPages.h"
#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/links/LaterWork.h"
#include "ui/links/UiCalls.h"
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

// Runs `more` after what the seam did before.
void ChainAfter(std::function<void()>& seam, std::function<void()> more) {
    // The old callback is moved into the new one before the seam is overwritten, so it is not
    // lost. An empty old one is skipped, but the added one is called unchecked and must not be
    // empty.
    seam = [before = std::move(seam), more = std::move(more)] {
        if (before) before();
        more();
    };
}

}  // namespace

namespace item_pages {

void FollowGameEvents() {
    // The page is looked up when the event fires, not here, so it need not exist yet. Running this
    // function twice would chain the handlers twice.
    auto setLock = [] { WithPage<TQ_SummonUI>([](TQ_SummonUI& page) { page.SetLock(); }); };
    TQ_Seams& seams = engine::Single<TQ_Seams>();
    ChainAfter(seams.refreshLocks, setLock);
    ChainAfter(battle::Pages().RefreshLocks, setLock);
    ChainAfter(seams.refreshAfterDailyReset,
               [] { WithPage<TQ_SummonUI>([](TQ_SummonUI& page) { page.RefreshAdCountUI(); }); });
}

void RememberCombatPower() {
    WithPage<TQ_CombatTextTips>([](TQ_CombatTextTips& page) { page.SetNum(); });
}

void ShowCombatPowerChange() {
    Lumo::ViewMgr::ShowViewPage<TQ_CombatTextTips>();
}

void ShowEnhanceAll() {
    Lumo::ViewMgr::ShowViewPage<TQ_EnhanceAllUI>();
}

// Plain overloads let the header get by with forward declarations of the records, keeping the
// templates and the page class in here.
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

// The button's former sprite is not remembered, so the caller names the live one on each call. A
// button without an Image on its own node changes only whether it can be pressed.
void SetUsable(engine::Button& button, bool usable, std::string_view liveSprite) {
    button.SetInteractable(usable);
    if (auto* face = button.GetNode().Get<engine::Image>())
        face->SetSprite(TQ_SpriteCtr::GetSpr(usable ? liveSprite : "Btn_Grey"));
}

void OpenSummonTab() {
    // The tab is chosen on the page that ShowViewPage returns, so showing has to come first.
    if (auto* main = Lumo::ViewMgr::ShowViewPage<TQ_MainUI>()) main->SelectMenu(MenuType::Summon);
}

}  // namespace item_pages
