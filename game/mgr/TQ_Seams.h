#pragma once

// The calls that the game's state and rules make into the pages and controllers built beside them:
// the loading page, the fight, the territory, hero and tutorial controllers and the pages. Each is
// empty until the code that answers it fills it in, and an empty one is skipped, so the rules run
// the same with or without a screen. They are named for what the game asks, not for the page that
// answers. One per world: engine::Single<TQ_Seams>().

#include <functional>
#include <string>
#include <string_view>

#include "framework/view/CostType.h"

struct TQ_Seams {
    // The loading page: shown or hidden (TQ_LoadUI), and its bar (TQ_LoadUI::SetFill).
    std::function<void(bool show)> showLoading;
    std::function<void(float fraction)> showLoadingProgress;

    // The last boot step, after the fight's, task, mine and hero controllers: the main page, battle
    // HUD, upgrade panel and reward fly-in shown, and the shop, handbook, daily tasks and blessings
    // refreshed.
    std::function<void()> showMainPages;

    // Other controllers: the red dots of one currency, the tutorial's re-check of its current step.
    std::function<void(Lumo::CostType)> refreshRedDots;
    std::function<void(int step)> chargeGuide;

    // Pages.
    std::function<void()> refreshUpgradePanel;           // the attribute rows and combat power
    std::function<void(bool shown)> showSevenDayButton;  // the event's shortcut on the upgrade panel
    std::function<void()> refreshAfterDailyReset;        // summon ad counts, daily tasks, event days, shop
    std::function<void()> refreshDailyTasks;
    std::function<void()> refreshSevenDayTasks;
    std::function<void()> refreshAdVIP;
    std::function<void()> refreshLocks;  // every lock that a claimed task may open
    std::function<void()> refreshDungeons;

    // The research page.
    std::function<void()> openStudy;
    std::function<void(int index)> openStudyCompletion;  // the research that has just finished
    std::function<void()> refreshStudy;
    std::function<void(std::string_view gems, std::string_view remaining)> showStudyCountdown;

    // The main task bar.
    std::function<void()> showTaskBar;
    std::function<void(bool enabled)> setTaskButton;
    std::function<void(std::string_view progress)> refreshTaskBar;
    std::function<void()> showAllTasksDone;
    // Sends a claimed gold or gem reward flying from the task bar to its counter. The chip layer
    // registers the amount with TQ_Mgr::BeginCredit and lands it with TQ_Mgr::LandCredit.
    std::function<void(Lumo::CostType, std::string amount)> flyTaskReward;
};

// Calls a seam when it is filled in.
template <class Signature, class... Args>
void CallSeam(const std::function<Signature>& seam, Args&&... args) {
    if (seam) seam(std::forward<Args>(args)...);
}
