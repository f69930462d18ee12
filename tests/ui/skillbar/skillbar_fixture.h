#pragma once
// The fight with the skill bar where the upgrade panel has it, driven by taps: a scene of the page
// manager's layers, the fight on the real tables and templates, and the bar taken into the first
// layer. The save record can be prepared before the fight starts. The wave of the first level's
// fourth row stands still in reach of the skills, tough and harmless, and the hero does not shoot.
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

    // Opens the scene; `prepare` sees the save record after it is loaded and before the fight starts.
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
    // How often a tap on an empty slot asked for the skill page.
    int skillPageRequests = 0;

private:
    std::unique_ptr<playtest::Driver> game_;
};

// Opens the scene in a world; for the driver's openScene.
bool OpenSkillBarScene(engine::World& world, const std::function<void(TQ_SaveInfo&)>& prepare,
                       std::string* error);

}  // namespace skillbar::testing
