#pragma once
// What a dungeon run asks of the pages: the dungeon counters of the battle HUD, the return from the
// dungeon HUD to the task bar, and the dungeon page's popups. The dungeon page connects them when it
// is made; a call that nothing is connected to does nothing, so runs also play with no pages
// (tests). A world singleton.
#include <functional>
#include <string>
#include <vector>

#include "game/save/TQ_ConstInfo.h"

struct TQ_DungeonPages {
    // The HUD's counter of a dungeon: the round of the lord and the village, the gold of the mine,
    // the chests of the lamp.
    std::function<void(DungeonType type, const std::string& text)> SetHudCount;
    // The lamp's hit-point fill on the HUD, 0 to 1.
    std::function<void(float fraction)> SetLampFill;
    // The dungeon HUD goes and the task bar comes back, after a win (a failure and the lamp's
    // chests go through the fight's own page links).
    std::function<void()> LeaveDungeonHud;
    // The reward popup of a won run, for the dungeon and difficulty that the run began with.
    std::function<void(DungeonType type, int difficulty)> OpenRewardUI;
    // The chests of a lamp trial that ended with the hero's death.
    std::function<void(const std::vector<std::string>& chests)> OpenReward2UI;
    // The dungeon's detail popup again, after a run left without reward.
    std::function<void(DungeonType type)> OpenDungeonUI;
};

// Calls a connected page operation; an unconnected one is skipped.
template <class F, class... Args>
void CallDungeonPage(const F& operation, Args&&... args) {
    if (operation) operation(std::forward<Args>(args)...);
}
