/*
 * Turns a LaterPage value into a call on the page class behind it, and connects those same pages
 * to the shared TQ_Seams so that game code can refresh them without knowing their types. The
 * switch functions answer true when the value belongs to one of their cases and false otherwise.
 * Refreshes go through WithPage, which looks the page up at the moment of the call, so no page
 * pointer is kept between calls.
 */
#include "ui/daily/DailyPages.h"

#include <utility>

#include "engine/core/world.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Seams.h"
#include "ui/blessing/TQ_AdVIPInfoUI.h"
#include "ui/blessing/TQ_BlessingsUI.h"
#include "ui/daily/TQ_DailyTaskUI.h"
#include "ui/daily/TQ_DailyUI.h"
#include "ui/guide/GuideLinks.h"
#include "ui/idle/TQ_PlacementUI.h"
#include "ui/links/LaterWork.h"
#include "ui/sevenday/TQ_DailyTask_7.h"
#include "ui/shop/TQ_ShopUI.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace {

// The optional is unwrapped before the call, so the page receives the std::any itself and not an
// optional around it. The fixed true lets a case of ShowPage show its page and answer in one
// statement.
template <class Page>
bool Show(const std::optional<std::any>& argument) {
    if (argument) {
        Lumo::ViewMgr::ShowViewPage<Page>(*argument);
    } else {
        Lumo::ViewMgr::ShowViewPage<Page>();
    }
    return true;
}

// The action is skipped when the view manager returns no page, so a refresh asked for too early
// has no effect and is not repeated later.
template <class Page, class Action>
void WithPage(Action action) {
    if (Page* page = Lumo::ViewMgr::GetViewPage<Page>()) action(*page);
}

// Runs `after` once the seam's earlier answer (if any) has run.
void After(std::function<void()>& seam, std::function<void()> after) {
    // The earlier function is moved into the new one before the seam is overwritten, so it is
    // still called, and called first. Each call adds another layer: connecting twice would run
    // `after` twice.
    seam = [before = std::move(seam), after = std::move(after)] {
        if (before) before();
        after();
    };
}

}  // namespace

namespace daily {

// Without an argument the page's plain show is used, so std::nullopt and an empty std::any are
// different requests here.
bool ShowPage(LaterPage page, std::optional<std::any> argument) {
    switch (page) {
        case LaterPage::DailyUI: return Show<TQ_DailyUI>(argument);
        case LaterPage::DailyTaskUI: return Show<TQ_DailyTaskUI>(argument);
        case LaterPage::DailyTask_7: return Show<TQ_DailyTask_7>(argument);
        case LaterPage::BlessingsUI: return Show<TQ_BlessingsUI>(argument);
        case LaterPage::ShopUI: return Show<TQ_ShopUI>(argument);
        case LaterPage::PlacementUI: return Show<TQ_PlacementUI>(argument);
        default: return false;
    }
}

bool HidePage(LaterPage page) {
    switch (page) {
        case LaterPage::DailyUI: Lumo::ViewMgr::HideViewPage<TQ_DailyUI>(); return true;
        case LaterPage::DailyTaskUI: Lumo::ViewMgr::HideViewPage<TQ_DailyTaskUI>(); return true;
        case LaterPage::DailyTask_7: Lumo::ViewMgr::HideViewPage<TQ_DailyTask_7>(); return true;
        case LaterPage::BlessingsUI: Lumo::ViewMgr::HideViewPage<TQ_BlessingsUI>(); return true;
        case LaterPage::ShopUI: Lumo::ViewMgr::HideViewPage<TQ_ShopUI>(); return true;
        case LaterPage::PlacementUI: Lumo::ViewMgr::HideViewPage<TQ_PlacementUI>(); return true;
        default: return false;
    }
}

// At the start of play: the shop's free gems, the daily tasks' dot and the blessings that ran when
// the game stopped.
bool RefreshAtStart(LaterPage page) {
    // True means that the page value is handled here, not that a page was redrawn: WithPage may
    // have found none.
    switch (page) {
        case LaterPage::ShopUI: WithPage<TQ_ShopUI>([](TQ_ShopUI& shop) { shop.RefreshUI(); }); return true;
        case LaterPage::DailyTaskUI:
            WithPage<TQ_DailyTaskUI>([](TQ_DailyTaskUI& tasks) { tasks.ChangeUI(); });
            return true;
        case LaterPage::BlessingsUI:
            WithPage<TQ_BlessingsUI>([](TQ_BlessingsUI& blessings) { blessings.CheckBlessings(); });
            return true;
        default: return false;
    }
}

// A first boss win can finish the event's level tasks.
bool SetLock(LaterPage page) {
    if (page != LaterPage::DailyTask_7) return false;
    WithPage<TQ_DailyTask_7>([](TQ_DailyTask_7& event) { event.ChangeUI(); });
    return true;
}

// Answered by the sign-in page itself through IsShow, so the answer is also false while that page
// cannot be found.
bool SignInHasDaysLeft() {
    auto* page = Lumo::ViewMgr::GetViewPage<TQ_DailyUI>();
    return page && page->IsShow();
}

bool SignInCanSign() {
    auto* page = Lumo::ViewMgr::GetViewPage<TQ_DailyUI>();
    return page && page->IsDaily();
}

// The first three seams are replaced outright, while the daily reset seam is extended, because
// whatever it already does must still happen.
void ConnectSeams() {
    TQ_Seams& seams = engine::Single<TQ_Seams>();
    seams.refreshDailyTasks = [] { WithPage<TQ_DailyTaskUI>([](TQ_DailyTaskUI& page) { page.ChangeUI(); }); };
    seams.refreshSevenDayTasks = [] {
        WithPage<TQ_DailyTask_7>([](TQ_DailyTask_7& page) { page.ChangeUI(); });
    };
    seams.refreshAdVIP = [] {
        WithPage<TQ_BlessingsUI>([](TQ_BlessingsUI& page) { page.RefreshAdVIPInfoUI(); });
    };
    // A new calendar day may also be a new day to sign: the sign-in shortcut's dot follows it.
    After(seams.refreshAfterDailyReset, [] {
        // These run after the seam's earlier answer has returned, so the pages draw from the state
        // which that answer left behind.
        WithPage<TQ_UpgradeUI>([](TQ_UpgradeUI& page) { page.RefreshDailyUI(); });
        WithPage<TQ_DailyTaskUI>([](TQ_DailyTaskUI& page) { page.ChangeUI(); });
        WithPage<TQ_DailyTask_7>([](TQ_DailyTask_7& page) { page.SetDayLock(); });
        WithPage<TQ_ShopUI>([](TQ_ShopUI& page) { page.RefreshUI(); });
    });
    guide::ConnectSeams();
}

}  // namespace daily
