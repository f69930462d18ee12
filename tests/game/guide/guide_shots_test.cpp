// Pictures of the tutorial's steps for looking at beside the game's look, written to the folder named
// by DROVANTIL_SHOTS. Run on purpose: --gtest_also_run_disabled_tests --gtest_filter='*GuideShots*'.
#include <cstdlib>
#include <filesystem>

#include "engine/ui/button.h"
#include "game/save/TQ_ConstInfo.h"
#include "ui/guide/TQ_GuideUI.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

class GuideShots : public ScreenTest {
protected:
    // The fixed seed and portrait size keep pictures comparable between runs.
    GuideShots()
        : ScreenTest({.seed = 7, .screen = {1080, 1920}, .pictures = true, .content = CONTENT_DIR}) {}
    // Saves the current screen as a PNG named after the step, in the system's temporary folder
    // when the variable is unset. A failed write is reported without ending the test, so the
    // remaining pictures are still tried.
    void Write(const std::string& name) {
        const char* folder = std::getenv("DROVANTIL_SHOTS");
        const std::filesystem::path path =
            std::filesystem::path(folder ? folder : std::filesystem::temp_directory_path().string()) /
            (name + ".png");
        std::string error;
        EXPECT_TRUE(game.SavePng(path, &error)) << error;
    }
    // Puts the game at a tutorial step by writing the indexes into the save, storing it and
    // restarting; the store must come before the restart, which resumes from it. The last second
    // of play lets the step appear before the picture.
    void StartAt(int task, int step, int territoryStep) {
        Save().TaskIndex = task;
        Save().GuideIndex = step;
        Save().TerritoryGuideIndex = territoryStep;
        Save().Level = 20;
        TQ_Mgr::Instance().Save();
        Restart();
        game.Run(1);
    }
};

TEST_F(GuideShots, DISABLED_TheLessons) {
    // The first two pictures come from play in a new game; the later ones jump straight to their
    // step.
    ASSERT_TRUE(game.RunUntil([this] { return PageOf<TQ_TaskUI>().TaskBtn->IsInteractable(); }, 120));
    game.Run(1);
    Write("guide_claim_first_task");
    ASSERT_TRUE(game.Tap("TaskBtn"));
    game.Run(1);
    Write("guide_held_attack");
    StartAt(12, 0, -1);
    Write("guide_summon_tab");
    StartAt(12, 1, -1);
    Write("guide_summon_button");
    StartAt(43, 1, -1);
    game.Run(1);
    Write("guide_dungeon_entrance");
    StartAt(45, TQ_ConstInfo::MaxGuideIndex, 2);
    Write("guide_first_dig");
    StartAt(12, 3, -1);
    Write("guide_weapon_slot");
    // Set before StartAt so that its save carries the chip through the restart.
    Save().SkillInfos[0].Chip = 1;
    StartAt(25, 4, -1);
    Write("guide_skill_cell");
    Save().PetInfos[0].Chip = 1;
    StartAt(36, 4, -1);
    Write("guide_partner_equip");
}

}  // namespace
}  // namespace screen_test
