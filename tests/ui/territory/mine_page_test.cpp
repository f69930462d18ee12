// The territory's mine, played by taps: the tab, the mine page, digging with the hoe by a quick tap
// and by a drag, with the drill and the bomb, the grid coming up a row, the ore that dug cells pay,
// and hoes that come back while the game is closed.
#include <map>
#include <set>

#include "engine/core/rect_transform.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"
#include "engine/render/text.h"
#include "framework/tool/GameTool.h"
#include "game/mine/MineRules.h"
#include "game/mine/TQ_MineCtr.h"
#include "ui/screen_fixture.h"
#include "ui/territory/TQ_MineRewardItem.h"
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
    void OpenMine() { OpenFromTab("Territory", "mineBtn"); }
    TQ_MineUI& Page() { return PageOf<TQ_MineUI>(); }
    engine::Node& Cell(int x, int y) { return Page().GridMine.at(y * mine::kColumns + x)->GetNode(); }
    int Id(int x, int y) { return mine::At(Save().MinePos, x, y); }
    void TapCell(int x, int y) { game.TapScreen(ScreenCentre(Cell(x, y))); }
    std::string DepthShown() { return Page().Deep->text; }
    // Presses on one cell, drags the finger over a few frames to another and lets go there.
    void DragCell(mine::Cell from, mine::Cell to) {
        const engine::Vec2 start = ScreenCentre(Cell(from.x, from.y));
        const engine::Vec2 end = ScreenCentre(Cell(to.x, to.y));
        constexpr int kSteps = 6;
        game.World().GetInput().Down(0, start);
        game.Step(1.0 / 30);
        for (int step = 1; step <= kSteps; ++step) {
            game.World().GetInput().Move(0, start + (end - start) * (static_cast<double>(step) / kSteps));
            game.Step(1.0 / 30);
        }
        game.World().GetInput().Up(0, end);
        game.Step(1.0 / 30);
    }
    bool Fogged(int x, int y) { return Page().MineMask.at(y * mine::kColumns + x)->ActiveSelf(); }
    // The "+n" rising over the grid, by the icon of its reward: 0 hoes, 3 ore, 4 gems.
    std::map<std::string, std::string> RewardsShown() {
        std::map<std::string, std::string> shown;
        for (engine::Node* child : Page().GetNode().Children()) {
            auto* item = child->Get<TQ_MineRewardItem>();
            if (!item || !child->ActiveSelf() || !item->Icon || !item->Icon->sprite) continue;
            shown[item->Icon->sprite->name] = item->Count->text;
        }
        return shown;
    }
    using Grid = TQ_MineGrid;
    // What a cell holds once the grid has come up `rows` rows: the cell that was that many rows below.
    static int Below(const Grid& grid, int x, int y, int rows) { return mine::At(grid, x, y + rows); }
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

// The drill digs a whole column down to row 6 and the cells either side of it there, fog or not; the
// ore it breaks pays at once, and the grid comes up until rock reaches the bottom of the column.
TEST_F(MinePageTest, TheDrillDigsTheColumnItIsDraggedToAndPaysItsOre) {
    Save().DrillCount = 1;
    SaveAndRestart();
    OpenMine();
    EXPECT_EQ(Page().drillText->text, "1");
    ASSERT_TRUE(game.Tap("drillBtn"));
    EXPECT_TRUE(Shown("DrillSelect"));
    EXPECT_FALSE(Shown("HoeSelect"));
    const Grid before = Save().MinePos;
    // Gem ore at (1, 5), hoe ore at (2, 6), cracking rock at (0, 6); all but the first lie in fog.
    ASSERT_EQ(mine::At(before, 1, 5), 315);
    ASSERT_EQ(mine::At(before, 2, 6), 211);
    ASSERT_TRUE(Fogged(2, 6));
    const int hoes = Save().HoeCount;
    const std::string gems = Save().Gem;

    // The press lands on column 3 and the finger is let go over column 1.
    DragCell({3, 2}, {1, 4});
    EXPECT_EQ(Save().DrillCount, 0);
    EXPECT_EQ(Page().drillText->text, "0");
    game.Run(1.5);
    EXPECT_FALSE(TQ_MineCtr::Instance().IsDigging());
    // One row came up: the dug column and its two neighbours in row 6 are now a row higher.
    ASSERT_EQ(Save().MineLevel, 9);
    EXPECT_EQ(DepthShown(), "7m");
    for (int y = 0; y < mine::kFirstScrollRow - 1; ++y) EXPECT_EQ(Id(1, y), mine::kDug) << "row " << y;
    EXPECT_EQ(Id(0, 5), mine::kDug);
    EXPECT_EQ(Id(2, 5), mine::kDug);
    EXPECT_EQ(Id(3, 5), Below(before, 3, 5, 1)) << "row 6 beyond the neighbours is left";
    EXPECT_EQ(Id(1, mine::kFirstScrollRow), Below(before, 1, 6, 1)) << "row 7 is never drilled";
    for (int y : {4, 5}) {
        for (int x : {0, 1, 2}) EXPECT_FALSE(Fogged(x, y)) << "a dug cell shows no fog: " << x << "," << y;
    }

    // Each ore pays once, and the "+n" over the grid shows what came.
    const auto shown = RewardsShown();
    ASSERT_TRUE(shown.contains("MineReward_4") && shown.contains("MineReward_0"));
    EXPECT_EQ(std::string(Save().Gem),
              Lumo::GameTool::AdditionString(gems, shown.at("MineReward_4").substr(1), 1));
    EXPECT_EQ("+" + std::to_string(Save().HoeCount - hoes), shown.at("MineReward_0"));

    // With none left the drill says so and digs nothing.
    const Grid after = Save().MinePos;
    DragCell({4, 2}, {4, 2});
    game.Run(0.5);
    EXPECT_EQ(Save().MinePos, after);
    EXPECT_EQ(CountTexts("Not enough"), 1);
}

