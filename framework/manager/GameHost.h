#pragma once
// What the framework needs from the game above it, supplied by the game manager: the count of shown
// pages that cover the main screen, the balances behind the currency labels, the saved language and
// the rewarded advertisement. A world without a game manager gets a stand-in that keeps the count and
// the language in memory, has no balances and has no advertisement to show.
#include <functional>
#include <optional>
#include <string>

#include "framework/view/CostType.h"

namespace Lumo {

class GameHost {
public:
    virtual ~GameHost() = default;

    // The number of shown pages whose OpenOccludedMainWindow is on.
    virtual int OccludedMainWindowCount() const = 0;
    virtual void ChangeOccludedMainWindowCount(int delta) = 0;

    // The balance of a currency as its labels read it: a big number for Gold and Gem, a signed whole
    // number for the others; nullopt for a currency the game does not keep.
    virtual std::optional<std::string> Balance(CostType type) const = 0;

    // The language column the save record keeps.
    virtual int LanguageIndex() const = 0;
    virtual void SetLanguageIndex(int index) = 0;

    // Asks the advertisement service for a rewarded advertisement. Exactly one of the three actions
    // runs, once, on the main thread: success when the reward was granted, skip when the player closed
    // it early, error when none could be shown.
    virtual void ShowRewardAd(const std::string& scenes, const std::string& position,
                              std::function<void()> success, std::function<void()> error,
                              std::function<void()> skip) = 0;
};

// The current world's host.
GameHost& Host();
// Makes `host` the current world's host; nullptr goes back to the stand-in. The host must outlive its
// place here, or take itself out first.
void SetHost(GameHost* host);
bool IsHost(const GameHost* host);

}  // namespace Lumo
