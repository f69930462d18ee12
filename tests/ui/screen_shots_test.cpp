// Pictures of the battle screen for looking at beside the game's look, written to the folder named by
// DROVANTIL_SHOTS. Run on purpose: --gtest_also_run_disabled_tests --gtest_filter='*Shots*'.
#include <cstdlib>
#include <filesystem>

#include "ui/main/TQ_MainUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

std::filesystem::path ShotFolder() {
    const char* folder = std::getenv("DROVANTIL_SHOTS");
    return folder ? folder : std::filesystem::temp_directory_path();
}

void Write(playtest::Driver& game, const std::string& name) {
    std::string error;
    EXPECT_TRUE(game.SavePng(ShotFolder() / (name + ".png"), &error)) << error;
}

TEST(BattleScreenShots, DISABLED_LoadingStartMinuteAndSettings) {
    playtest::Driver game({.seed = 7, .screen = {1080, 1920}, .pictures = true, .content = CONTENT_DIR});
    ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();
    game.Run(0.1);
    Write(game, "loading");
    Boot(game);
    Write(game, "start");
    game.Run(60);
    Write(game, "minute");
    ASSERT_TRUE(game.Tap("SettingBtn"));
    game.Run(1);
    Write(game, "settings");
}

}  // namespace
}  // namespace screen_test
