#pragma once
// The real game on the driver, booted, with the skill bar on its upgrade panel, driven by taps. The
// save record is prepared once the game is up, as the skill pages would change it, and the wave stands
// still in reach of the skills, tough and harmless, while the hero does not shoot.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "driver/driver.h"

namespace engine {
class Button;
class Node;
class World;
}  // namespace engine
class TQ_EnemyBase;
class TQ_SaveInfo;
class TQ_SkillBar;
class TQ_SkillBase;

namespace skillbar::testing {

// The hit points of the standing wave.
inline constexpr const char* kToughHp = "1000000000";

class SkillBarTest : public ::testing::Test {
protected:
    using Prepare = std::function<void(TQ_SaveInfo&)>;

    // Opens and boots the game, then lets `prepare` change the save record and redraws the bar.
    void Open(Prepare prepare = {}, bool pictures = false);
    playtest::Driver& Game() { return *game_; }

    TQ_SkillBar& Bar();
    TQ_SaveInfo& Save();
    engine::Button& Slot(int index);
    static std::string SlotName(int index) { return "Slot" + std::to_string(index); }
    bool MaskShown(int index);
    float CooldownFill(int index);
    // The class names of the live skill objects, in casting order.
    std::vector<std::string> Live();
    std::vector<TQ_EnemyBase*> Enemies();
    // Heals the standing wave back to full.
    void HealWave();
    // The level controller's call at a fight transition.
    void RefreshFromFight(float delay);

private:
    std::unique_ptr<playtest::Driver> game_;
};

}  // namespace skillbar::testing
