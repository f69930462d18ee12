/*
 * Fills two tables of callbacks, TQ_Seams for the game's rules and battle::Pages() for the fight,
 * so that those layers can drive pages without knowing their classes. Creating the component
 * installs them all; later calls look up the page they need at that moment and do nothing when it
 * is not found. The callbacks hold no pointer to this component. ShowBattleScreen is itself one of
 * them and runs when the rules ask for the main pages.
 */
#include "ui/links/TQ_ScreenLinks.h"

#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelPages.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/render_tweens.h"
#include "engine/ui/button.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Seams.h"
#include "services/ad/Morvel.h"
#include "ui/daily/DailyPages.h"
#include "ui/hero/TQ_HeroLinks.h"
#include "ui/hud/TQ_ChallengeBossUI.h"
#include "ui/hud/TQ_DungeonUI.h"
#include "ui/hud/TQ_LevelUI.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/items/TQ_ItemPages.h"
#include "ui/links/LaterWork.h"
#include "ui/links/UiCalls.h"
#include "ui/load/TQ_LoadUI.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/reward/TQ_ChipAnimUI.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_ScreenLinks);

namespace {

constexpr float kRewardChipScale = 0.5f;
constexpr engine::Vec3 kToCounter{0, 0, 0};
// A boss win and a loss ask for the same interstitial placement.
constexpr std::string_view kInterstitialScene = "GamePlay";
constexpr std::string_view kInterstitialPosition = "BossWin";

// Runs the action at once, before returning, so lambdas passed here may capture the caller's
// locals by reference. When the view manager has no such page the call is dropped, not kept for
// later.
template <class Page, class Action>
void WithPage(Action action) {
    if (Page* page = Lumo::ViewMgr::GetViewPage<Page>()) action(*page);
}

// TQ_MainUI::SetLock also has the territory guide re-checked, so both lock refreshes below do that
// as well.
void RefreshMainLock() {
    WithPage<TQ_MainUI>([](TQ_MainUI& page) { page.SetLock(); });
}

void RefreshHeroLock() {
    WithPage<TQ_HeroUI>([](TQ_HeroUI& page) { page.SetLock(); });
}

// Every lock that a claimed task may open, in the order the task chain refreshes them; the summon
// and dungeon pages follow both lock refreshes on their own (item_pages::FollowGameEvents,
// TQ_DungeonLinks).
void RefreshTaskLocks() {
    later::SetLock(LaterPage::InfoUI);
    RefreshMainLock();
    later::SetLock(LaterPage::SkillUI);
    later::SetLock(LaterPage::PetUI);
    RefreshHeroLock();
}

// Every lock that the first win over a boss may open.
void RefreshBossLocks() {
    // Unlike a claimed task, a boss win leaves the info page alone but also redraws the seven-day
    // event and the upgrade panel.
    RefreshMainLock();
    later::SetLock(LaterPage::SkillUI);
    later::SetLock(LaterPage::PetUI);
    RefreshHeroLock();
    later::SetLock(LaterPage::DailyTask_7);
    WithPage<TQ_UpgradeUI>([](TQ_UpgradeUI& page) { page.SetLock(); });
}

// The level's HUD takes the dungeon's place.
void BackFromDungeon() {
    // Shared by a failed dungeon and a lamp reward: either way the dungeon page goes and the task
    // bar returns.
    Lumo::ViewMgr::HideViewPage<TQ_DungeonUI>();
    Lumo::ViewMgr::ShowViewPage<TQ_TaskUI>();
}

// The advertisement service decides whether one is shown; its close has nothing to do here.
void ShowBossInterstitial() {
    // Without an advertisement service the request is skipped, and the fight goes on either way.
    if (auto& ad = Ruvo::Ad::Morvel::Instance().ad)
        ad->ShowAd(kInterstitialScene, kInterstitialPosition, [] {});
}

// The fight's chips fly with the battle screen, so that a popup opened meanwhile covers them.
engine::Node* FightChipLayer() {
    TQ_MainUI* frame = Lumo::ViewMgr::GetViewPage<TQ_MainUI>();
    // Null while the main screen does not exist; the chip page is then given no layer.
    return frame ? frame->FightChips.Get() : nullptr;
}

// The amount stays text all the way, in the same form as the record's gold balance.
void FlyGold(const std::string& gold, engine::Vec3 from) {
    WithPage<TQ_ChipAnimUI>([&](TQ_ChipAnimUI& page) {
        page.ClaimCoinLocalPos(static_cast<int>(Lumo::CostType::Gold), gold, from, kToCounter,
                               kRewardChipScale, FightChipLayer());
    });
}

void FlyTaskReward(Lumo::CostType type, const std::string& amount) {
    // The chips start at the task bar's gem position. Without the bar or that node they start at
    // the zero vector, so the reward still flies.
    TQ_TaskUI* bar = Lumo::ViewMgr::GetViewPage<TQ_TaskUI>();
    const engine::Vec3 from = bar && bar->GemPos ? bar->GemPos->Position() : engine::Vec3{};
    WithPage<TQ_ChipAnimUI>([&](TQ_ChipAnimUI& page) {
        page.ClaimCoinLocalPos(static_cast<int>(type), amount, from, kToCounter, kRewardChipScale,
                               FightChipLayer());
    });
}

}  // namespace

// Only connects; no page is shown here. The callbacks must be in place before the boot or the
// fight calls them.
void TQ_ScreenLinks::OnCreate() {
    ConnectGameSeams();
    ConnectFightLinks();
    daily::ConnectSeams();
    item_pages::FollowGameEvents();
    TQ_HeroLinks::Connect();
}

