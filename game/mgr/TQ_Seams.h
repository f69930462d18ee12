#pragma once

// The calls that the game's state and rules make into what is built beside them: the framework's
// labels, toasts, sounds, loading page and language, the pages, the fight and the controllers of the
// territory, hero and tutorial. Each is empty until the code that answers it fills it in, and an
// empty one is skipped, so the rules run the same with or without a screen. They are named for what
// the game asks, not for the page that answers. One per world: engine::Single<TQ_Seams>().

#include <functional>
#include <string>
#include <string_view>

#include "game/mgr/CostType.h"

struct TQ_Seams {
    // Framework: Lumo::ViewMgr::RefreshText, the toast host, Lumo::MusicUtil, Lumo::LanguageMgr,
    // the loading page (TQ_LoadUI::SetFill) and the device's two-letter country code.
    std::function<void(Lumo::CostType)> refreshCurrencyLabels;
    std::function<void(std::string_view key)> showTip;
    std::function<void(std::string_view clip)> playEffect;
    std::function<void(std::string_view clip)> playMusic;
    std::function<void(int languageIndex)> setLanguage;
    std::function<void(bool show)> showLoading;
    std::function<void(float fraction)> showLoadingProgress;
    std::function<std::string()> deviceCountry;

    // Start of play: the fight's and the territory's controllers (background, level, camera, mine,
    // hero), the main pages and the tutorial, as the last boot step needs them.
    std::function<void()> startPlay;

    // Other controllers: the red dots of one currency, the hoe recharge's stop check, the tutorial's
    // re-check of its current step.
    std::function<void(Lumo::CostType)> refreshRedDots;
    std::function<void()> checkHoeCount;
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
    std::function<void()> openStudyCompletion;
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
