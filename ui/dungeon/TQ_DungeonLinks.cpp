/*
 * Fills the callback slots through which the fight, the game rules and summoning reach the dungeon
 * page, the level HUD and the main screen. OnCreate assigns them all in one pass, and the lambdas
 * look their page up at call time, so nothing here holds a page pointer. The calls that end a run
 * go through WithDungeonTab, which brings the page back before it opens a popup. The others go
 * through WithPage or straight to ViewMgr or the summon controller. The two lock refreshes are
 * wrapped rather than replaced, so what was assigned before still runs first.
 */
#include "ui/dungeon/TQ_DungeonLinks.h"

#include <fmt/format.h>

#include "battle/dungeon/TQ_DungeonPages.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelPages.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/summon/TQ_CollectSeams.h"
#include "game/summon/TQ_SummonCtr.h"
#include "ui/dungeon/TQ_DungeonSeams.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/hud/TQ_DungeonUI.h"
#include "ui/hud/TQ_LevelUI.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/main/TQ_MainUI.h"

ENGINE_COMPONENT(TQ_DungeonLinks);

TQ_DungeonSeams& DungeonSeams() {
    return engine::Single<TQ_DungeonSeams>();
}

namespace {

// Summoning draws the kind anew for each chip.
constexpr int kAnyKind = -1;

// Runs the action before returning, which is why callers may capture their parameters by
// reference. If the view manager has no such page, the call is dropped.
template <class Page, class Action>
void WithPage(Action action) {
    if (Page* page = Lumo::ViewMgr::GetViewPage<Page>()) action(*page);
}

// The lamp trial counts chests, so its counter is ChestCount. A value outside the four gives null,
// and the caller then sets no text.
engine::Text* HudCounter(TQ_LevelUI& hud, DungeonType type) {
    switch (type) {
        case DungeonType::FeudalLord: return hud.FeudalLordCount.Get();
        case DungeonType::GoldMine: return hud.GoldMineCount.Get();
        case DungeonType::GoblinVillage: return hud.GoblinVillageCount.Get();
        case DungeonType::MagicLampTrial: return hud.ChestCount.Get();
    }
    return nullptr;
}

// The popups that end a run belong to the dungeon page, which the run's entry closed: its tab opens
// again under them.
template <class Action>
void WithDungeonTab(Action action) {
    TQ_OtherUI* page = Lumo::ViewMgr::GetViewPage<TQ_OtherUI>();
    if (!page) return;
    // A page that is already shown is left alone, so its Show does not run a second time.
    if (!page->IsShown()) {
        TQ_MainUI* main = Lumo::ViewMgr::GetViewPage<TQ_MainUI>();
        // With the main screen up, the page is opened by selecting its menu entry; without it, the
        // page is shown directly.
        if (main && main->IsShown()) {
            main->SelectMenu(MenuType::Other);
        } else {
            page->Show();
        }
    }
    // Runs last, so the popup opens on a page whose Show has already refreshed its counters.
    action(*page);
}

}  // namespace

void TQ_DungeonLinks::OnCreate() {
    TQ_DungeonPages& pages = engine::Single<TQ_DungeonPages>();
    pages.SetHudCount = [](DungeonType type, const std::string& text) {
        WithPage<TQ_LevelUI>([&](TQ_LevelUI& hud) {
            if (engine::Text* counter = HudCounter(hud, type)) counter->SetText(text);
        });
    };
    pages.SetLampFill = [](float fraction) {
        WithPage<TQ_LevelUI>([&](TQ_LevelUI& hud) {
            if (hud.HpFill) hud.HpFill->SetFillAmount(fraction);
        });
    };
    pages.LeaveDungeonHud = [] {
        Lumo::ViewMgr::HideViewPage<TQ_DungeonUI>();
        Lumo::ViewMgr::ShowViewPage<TQ_TaskUI>();
    };
    pages.OpenRewardUI = [](DungeonType type, int difficulty) {
        WithDungeonTab([&](TQ_OtherUI& page) { page.OpenRewardUI(type, difficulty); });
    };
    pages.OpenReward2UI = [](const std::vector<std::string>& chests) {
        WithDungeonTab([&](TQ_OtherUI& page) { page.OpenReward2UI(chests); });
    };
    pages.OpenDungeonUI = [](DungeonType type) {
        WithDungeonTab([&](TQ_OtherUI& page) { page.OpenDungeonUI(static_cast<int>(type)); });
    };

    TQ_Seams& seams = engine::Single<TQ_Seams>();
    seams.refreshDungeons = [] { WithPage<TQ_OtherUI>([](TQ_OtherUI& page) { page.RefreshUI(); }); };
    // The earlier function is copied out before the slot is overwritten. Reading the slot inside
    // the lambda instead would make it call itself without end.
    auto locks = seams.refreshLocks;
    seams.refreshLocks = [locks] {
        if (locks) locks();
        WithPage<TQ_OtherUI>([](TQ_OtherUI& page) { page.SetLock(); });
    };

    TQ_LevelPages& fight = battle::Pages();
    auto bossLocks = fight.RefreshLocks;
    fight.RefreshLocks = [bossLocks] {
        if (bossLocks) bossLocks();
        WithPage<TQ_OtherUI>([](TQ_OtherUI& page) { page.SetLock(); });
    };

    DungeonSeams().closeDungeonTab = [] {
        WithPage<TQ_MainUI>([](TQ_MainUI& main) {
            // Closing goes through the button's own click, so its listeners do the work. The click
            // is skipped when the button is not active on screen, as when the tab is already
            // closed.
            if (main.OtherClose && main.OtherClose->GetNode().ActiveInHierarchy()) main.OtherClose->Click();
        });
    };
    // The lamp's item chests pay chips of a kind drawn for each, listed on the open reward popup.
    DungeonSeams().summonQuality = [](const std::vector<std::pair<int, int>>& qualities) {
        TQ_Mgr::Instance().SummonCtr().SummonQuality(qualities, kAnyKind);
    };
    // This closes the loop for a lamp trial: OpenReward2UI asks for chips through summonQuality,
    // and the rewards come back here to be added as cells to that same popup.
    CollectSeams().addDungeonReward = [](int index, const engine::Sprite* quality, const engine::Sprite* icon,
                                         int count, TQ_CollectSeams::ItemCall call) {
        WithPage<TQ_OtherUI>([&](TQ_OtherUI& page) {
            page.CreateRewardItem(index, quality, icon, fmt::format("{}", count), std::move(call));
        });
    };
}
