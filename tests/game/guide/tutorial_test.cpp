// The tutorial as a new player meets it: from a new game, tapping only what the finger points at and,
// where there is no finger, doing what the task says (fighting, and challenging the boss again after a
// loss), through the main chain as far as the game's pages reach; and the same with a restart after
// every step, which resumes each step where it stood.
#include <string>

#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"
#include "ui/guide/TQ_GuideUI.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/screen_fixture.h"
#include "ui/upgrade/TQ_UpgradeItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace screen_test {
namespace {

// The equipment chain of task 12 goes on to the hero's equipment slots, which come with the hero
// pages; the chain is followed up to them: its summon, the reveal and the Hero tab.
constexpr int kLastTaskReached = TQ_GuideCtr::kEquipTask;
constexpr int kLastStepReached = 3;
constexpr double kPlayLimit = 1800;  // s of game time a new player's first tasks may take
constexpr double kThinkSeconds = 0.5;
constexpr int kMostBuysAMove = 20;
constexpr double kLordRunSeconds = 55;  // the feudal lord's time limit
constexpr const char* kGrownAttack = "5000";

class TutorialTest : public ScreenTest {
protected:
    TQ_GuideUI& Guide() { return PageOf<TQ_GuideUI>(); }
    bool Reached() {
        return Save().TaskIndex > kLastTaskReached ||
               (Save().TaskIndex == kLastTaskReached && Save().GuideIndex >= kLastStepReached);
    }
    // One move of the player: the finger's control when it can be tapped, else what the task says: a
    // boss task grows the hero with the gold it has and challenges the boss again after a loss; any
    // other task is done by fighting.
    void Move() {
        if (engine::Node* pointed = Guide().PointedControl(); pointed && TapNode(*pointed)) {
            ++taps;
            return;
        }
        // A reveal is closed once its close shows.
        if (game.IsTappable("TQ_SummonResultUI/Close")) {
            game.Tap("TQ_SummonResultUI/Close");
            game.Run(kThinkSeconds);
            return;
        }
        const TaskConfigData* task = TQ_TaskCtr::CurrentTask();
        if (task && task->typeId == TQ_TaskCtr::challenge_designated_chapter_level && Shown("BossBtn")) {
            for (int row : {0, 1}) {
                engine::Node& button = PageOf<TQ_UpgradeUI>().GetUpgradeItem(row)->UpgradeBtn->GetNode();
                for (int buy = 0;
                     buy < kMostBuysAMove &&
                     Lumo::GameTool::IsOrReduceStrings(Save().Gold, TQ_UpgradeCtr::GetCurrentCost(row));
                     ++buy) {
                    if (!TapNode(button)) break;
                }
            }
            game.Tap("BossBtn");
        }
        game.Run(kThinkSeconds);
    }
    // Every tap of the tutorial leads somewhere: nothing but the finger's control is tappable while the
    // dim shows.
    void CheckHeldOnFinger() {
        if (!Guide().DimShown()) return;
        ASSERT_NE(Guide().PointedControl(), nullptr)
            << "a dim with nothing to tap, at task " << Save().TaskIndex << " step " << Save().GuideIndex;
        EXPECT_FALSE(game.IsTappable("SettingBtn")) << "the dim holds the player on the finger";
    }
    std::pair<int, int> Step() { return {Save().TaskIndex, Save().GuideIndex}; }

