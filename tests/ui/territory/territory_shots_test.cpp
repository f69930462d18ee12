// Pictures of the territory and dungeon pages for looking at beside the game's look, written to the
// folder named by DROVANTIL_SHOTS. Run on purpose:
// --gtest_also_run_disabled_tests --gtest_filter='TerritoryShots.*'.
#include <cstdlib>
#include <filesystem>

#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

// Stored in the save's TaskIndex before the restart, so the second boot already starts from this
// task.
constexpr int kTaskPastTerritory = 60;

// Without the variable the pictures go to the system's temporary folder, so a run on purpose has
// somewhere to write.
std::filesystem::path ShotFolder() {
    const char* folder = std::getenv("DROVANTIL_SHOTS");
    return folder ? folder : std::filesystem::temp_directory_path();
}

// A picture that cannot be saved is reported, but the tour goes on to the next page.
void Write(playtest::Driver& game, const std::string& name) {
    std::string error;
    EXPECT_TRUE(game.SavePng(ShotFolder() / (name + ".png"), &error)) << error;
}

// The steps form one chain: each tap needs the page the step before left open, so a missed tap
// ends the test.
TEST(TerritoryShots, DISABLED_TerritoryResearchMineAndDungeons) {
    playtest::Driver game({.seed = 7, .screen = {1080, 1920}, .pictures = true, .content = CONTENT_DIR});
    ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();
    Boot(game);
    TQ_Mgr::Instance().Info->TaskIndex = kTaskPastTerritory;
    screen_test::PastTheTutorial(*TQ_Mgr::Instance().Info);
    TQ_Mgr::Instance().Info->OreCount = 40;
    TQ_Mgr::Instance().Info->DrillCount = 2;
    TQ_Mgr::Instance().Info->BombCount = 2;
    // Long enough for an autosave to store the values set above; the restart then boots from them.
    game.Run(1.5);
    game.Restart();
    Boot(game);
    ASSERT_TRUE(game.Tap("Territory"));
    game.Run(1);
    Write(game, "territory");
    ASSERT_TRUE(game.Tap("studyBtn"));
    game.Run(1);
    Write(game, "research");
    ASSERT_TRUE(game.Tap("IntensifyBtn"));
    game.Run(1);
    Write(game, "researching");
    ASSERT_TRUE(game.Tap("CloseBtn"));
    game.Run(1);
    ASSERT_TRUE(game.Tap("mineBtn"));
    game.Run(1);
    Write(game, "mine");
    // Each tool's marker held over the grid, then let go and the dig caught as the grid slides.
    for (const char* tool : {"drillBtn", "bombBtn"}) {
        ASSERT_TRUE(game.Tap(tool));
        game.Run(0.3);
        engine::Node* grid = game.Find("OnClick");
        ASSERT_NE(grid, nullptr);
        engine::Vec3 corners[4];
        grid->Rect()->WorldCorners(corners);
        const auto& view = game.World().Single<engine::RenderSystem>().View();
        // Corners 0 and 2 are opposite, so this point lies 40% of the way along each side: on a
        // grid from (0, 0) to (10, 10) it is (4, 4).
        const engine::Vec2 at =
            view.ToScreen(corners[0] + (corners[2] - corners[0]) * engine::Vec3{0.4, 0.4, 0});
        game.World().GetInput().Down(0, at);
        game.Run(0.2);
        Write(game, std::string(tool) + "_held");
        game.World().GetInput().Up(0, at);
        game.Run(0.15);
        Write(game, std::string(tool) + "_dig");
        // Lets the slide finish before the next tool is tapped or the page is closed.
        game.Run(2);
    }
    ASSERT_TRUE(game.Tap("CloseBtn"));
    game.Run(1);
    ASSERT_TRUE(game.Tap("Other"));
    game.Run(1);
    Write(game, "dungeons");
    ASSERT_TRUE(game.Tap("EntrancesBtns0"));
    game.Run(1);
    Write(game, "dungeon_detail");
    ASSERT_TRUE(game.Tap("EntrancesBtn"));
    game.Run(3);
    Write(game, "dungeon_run");
}

}  // namespace
}  // namespace screen_test
