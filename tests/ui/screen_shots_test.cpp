// Pictures of the battle screen for looking at beside the game's look, written to the folder named by
// DROVANTIL_SHOTS. Run on purpose: --gtest_also_run_disabled_tests --gtest_filter='BattleScreenShots.*'.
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
    game.Run(0.5);
    Write(game, "loading");
    Boot(game);
    Write(game, "start");
    game.Run(60);
    Write(game, "minute");
    // The tutorial holds a new player on its first task; the settings are pictured past it.
    TQ_SaveInfo& info = *Deref(TQ_Mgr::Instance()).Info;
    info.TaskIndex = 14;
    PastTheTutorial(info);
    Deref(TQ_Mgr::Instance()).Save();
    game.Restart();
    Boot(game);
    ASSERT_TRUE(game.Tap("SettingBtn"));
    game.Run(1);
    Write(game, "settings");
    ASSERT_TRUE(game.Tap("LanguageBtn"));
    game.Run(0.2);
    Write(game, "languages");
    ASSERT_TRUE(game.Tap("item 3"));
    game.Run(0.2);
    Write(game, "korean");
}

// Later in a game: the shortcuts open, the hero tab open, money in the counters.
TEST(BattleScreenShots, DISABLED_LaterInTheGame) {
    playtest::Driver game({.seed = 7, .screen = {1080, 1920}, .pictures = true, .content = CONTENT_DIR});
    Boot(game);
    TQ_SaveInfo& info = *Deref(TQ_Mgr::Instance()).Info;
    info.Level = 13;
    info.Gold = "12345";
    info.Gem = "1500";
    info.TaskIndex = 14;
    PastTheTutorial(info);
    for (const char* boss : {"1000085", "1000125", "1000155", "1000205", "1000255"})
        info.BossFinish.emplace_back(boss);
    Deref(TQ_Mgr::Instance()).Save();
    game.Restart();
    Boot(game);
    game.Run(20);
    Write(game, "later");
}

}  // namespace
}  // namespace screen_test
