// The battle HUD: the level's title, the boss time bar and the farm panel's boss button, the dungeon
// countdown.
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "ui/hud/TQ_LevelUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

constexpr double kFightLimit = 240;  // seconds of play in which the first boss wave comes
constexpr int kPastTheFirstLessons = 4;

TEST(LevelTitleTest, DifficultyChapterAndStageOfALevel) {
    struct Case {
        int level, difficulty, chapter, stage;
    };
    for (const Case& c :
         {Case{0, 1, 1, 1}, Case{9, 1, 1, 10}, Case{10, 1, 2, 1}, Case{99, 1, 10, 10}, Case{100, 2, 1, 1},
          Case{199, 2, 10, 10}, Case{999, 10, 10, 10}, Case{1000, 10, 1, 1}, Case{4321, 10, 3, 2}}) {
        const TQ_LevelUI::LevelTitle title = TQ_LevelUI::TitleOf(c.level);
        EXPECT_EQ(title.difficulty, c.difficulty) << c.level;
        EXPECT_EQ(title.chapter, c.chapter) << c.level;
        EXPECT_EQ(title.stage, c.stage) << c.level;
    }
}

TEST_F(ScreenTest, TheTitleReadsTheLevelInTheCurrentLanguage) {
    EXPECT_EQ(PageOf<TQ_LevelUI>().LevelText->text, "Normal 1-1");
}

TEST_F(ScreenTest, TheBossButtonChallengesAgainAfterALostFight) {
    // Past the tutorial's first tasks, which hold the player on the task bar and the attack row.
    Save().TaskIndex = kPastTheFirstLessons;
    TQ_Mgr::Instance().Save();
    Restart();
    TQ_LevelUI& hud = PageOf<TQ_LevelUI>();
    ASSERT_TRUE(game.RunUntil([this] { return Shown("Level/Boss"); }, kFightLimit)) << "a boss wave comes";
    EXPECT_FLOAT_EQ(hud.TimeFill->fillAmount, 1) << "the time bar stands full before it runs";
    game.Run(3);
    EXPECT_LT(hud.TimeFill->fillAmount, 1);

    // The time bar runs out.
    engine::tween::KillTweensOf(*hud.TimeFill, true);
    ASSERT_TRUE(game.RunUntil([this] { return Shown("BossBtn"); }, 5))
        << "a lost fight farms with the boss button";
    EXPECT_FALSE(Shown("Level/Boss"));
    const int level = Save().Level;

    ASSERT_TRUE(game.Tap("BossBtn"));
    EXPECT_TRUE(Shown("Level/Boss"));
    EXPECT_FALSE(Shown("BossBtn"));
    EXPECT_EQ(Save().Wave, TQ_LevelUI::kBossWave);
    EXPECT_EQ(Save().Level, level);
    EXPECT_FLOAT_EQ(hud.TimeFill->fillAmount, 1) << "a fresh time bar";
}

TEST_F(ScreenTest, ADungeonRunCountsItsTimeDownByTheSecond) {
    TQ_LevelUI& hud = PageOf<TQ_LevelUI>();
    hud.SetModeState(1);
    const int limit = hud.SecondsLeft();
    ASSERT_GT(limit, 1);
    EXPECT_EQ(hud.Time->text, fmt::format("00:{:02d}", limit));
    EXPECT_TRUE(Shown("FeudalLordMode"));
    EXPECT_FALSE(Shown("Modes/Level"));
    game.Run(1.02);
    EXPECT_EQ(hud.Time->text, fmt::format("00:{:02d}", limit - 1));
    hud.EndCountDown();
    game.Run(2);
    EXPECT_EQ(hud.SecondsLeft(), limit - 1);
    hud.SetModeState(0);
    EXPECT_TRUE(Shown("Modes/Level"));
    EXPECT_FALSE(Shown("TimeBox"));
}

}  // namespace
}  // namespace screen_test