void TQ_ScreenLinks::ShowBattleScreen() {
    // The chip page is among the first four because FlyGold and FlyTaskReward drop their chips
    // when it cannot be found. The task bar is not shown here: it has its own seam, showTaskBar.
    Lumo::ViewMgr::ShowViewPage<TQ_MainUI>();
    Lumo::ViewMgr::ShowViewPage<TQ_LevelUI>();
    Lumo::ViewMgr::ShowViewPage<TQ_UpgradeUI>();
    Lumo::ViewMgr::ShowViewPage<TQ_ChipAnimUI>();
    later::RefreshAtStart(LaterPage::ShopUI);
    item_pages::RefreshHandbook();
    later::RefreshAtStart(LaterPage::DailyTaskUI);
    later::RefreshAtStart(LaterPage::BlessingsUI);
}

void TQ_ScreenLinks::ConnectGameSeams() {
    // The table is the single shared TQ_Seams object, so an assignment here replaces whatever
    // callback stood there before.
    TQ_Seams& seams = engine::Single<TQ_Seams>();
    seams.showLoading = [](bool show) {
        if (show) {
            Lumo::ViewMgr::ShowViewPage<TQ_LoadUI>();
        } else {
            Lumo::ViewMgr::HideViewPage<TQ_LoadUI>();
        }
    };
    // The value goes straight to the loading bar as a fraction from 0 to 1; SetFill does the
    // smoothing.
    seams.showLoadingProgress = [](float value) {
        WithPage<TQ_LoadUI>([&](TQ_LoadUI& page) { page.SetFill(value); });
    };
    seams.showMainPages = ShowBattleScreen;
    seams.refreshUpgradePanel = [] { WithPage<TQ_UpgradeUI>([](TQ_UpgradeUI& page) { page.RefreshUI(); }); };
    seams.showSevenDayButton = [](bool shown) {
        WithPage<TQ_UpgradeUI>([&](TQ_UpgradeUI& page) {
            // Both conditions must hold: a call with true still hides the button while "SevenTask"
            // is locked. The lock is read at the time of the call, so an unlock that comes later
            // needs another call to show the button.
            if (page.DailyTask_7) page.DailyTask_7->GetNode().SetActive(shown && ui::IsUnlocked("SevenTask"));
        });
    };
    seams.refreshLocks = RefreshTaskLocks;
    seams.showTaskBar = [] { Lumo::ViewMgr::ShowViewPage<TQ_TaskUI>(); };
    seams.setTaskButton = [](bool enabled) {
        WithPage<TQ_TaskUI>([&](TQ_TaskUI& page) { page.SetTaskBtn(enabled); });
    };
    seams.refreshTaskBar = [](std::string_view progress) {
        // The view is copied into a string here, within the call, so the caller's text need not
        // outlive it.
        WithPage<TQ_TaskUI>([&](TQ_TaskUI& page) { page.RefreshUI(std::string(progress)); });
    };
    seams.showAllTasksDone = [] { WithPage<TQ_TaskUI>([](TQ_TaskUI& page) { page.ShowAllDone(); }); };
    seams.flyTaskReward = FlyTaskReward;
}

void TQ_ScreenLinks::ConnectFightLinks() {
    // A reference, so the assignments below change the table that the fight reads and not a copy.
    TQ_LevelPages& pages = battle::Pages();
    pages.RefreshUI = [] { WithPage<TQ_LevelUI>([](TQ_LevelUI& page) { page.RefreshUI(); }); };
    pages.SetLevelState = [](int state) {
        WithPage<TQ_LevelUI>([&](TQ_LevelUI& page) { page.SetLevelState(state); });
    };
    pages.SetModeState = [](int mode) {
        WithPage<TQ_LevelUI>([&](TQ_LevelUI& page) { page.SetModeState(mode); });
    };
    pages.EndCountDown = [] { WithPage<TQ_LevelUI>([](TQ_LevelUI& page) { page.EndCountDown(); }); };
    pages.ShowChallengeBoss = [] { Lumo::ViewMgr::ShowViewPage<TQ_ChallengeBossUI>(); };
    // Skills and the fade mask belong to the upgrade panel, so these two calls go there and not to
    // the level's HUD.
    pages.RefreshSkill = [](float delay) {
        WithPage<TQ_UpgradeUI>([&](TQ_UpgradeUI& page) { page.RefreshSkill(delay); });
    };
    pages.FadeMask = [](float alpha, float seconds) {
        WithPage<TQ_UpgradeUI>([&](TQ_UpgradeUI& page) {
            // A panel without a mask skips the fade; nothing reports back to the fight that it did
            // not run.
            if (page.Mask) engine::tween::Fade(*page.Mask, alpha, seconds);
        });
    };
    pages.ClaimGold = FlyGold;
    pages.RefreshLocks = RefreshBossLocks;
    pages.ShowTip = [](std::string_view key) { ui::ShowTip(key); };
    pages.ShowBossInterstitial = ShowBossInterstitial;
    // The dungeon page's popups and the seven-day event's redraw that follow these come from the
    // fight itself (TQ_DungeonPages, TQ_Seams::refreshSevenDayTasks).
    pages.ShowDungeonFailed = BackFromDungeon;
    // The same handler as for a failure: the reward itself is not shown from here.
    pages.ShowLampReward = BackFromDungeon;
}
