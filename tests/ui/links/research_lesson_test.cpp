// The research lesson starts from the territory's research dot: with the territory page open, the
// first ore that pays for a research explains research, then leads the finger to the research
// button and the research page's enhance button.
#include "engine/ui/button.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/links/UiCalls.h"
#include "ui/screen_fixture.h"
#include "ui/territory/TQ_StudyUI.h"
#include "ui/territory/TQ_TerritoryUI.h"

namespace {

// Main tasks past the dungeon and territory lessons: every tab is open.
constexpr int kTaskPastTerritory = 60;

class ResearchLessonTest : public screen_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Save().TaskIndex = kTaskPastTerritory;
        screen_test::PastTheTutorial(Save());
        Save().StudyGuideIndex = 0;
        Save().OreCount = 0;
        game.Run(1.5);
        Restart();
    }
    int FirstResearchCost() {
        return engine::Single<TQ_ReadJsonMgr>().researchConfigDatas.at(0).OreCosts.at(0);
    }
    // Ore as a dig of the mine pays it.
    void GainOre(int ore) { TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Ore, ore, false); }
    bool ExplanationShown() { return game.SeesText(ui::Localised("MineDes6")); }
};

TEST_F(ResearchLessonTest, TheFirstAffordableResearchOnTheOpenTerritoryPageStartsTheLesson) {
    GainOre(FirstResearchCost());
    game.Run(0.5);
    EXPECT_FALSE(ExplanationShown()) << "the lesson waits for the territory page";

    GainOre(-FirstResearchCost());
    ASSERT_TRUE(game.Tap("Territory"));
    game.Run(0.6);
    GainOre(FirstResearchCost() - 1);
    game.Run(0.5);
    EXPECT_FALSE(ExplanationShown()) << "too little ore lights no dot";
    GainOre(1);
    game.Run(0.5);
    ASSERT_TRUE(ExplanationShown());
    EXPECT_EQ(Save().StudyGuideIndex, 1);

    // Any press ends the explanation; the finger then leads to research and its enhance button.
    EXPECT_FALSE(game.Tap("mineBtn")) << "the dim takes every press";
    game.TapScreen(ScreenCentre(PageOf<TQ_TerritoryUI>().GetNode()));
    game.Run(0.5);
    EXPECT_FALSE(ExplanationShown());
    ASSERT_TRUE(game.Tap("studyBtn"));
    game.Run(1);
    TQ_StudyUI& study = PageOf<TQ_StudyUI>();
    ASSERT_TRUE(study.IntensifyBtn);
    ASSERT_TRUE(TapNode(study.IntensifyBtn->GetNode()));
    game.Run(1);
    EXPECT_NE(Save().StudyIndex, -1) << "the lesson's tap starts the research";
}

}  // namespace
