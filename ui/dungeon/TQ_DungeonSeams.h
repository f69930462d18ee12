#pragma once
// What the dungeon page asks of pages and controllers that other features build: the main screen's
// Other tab, and summoning's chip rewards by quality for the lamp trial's chests (TQ_SummonCtr::
// SummonQuality with a kind drawn anew for each chip, listed through TQ_OtherUI::CreateRewardItem).
// Each is filled in by the code that answers it; an empty one is skipped. One per world.
#include <functional>
#include <utility>
#include <vector>

struct TQ_DungeonSeams {
    std::function<void()> closeDungeonTab;
    // Qualities with a count each.
    std::function<void(const std::vector<std::pair<int, int>>& qualities)> summonQuality;
};

TQ_DungeonSeams& DungeonSeams();

template <class Signature, class... Args>
void CallDungeonSeam(const std::function<Signature>& seam, Args&&... args) {
    if (seam) seam(std::forward<Args>(args)...);
}