// The bomb breaks the diamond around the cell it is let go on, in fog and in the bottom row too; the
// grid comes up under the first column opened in row 6.
TEST_F(MinePageTest, TheBombBreaksADiamondAroundTheCellItIsLetGoOn) {
    Save().BombCount = 2;
    SaveAndRestart();
    OpenMine();
    ASSERT_TRUE(game.Tap("bombBtn"));
    EXPECT_TRUE(Shown("BombSelect"));
    EXPECT_FALSE(Shown("DrillSelect"));
    const Grid before = Save().MinePos;
    ASSERT_EQ(mine::At(before, 5, 5), 214) << "ore in the diamond";
    const int ore = Save().OreCount;
    const int hoes = Save().HoeCount;

    DragCell({1, 1}, {4, 5});
    EXPECT_EQ(Save().BombCount, 1);
    EXPECT_EQ(Page().bombText->text, "1");
    game.Run(1.5);
    EXPECT_FALSE(TQ_MineCtr::Instance().IsDigging());
    // Column 3 is the first opened in row 6; rock came up under it after one row.
    ASSERT_EQ(Save().MineLevel, 9);
    const std::set<std::pair<int, int>> diamond{{4, 5}, {3, 5}, {2, 5}, {5, 5}, {4, 4}, {4, 3},
                                                {4, 6}, {4, 7}, {3, 4}, {3, 6}, {5, 4}, {5, 6}};
    for (int y = 1; y < mine::kRows; ++y) {
        for (int x = 0; x < mine::kColumns; ++x) {
            const int expected = diamond.contains({x, y}) ? mine::kDug : mine::At(before, x, y);
            EXPECT_EQ(Id(x, y - 1), expected) << "cell " << x << "," << y << " before the grid came up";
        }
    }
    EXPECT_GT(Save().OreCount, ore);
    EXPECT_EQ(RewardsShown().at("MineReward_3"), "+" + std::to_string(Save().OreCount - ore));
    EXPECT_EQ(Save().HoeCount, hoes);
    for (int x = 2; x <= 5; ++x) EXPECT_FALSE(Fogged(x, 4)) << "a dug cell shows no fog: " << x;

    // The grid slides up a row as it comes and rests where it was.
    engine::RectTransform& grid = *Page().GridMine.front()->GetNode().Parent()->Rect();
    const double rest = grid.AnchoredPosition().y;
    DragCell({2, 2}, {3, 5});
    game.Step(TQ_MineUI::kRowSeconds / 2);
    EXPECT_GT(grid.AnchoredPosition().y, rest);
    EXPECT_LT(grid.AnchoredPosition().y, rest + TQ_MineUI::kRowRise);
    game.Run(2);
    EXPECT_EQ(grid.AnchoredPosition().y, rest);
    EXPECT_EQ(Save().BombCount, 0);
}

// Every small room on the grid keeps one picture through the redraws of each dig.
TEST_F(MinePageTest, EachSmallRoomKeepsOnePictureThroughTheRedraws) {
    mine::At(Save().MinePos, 0, 1) = mine::kClosedRoom;
    mine::At(Save().MinePos, 5, 1) = mine::kClosedRoom;
    SaveAndRestart();
    OpenMine();
    auto pictures = [&] {
        int count = 0;
        for (const auto& cell : Page().GridMine) {
            for (engine::Node* child : cell->GetNode().Children())
                count += child->Name() == "SmallRoom" && child->ActiveSelf();
        }
        return count;
    };
    EXPECT_EQ(pictures(), 2);
    TapCell(0, 1);
    game.Run(0.5);
    EXPECT_EQ(Id(0, 1), mine::kOpenRoom) << "a dug room opens and keeps its picture";
    TapCell(2, 2);
    game.Run(0.5);
    EXPECT_EQ(pictures(), 2);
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
