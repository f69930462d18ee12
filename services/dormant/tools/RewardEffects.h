#pragma once
// Reward bursts on a page: coins or ribbon pieces fly out from the middle of a parent and on to a
// target, or fade where they burst when there is none. One implementation behind ExtTool and QPTool.
#include <functional>
#include <span>

#include "engine/core/math.h"

namespace engine {
class Image;
class Node;
struct Sprite;
}  // namespace engine

namespace Ruvo::UI {

class RewardEffects {
public:
    // The base duration of the coin burst, in seconds.
    static constexpr double EffectTime = 0.5;
    static constexpr int kCoinCount = 50;
    static constexpr int kRibbonCount = 62;
    // The ribbon burst reports arrival when this many pieces have reached the target.
    static constexpr int kRibbonArrivalsToFinish = 22;
    // The sound of a coin burst, when one is asked for.
    static constexpr const char* kCoinSound = "reward_gold_show";

    // 50 coins under a blocker that eats taps; `done` runs once, when the last coin has landed on
    // the target (or faded, without one), and the blocker goes then.
    static void Coins(engine::Node& parent, const engine::Sprite* sprite, std::function<void()> done,
                      engine::Node* target, bool withSound);
    // 62 ribbon pieces; with a target `done` runs when the 22nd lands, without one it never runs.
    static void Ribbons(engine::Node& parent, std::span<const engine::Sprite* const> sprites,
                        std::function<void()> done, engine::Node* target);
    // Tweens the image's alpha from `from` to `to` (0..255) over `duration` seconds.
    static void ChangeFade(engine::Image& image, float from, float to, double duration);
};

}  // namespace Ruvo::UI
