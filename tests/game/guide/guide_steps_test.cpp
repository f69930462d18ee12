// Tutorial steps met halfway: resumed at start-up, shown again while their control is still held,
// reached when their control cannot be used, and the summon steps, which wait for a summon that
// really happened. The summon page is built with the summons; here stand-in buttons answer the
// tutorial's links the way that page does.
#include <string>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/tool/GameTool.h"
#include "game/guide/TQ_GuideCtr.h"
#include "ui/daily/RewardLinks.h"
#include "ui/guide/GuideLinks.h"
#include "ui/guide/TQ_GuideUI.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

constexpr std::string_view kSummonPrice = "1500";

class GuideStepsTest : public ScreenTest {
protected:
    // Starts the game again at a step of the main chain.
    void StartAt(int task, int step) {
        Save().TaskIndex = task;
        Save().GuideIndex = step;
        Save().Level = 20;
        Save().TerritoryGuideIndex = -1;
        Save().StudyGuideIndex = -1;
        TQ_Mgr::Instance().Save();
        Restart();
        game.Run(1);
    }
    TQ_GuideUI& Guide() { return PageOf<TQ_GuideUI>(); }
    // A button on the main screen standing in for another feature's.
    engine::Button& StandIn(std::string name, engine::Vec2 at) {
        engine::Node& node = game.World().CreateNode(std::move(name), &PageOf<TQ_MainUI>().GetNode());
        node.MakeRect().SetSize({240, 140});
        node.Rect()->SetAnchoredPosition(at);
        node.Add<engine::Image>();
        return node.Add<engine::Button>();
    }
    // The summon page's part: a tap summons when the gems cover it and shows the result popup.
    void StandInSummons(int kind) {
        engine::Button& summon = StandIn("SummonStandIn", {0, 200});
        close = &StandIn("ResultCloseStandIn", {0, -300});
        summon.onClick.AddListener([this] {
            if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Gem, false, kSummonPrice, false)) return;
            resultShown = true;
            ++summons;
        });
        GuideLinks& links = guide::Links();
        links.summonButton = [&summon, kind](int asked) { return asked == kind ? &summon : nullptr; };
        links.summonResultShown = [this] { return resultShown; };
        links.summonResultCloseButtons = [this] { return std::vector<engine::Button*>{close}; };
        close->onClick.AddListener([this] { resultShown = false; });
    }

    engine::Button* close = nullptr;
    bool resultShown = false;
    int summons = 0;
};

// Each summon step holds its button until a summon really happens: a tap without the gems (they may
// still be on their way from the last task) keeps it waiting on the same button.
TEST_F(GuideStepsTest, EachSummonStepWaitsForASummonThatHappened) {
    struct Case {
        int task, kind;
    };
    for (const Case& c :
         {Case{TQ_GuideCtr::kEquipTask, kEquipKind}, Case{TQ_GuideCtr::kSkillTask, kSkillKind},
          Case{TQ_GuideCtr::kPetTask, kPartnerKind}}) {
        Save().Gem = "0";
        StartAt(c.task, 0);
        resultShown = false;
        summons = 0;
        StandInSummons(c.kind);
        ASSERT_NE(Guide().PointedControl(), nullptr) << "the Summon tab's copy, task " << c.task;
        ASSERT_TRUE(TapNode(*Guide().PointedControl()));
        EXPECT_EQ(Save().GuideIndex, 1);
        engine::Node* summon = Guide().PointedControl();
        ASSERT_NE(summon, nullptr);
        EXPECT_EQ(summon->Name(), "SummonStandIn");

        ASSERT_TRUE(TapNode(*summon));
        EXPECT_EQ(summons, 0) << "no gems, no summon";
        EXPECT_EQ(Save().GuideIndex, 1) << "still waiting, task " << c.task;
        EXPECT_EQ(Guide().LiftedControl(), summon);

        TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Gem, true, kSummonPrice, false);
        ASSERT_TRUE(TapNode(*summon));
        EXPECT_EQ(summons, 1);
        EXPECT_EQ(Save().GuideIndex, 2) << "the summon moves the chain on, task " << c.task;
        EXPECT_FALSE(Guide().DimShown());
        EXPECT_EQ(Guide().PointedControl(), nullptr) << "the reveal is left alone";
        ASSERT_TRUE(TapNode(close->GetNode()));
        ASSERT_NE(Guide().PointedControl(), nullptr) << "closing the reveal shows the next step";
        EXPECT_EQ(Guide().PointedControl()->Name(), c.kind == kPartnerKind ? "Pet" : "Hero");
    }
}