    int taps = 0;
};

TEST_F(TutorialTest, ANewPlayerFollowingTheFingerReachesTheEquipment) {
    EXPECT_TRUE(PageOf<TQ_MainUI>().Locks[TQ_MainUI::kFirstLevelLock]->ActiveSelf());
    EXPECT_FALSE(Guide().DimShown()) << "the first kills are the fight's alone";
    const bool reached = game.RunUntil(
        [this] {
            CheckHeldOnFinger();
            Move();
            return Reached();
        },
        kPlayLimit);
    ASSERT_TRUE(reached) << "stuck at task " << Save().TaskIndex << " step " << Save().GuideIndex;
    EXPECT_GT(taps, 10);
    EXPECT_FALSE(PageOf<TQ_MainUI>().Locks[TQ_MainUI::kFirstLevelLock]->ActiveSelf())
        << "the hero tab is open";
    EXPECT_GE(Save().UpgradeInfos[0].Level, 6) << "the attack tasks were done";
}

TEST_F(TutorialTest, ARestartAtEveryStepResumesItWhereItStood) {
    std::pair<int, int> last = Step();
    int restarts = 0;
    const bool reached = game.RunUntil(
        [&] {
            CheckHeldOnFinger();
            Move();
            if (Step() != last) {
                last = Step();
                TQ_Mgr::Instance().Save();
                Restart();
                ++restarts;
                if (Save().TaskIndex >= TQ_GuideCtr::kUpgradeTask && Save().Level == 0 &&
                    TQ_GuideCtr::LiftedFirstStageLock(Save())) {
                    EXPECT_FALSE(PageOf<TQ_MainUI>().Locks[TQ_MainUI::kFirstLevelLock]->ActiveSelf())
                        << "the first level's lock stays lifted after a restart";
                }
            }
            return Reached();
        },
        kPlayLimit);
    ASSERT_TRUE(reached) << "stuck at task " << Save().TaskIndex << " step " << Save().GuideIndex;
    EXPECT_GE(restarts, 12) << "every task and step of the way";
}

// The attack row is held for two taps; a restart after the first shows it held again for one more.
TEST_F(TutorialTest, TheAttackButtonIsHeldForTwoTapsAcrossARestart) {
    ASSERT_TRUE(game.RunUntil([this] { return PageOf<TQ_TaskUI>().TaskBtn->IsInteractable(); }, 120))
        << "the first kills are made";
    ASSERT_TRUE(Guide().DimShown()) << "the finished first task holds the player on its claim";
    ASSERT_TRUE(TapNode(*Guide().PointedControl()));
    game.Run(kThinkSeconds);
    ASSERT_EQ(Save().TaskIndex, TQ_GuideCtr::kUpgradeTask);
    engine::Node& attack = PageOf<TQ_UpgradeUI>().GetUpgradeItem(0)->UpgradeBtn->GetNode();
    EXPECT_EQ(Guide().LiftedControl(), &attack);
    EXPECT_FALSE(PageOf<TQ_TaskUI>().GetNode().IsDescendantOf(Guide().GetNode())) << "the bar is back";
    ASSERT_TRUE(TapNode(attack));
    EXPECT_EQ(Save().GuideIndex, 1);
    EXPECT_EQ(Guide().LiftedControl(), &attack) << "the first tap keeps it held";

    TQ_Mgr::Instance().Save();
    Restart();
    engine::Node& again = PageOf<TQ_UpgradeUI>().GetUpgradeItem(0)->UpgradeBtn->GetNode();
    EXPECT_EQ(Guide().LiftedControl(), &again) << "held again after the restart";
    ASSERT_TRUE(TapNode(again));
    EXPECT_EQ(Guide().LiftedControl(), nullptr);
    EXPECT_FALSE(Guide().DimShown());
    EXPECT_TRUE(again.IsDescendantOf(PageOf<TQ_UpgradeUI>().GetNode())) << "back in its row";
    engine::Node* claim = &PageOf<TQ_TaskUI>().TaskBtn->GetNode();
    EXPECT_EQ(Guide().PointedControl(), TQ_Mgr::Instance().TaskCtr().GetIsTaskFinish() ? claim : &again)
        << "the finger stays on the attack row until the task is done";
    EXPECT_FALSE(PageOf<TQ_MainUI>().Locks[TQ_MainUI::kFirstLevelLock]->ActiveSelf());
}

// A player at the first dungeon lesson and then at the territory's: from the Other tab's copy to the
// lord's entrance and the enter button; from the Territory tab's copy to the mine, the first dig and
// the mine's two explanation pages, each by the finger alone.
class LaterLessonsTest : public TutorialTest {
protected:
    void StartAt(int task, int step, int territoryStep) {
        Save().TaskIndex = task;
        Save().GuideIndex = step;
        Save().TerritoryGuideIndex = territoryStep;
        Save().StudyGuideIndex = -1;
        Save().Level = 20;
        TQ_Mgr::Instance().Save();
        Restart();
    }
    // Taps where the finger points, once it points somewhere: the press goes to the control, or to
    // what was lifted above the dim with it (the mine's press area takes the press for its cell).
    bool FollowFinger(double limit = 3) {
        if (!game.RunUntil([this] { return Guide().PointedControl() != nullptr; }, limit)) return false;
        engine::Node& pointed = *Guide().PointedControl();
        const engine::Vec2 at = ScreenCentre(pointed);
        const engine::Graphic* hit = game.World().Single<engine::EventSystem>().Raycast(at);
        if (!hit) return false;
        const engine::Node& taken = hit->GetNode();
        const bool onIt = &taken == &pointed || taken.IsDescendantOf(pointed);
        const bool lifted = !Guide().Guides.empty() && taken.IsDescendantOf(*Guide().Guides.front());
        if (!onIt && !lifted) return false;
        game.TapScreen(at);
        return true;
    }
};

TEST_F(LaterLessonsTest, TheDungeonLessonLeadsIntoTheLordsDungeon) {
    Save().UpgradeInfos[0].Value = kGrownAttack;  // a hero that has bought its way to the lesson
    StartAt(TQ_GuideCtr::kFeudalLordTask, 0, -1);
    ASSERT_TRUE(FollowFinger()) << "the Other tab's copy";
    EXPECT_EQ(Save().GuideIndex, 1);
    ASSERT_TRUE(FollowFinger()) << "the lord's entrance";
    EXPECT_EQ(Save().GuideIndex, 2);
    ASSERT_TRUE(FollowFinger()) << "the enter button of its popup";
    EXPECT_EQ(Save().GuideIndex, 3);
    EXPECT_TRUE(battle::Level().IsDungeon()) << "the lesson ends in the dungeon";
    EXPECT_FALSE(Guide().DimShown());
    // Ten lords come one after another, each from well ahead; all ten fall inside the run's time.
    EXPECT_TRUE(game.RunUntil([this] { return Shown("RewardYesBtn"); }, kLordRunSeconds))
        << "the run was won and its reward offered";
}

TEST_F(LaterLessonsTest, AResumedDungeonLessonOpensTheLordsPopupFirst) {
    StartAt(TQ_GuideCtr::kFeudalLordTask, 2, -1);
    ASSERT_TRUE(FollowFinger()) << "the enter button, the popup opened at start-up";
    EXPECT_TRUE(battle::Level().IsDungeon());
}

TEST_F(LaterLessonsTest, TheTerritoryLessonEndsWithTheFirstDigAndTheMinePages) {
    StartAt(TQ_GuideCtr::kGoldMineTask + 1, TQ_ConstInfo::MaxGuideIndex, 0);
    ASSERT_TRUE(FollowFinger()) << "the Territory tab's copy";
    EXPECT_EQ(Save().TerritoryGuideIndex, 1);
    ASSERT_TRUE(FollowFinger()) << "the mine button";
    EXPECT_EQ(Save().TerritoryGuideIndex, 2);
    EXPECT_TRUE(Guide().ExplanationShown());
    const int hoes = Save().HoeCount;
    ASSERT_TRUE(FollowFinger()) << "the lit cell";
    game.Run(1);
    EXPECT_EQ(Save().HoeCount, hoes - 1) << "the cell was dug";
    EXPECT_EQ(Save().TerritoryGuideIndex, -1) << "the chain is over";
    EXPECT_FALSE(Guide().DimShown());
    EXPECT_FALSE(Guide().ExplanationShown());
    ASSERT_TRUE(game.Tap("TQ_MineGuide1UI/Popup/NextBtn"));
    game.Run(1);
    ASSERT_TRUE(game.Tap("TQ_MineGuide2UI/Popup/NextBtn"));
    game.Run(1);
    EXPECT_FALSE(Shown("TQ_MineGuide2UI/Popup"));
}

}  // namespace
}  // namespace screen_test
