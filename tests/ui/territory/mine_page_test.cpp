// The territory's mine, played by taps: the tab, the mine page, digging with the hoe by a quick tap
// and by a drag, the grid coming up a row, and hoes that come back while the game is closed.
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "game/mine/MineRules.h"
#include "game/mine/TQ_MineCtr.h"
#include "ui/screen_fixture.h"
#include "ui/territory/TQ_MineUI.h"

namespace {

// Main tasks past the dungeon and territory lessons: every tab is open.
constexpr int kTaskPastTerritory = 60;

class MinePageTest : public screen_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Save().TaskIndex = kTaskPastTerritory;
        screen_test::PastTheTutorial(Save());
        SaveAndRestart();
    }
    // The autosave writes the record once a second; a stop loses nothing older.
    void SaveAndRestart() {
        game.Run(1.5);
        Restart();
    }
    void OpenMine() {
        ASSERT_TRUE(game.Tap("Territory"));
        game.Run(0.6);
        ASSERT_TRUE(game.Tap("mineBtn"));
        game.Run(0.6);
    }
    TQ_MineUI& Page() { return PageOf<TQ_MineUI>(); }
    engine::Node& Cell(int x, int y) { return Page().GridMine.at(y * mine::kColumns + x)->GetNode(); }
    int Id(int x, int y) { return mine::At(Save().MinePos, x, y); }
    void TapCell(int x, int y) { game.TapScreen(ScreenCentre(Cell(x, y))); }
    std::string DepthShown() { return Page().Deep->text; }
};

TEST_F(MinePageTest, AQuickTapAndADragEachDigTheCellUnderTheFingerWithAHoe) {
    OpenMine();
    EXPECT_EQ(DepthShown(), "6m") << "a fresh grid shows the designed rows 0 to 7";
    // Designed row 2 has rock at column 2 with open ground around it; row 3 column 0 is rock too.
    ASSERT_EQ(Id(2, 2), mine::kPlainRock);
    const int hoes = Save().HoeCount;
    TapCell(2, 2);
    game.Run(0.5);
    EXPECT_EQ(Id(2, 2), mine::kDug);
    EXPECT_EQ(Save().HoeCount, hoes - 1);

    // A drag from one cell to another digs where it is released, not where it began.
    ASSERT_EQ(Id(0, 3), mine::kPlainRock);
    const engine::Vec2 from = ScreenCentre(Cell(0, 2));
    const engine::Vec2 to = ScreenCentre(Cell(0, 3));
    game.World().GetInput().Down(0, from);
    game.Step(1.0 / 30);
    for (int step = 1; step <= 6; ++step) {
        game.World().GetInput().Move(0, from + (to - from) * (step / 6.0));
        game.Step(1.0 / 30);
    }
    game.World().GetInput().Up(0, to);
    game.Run(0.5);
    EXPECT_EQ(Id(0, 3), mine::kDug);
    EXPECT_EQ(Save().HoeCount, hoes - 2);

    // A quick tap straight after digs the cell it lands on, not the one the drag marked.
    ASSERT_EQ(Id(2, 3), mine::kPlainRock);
    TapCell(2, 3);
    game.Run(0.5);
    EXPECT_EQ(Id(2, 3), mine::kDug);
    EXPECT_EQ(Id(0, 3), mine::kDug);
}

TEST_F(MinePageTest, FoggedRockIsNotDugAndTheBottomRowsBringTheGridUp) {
    OpenMine();
    const int hoes = Save().HoeCount;
    // The bottom row is always fogged: the hoe's marker is red there and nothing is spent.
    TapCell(1, mine::kBottomRow);
    game.Run(0.5);
    EXPECT_EQ(Save().HoeCount, hoes);

    // Dig a way down column 1 to row 6; digging there brings the grid up a row at least.
    for (int y = 0; y <= mine::kFirstScrollRow; ++y) {
        if (mine::IsSolid(Id(1, y))) mine::At(Save().MinePos, 1, y) = mine::kDug;
    }
    mine::At(Save().MinePos, 1, mine::kFirstScrollRow) = mine::kPlainRock;
    TQ_MineCtr::Instance().RefreshUI();
    TapCell(1, mine::kFirstScrollRow);
    game.Run(3);
    EXPECT_FALSE(TQ_MineCtr::Instance().IsDigging());
    EXPECT_GE(Save().MineLevel, 9);
    EXPECT_EQ(DepthShown(), std::to_string(Save().MineLevel - 2) + "m");
    EXPECT_TRUE(mine::IsSolid(Id(1, mine::kFirstScrollRow))) << "it scrolls until rock reaches the dug place";
}

TEST_F(MinePageTest, HoesComeBackWhileTheGameIsClosedAndNoneAreTakenAway) {
    OpenMine();
    Save().HoeCount = 56;
    TapCell(2, 2);
    game.Run(0.5);
    ASSERT_EQ(Save().HoeCount, 55);
    ASSERT_TRUE(Save().IsHoeTime);
    // Closed with the hoe due in ten minutes, opened 37 minutes later: one for the due time and
    // two more whole periods of ten minutes; the next is due at the next whole period.
    SaveAndRestart();
    game.JumpClock(engine::TimeSpan::FromMinutes(37) - engine::TimeSpan::FromSeconds(1.5));
    Restart();
    EXPECT_EQ(Save().HoeCount, 58);
    EXPECT_TRUE(Save().IsHoeTime);

    // Hoes that rewards lifted above the limit stay when the recharge comes due meanwhile.
    Save().HoeCount = 100;
    Save().IsHoeTime = true;
    SaveAndRestart();
    game.JumpClock(engine::TimeSpan::FromHours(3));
    Restart();
    EXPECT_EQ(Save().HoeCount, 100);
    EXPECT_FALSE(Save().IsHoeTime);
}

}  // namespace
