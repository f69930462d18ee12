#pragma once
// The social-network SDK: started once, it reports when it is ready and counts the app's activations.
#include <functional>

namespace platform {

class Social {
public:
    virtual ~Social() = default;
    // `onInitialized(initialized)` follows on a later frame; `onGameShown(shown)` whenever the SDK's
    // own screens hide or show the game.
    virtual void Start(std::function<void(bool initialized)> onInitialized,
                       std::function<void(bool shown)> onGameShown) = 0;
    virtual void ActivateApp() = 0;
};

}  // namespace platform