// Shown again while its control is still held, a step keeps one handler: one tap moves the chain one step.
TEST_F(GuideStepsTest, AStepShownAgainMovesTheChainOnceForOneTap) {
    StartAt(TQ_GuideCtr::kEquipTask, 9);
    engine::Node& heroClose = PageOf<TQ_MainUI>().HeroClose->GetNode();
    ASSERT_EQ(Guide().LiftedControl(), &heroClose) << "resumed with the Hero tab open and its close held";
    Guide().TipsOnClickHeroClose(false);
    Guide().TipsOnClickHeroClose(false);
    ASSERT_TRUE(TapNode(heroClose));
    EXPECT_EQ(Save().GuideIndex, 10);
    EXPECT_TRUE(heroClose.IsDescendantOf(PageOf<TQ_MainUI>().GetNode())) << "back on its tab";
    EXPECT_FALSE(Guide().DimShown());
}

// A control that cannot be used (the Hero tab's close while the tab is shut) does not hold the player.
TEST_F(GuideStepsTest, AStepWhoseControlCannotBeUsedMovesOn) {
    StartAt(TQ_GuideCtr::kSkillTask, 6);
    ASSERT_TRUE(TapNode(PageOf<TQ_MainUI>().HeroClose->GetNode()));
    EXPECT_EQ(Save().GuideIndex, 7);
    Save().GuideIndex = 6;
    Guide().TipsOnClickHeroClose(false);
    EXPECT_EQ(Save().GuideIndex, 7) << "the shut tab's close is passed over";
    EXPECT_FALSE(Guide().DimShown());
}

// The skill chain's sub-tab step lifts the real toggle; the cell step after it passes over the cell
// when no skill is owned, and dims nothing.
TEST_F(GuideStepsTest, TheSkillSubTabStepAndTheCellStepAfterIt) {
    StartAt(TQ_GuideCtr::kSkillTask, 3);
    engine::Node& skillTab = PageOf<TQ_HeroUI>().Skill->GetNode();
    ASSERT_EQ(Guide().LiftedControl(), &skillTab);
    ASSERT_TRUE(TapNode(skillTab));
    EXPECT_EQ(Save().GuideIndex, 4);
    EXPECT_TRUE(skillTab.IsDescendantOf(PageOf<TQ_HeroUI>().GetNode()));
    game.Run(TQ_GuideUI::kCellDelay + 0.2);
    EXPECT_FALSE(Guide().DimShown()) << "no skill is owned, so no cell is held";
    EXPECT_EQ(Save().GuideIndex, 5) << "and the lesson passes over the cell";
}

// The territory chain waits for its tab; once the tab opens, its copy is pointed at, and the tap opens
// the tab and moves on.
TEST_F(GuideStepsTest, TheTerritoryChainStartsOnceItsTabOpens) {
    StartAt(TQ_GuideCtr::kGoldMineTask, 3);
    Save().TerritoryGuideIndex = 0;
    TQ_GuideCtr::Instance().SetTerritoryGuide(false);
    EXPECT_FALSE(Guide().DimShown()) << "the tab is locked";
    Save().TaskIndex = TQ_GuideCtr::kGoldMineTask + 1;
    PageOf<TQ_MainUI>().SetLock();
    ASSERT_NE(Guide().PointedControl(), nullptr);
    EXPECT_EQ(Guide().PointedControl()->Name(), "Territory");
    ASSERT_TRUE(TapNode(*Guide().PointedControl()));
    EXPECT_EQ(Save().TerritoryGuideIndex, 1);
    EXPECT_TRUE(PageOf<TQ_MainUI>().Territory->IsOn());
}

}  // namespace
}  // namespace screen_test
