#pragma once
// The flights of the reward pages: gems from a control to the page's own gem counter, and gold from
// a page to the gold counter of the main screen, through the chip layer, which credits the amount
// when the last chip lands (and counts it in the stored record while it flies).
#include <string>
#include <string_view>

namespace engine {
class Node;
}

namespace daily {

inline constexpr float kRewardChipScale = 0.5f;

// Gems from `from` to `gemPos`, the chips parented to `page`. An amount of 0 flies nothing.
void FlyGems(const std::string& amount, const engine::Node& from, const engine::Node* gemPos,
             engine::Node& page);
// Gold from `from` to the gold counter.
void FlyGold(const std::string& amount, const engine::Node& from);
// Gems from `from` to the gem counter of the main screen.
void FlyGemsToCounter(const std::string& amount, const engine::Node& from);

}  // namespace daily

namespace engine {
class Button;
}

namespace daily {

// A button looks usable (its own colour, `sprite`) or greyed out, and answers taps accordingly.
void SetUsable(engine::Button& button, bool usable, std::string_view sprite);

}  // namespace daily
