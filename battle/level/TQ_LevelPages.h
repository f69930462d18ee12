#pragma once
// What the fight asks of the pages and the advertisement service. The battle HUD, the boss banner,
// the skill bar, the reward fly-in, the dungeon pages and the service connect their operations
// here when they are made; a call that nothing is connected to does nothing, so the fight also runs
// with no pages at all (tests, the playtest driver). A world singleton.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/math.h"

struct TQ_LevelPages {
    // Battle HUD (TQ_LevelUI): the wave bar, or on the boss wave the boss state and a new time bar.
    std::function<void()> RefreshUI;
    // 2 shows the farm panel with the boss button.
    std::function<void(int state)> SetLevelState;
    // 0 is the level; a dungeon type + 1 is that dungeon's panel.
    std::function<void(int mode)> SetModeState;
    // Stops the dungeon countdown.
    std::function<void()> EndCountDown;
    // The boss banner (TQ_ChallengeBossUI).
    std::function<void()> ShowChallengeBoss;
    // Skill bar (TQ_UpgradeUI::RefreshSkill): every live skill back, cooldowns cleared, auto-cast
    // re-armed after `delay` seconds.
    std::function<void(float delay)> RefreshSkill;
    // The full-screen fade image of the loss (TQ_UpgradeUI::Mask).
    std::function<void(float alpha, float seconds)> FadeMask;
    // Reward fly-in (TQ_ChipAnimUI::ClaimCoinLocalPos): chips from a world point to the gold
    // counter; the gold is credited when the last one lands.
    std::function<void(const std::string& gold, engine::Vec3 from)> ClaimGold;
    // The locks of the main, skill, pet, dungeon, hero, seven-day and upgrade pages, in that order,
    // after a boss is beaten for the first time.
    std::function<void()> RefreshLocks;
    // A toast for a localisation key (Lumo::TipsPanel).
    std::function<void(std::string_view key)> ShowTip;
    // The interstitial after a fight: ShowAd("GamePlay", "BossWin", a close that does nothing).
    std::function<void()> ShowBossInterstitial;
    // After a lost lamp trial with chests: hide TQ_DungeonUI, show TQ_TaskUI, OpenReward2UI, and
    // TQ_DailyTask_7::ChangeUI.
    std::function<void()> ShowLampReward;
    // After a dungeon run that ends without reward: hide TQ_DungeonUI, show TQ_TaskUI and open the
    // dungeon's detail popup again.
    std::function<void()> ShowDungeonFailed;
};

// Calls a connected page operation; an unconnected one is skipped.
template <class F, class... Args>
void CallPage(const F& operation, Args&&... args) {
    if (operation) operation(std::forward<Args>(args)...);
}
