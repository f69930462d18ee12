// The tutorial as a new player meets it: from a new game, tapping only what the finger points at and,
// where there is no finger, doing what the task says (fighting, raising the attribute it names,
// challenging the boss again after a loss, entering a lost dungeon again), through the main chain's
// lessons up to the gold mine's dungeon; and the same with a restart after every step, which resumes
// each step where it stood.
#include <optional>
#include <string>
#include <tuple>

#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/mine/MineRules.h"
#include "game/mine/TQ_MineCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"
#include "platform/local/house_ad_card.h"
#include "ui/guide/TQ_GuideUI.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/screen_fixture.h"
#include "ui/territory/TQ_MineUI.h"
#include "ui/upgrade/TQ_UpgradeItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace screen_test {
namespace {

constexpr double kPlayLimit = 4 * 3600;  // s of game time a new player's first lessons may take
constexpr double kThinkSeconds = 0.5;
constexpr int kMostBuysAMove = 20;
constexpr int kChainDone = -1;
constexpr int kAttackRow = 0, kHpRow = 1;
constexpr double kFarmBetweenRuns = 600;  // s of fighting before a lost dungeon is tried again
constexpr double kLongestStep = 3600;     // s of play without a lesson or task done: the player is stuck
constexpr double kLongestWait = 2;        // s a step may dim the screen before its control is lifted
constexpr double kLordRunSeconds = 55;    // the feudal lord's time limit
constexpr const char* kGrownAttack = "5000";

class TutorialTest : public ScreenTest {
protected:
    TQ_GuideUI& Guide() { return PageOf<TQ_GuideUI>(); }
    // The main chain's last lesson is the gold mine's: its dungeon entered.
    bool MainLessonsDone() {
        return Save().TaskIndex > TQ_GuideCtr::kGoldMineTask ||
               (Save().TaskIndex == TQ_GuideCtr::kGoldMineTask && Save().GuideIndex >= 3);
    }
    bool AllLessonsDone() {
        return MainLessonsDone() && Save().TerritoryGuideIndex == kChainDone &&
               Save().StudyGuideIndex == kChainDone;
    }
    // One move of the player: the finger's control when it can be tapped, else what the screen or the
    // task asks for.
    void Move() {
        if (engine::Node* pointed = Guide().PointedControl(); pointed && TapFinger(*pointed)) {
            ++taps;

            return;
        }
        if (CloseWhatAsks()) return;
        if (Guide().PointedControl() == &PageOf<TQ_TaskUI>().TaskBtn->GetNode() && CloseTab()) return;
        if (Guide().DimShown()) {
            // An explanation with no finger is read and tapped away anywhere.
            if (Guide().ExplanationShown() && !Guide().PointedControl()) {
                game.TapScreen(ScreenCentre(*Guide().Guides.front()));
                ++taps;
            }
            game.Run(kThinkSeconds);
            return;
        }
        if (Save().TerritoryGuideIndex == kChainDone && Save().StudyGuideIndex != kChainDone && Dig()) return;
        const TaskConfigData* task = TQ_TaskCtr::CurrentTask();
        if (task && task->typeId == TQ_TaskCtr::strengthen_base_attr_level) BuyRow(RowOf(task->argument_6));
        // Spare gold grows the hero, and an equipped skill is cast by itself.
        if (!Save().IsAutoSkill && Save().TaskIndex > TQ_GuideCtr::kSkillTask && game.Tap("AutoSkill"))
            return;
        for (int row : {kAttackRow, kHpRow}) BuyRow(row);
        if (task && task->typeId == TQ_TaskCtr::challenge_designated_chapter_level && Shown("BossBtn")) {
            game.Tap("BossBtn");
        } else if (task && task->typeId == TQ_TaskCtr::challenge_copy_chapter && Save().GuideIndex >= 3 &&
                   !battle::Level().IsDungeon()) {
            EnterDungeonAgain();
        }
        game.Run(kThinkSeconds);
    }
    // Taps where the finger points when the press goes to its control, or to what was lifted above
    // the dim with it (the mine's press area takes the press for its cell).
    bool TapFinger(engine::Node& pointed) {
        const engine::Vec2 at = ScreenCentre(pointed);
        const engine::Graphic* hit = game.World().Single<engine::EventSystem>().Raycast(at);
        if (!hit) return false;
        const engine::Node& taken = hit->GetNode();
        const bool onIt = &taken == &pointed || taken.IsDescendantOf(pointed);
        const bool lifted = Guide().DimShown() && taken.IsDescendantOf(*Guide().Guides.front());
        if (!onIt && !lifted) return false;
        game.TapScreen(at);
        return true;
    }
    // An advertisement between levels is closed once it may be, a reveal once its close shows, and the
    // equipment page once nothing on it is pointed at; the mine's explanation pages are read through.
    bool CloseWhatAsks() {
        if (engine::Node* card = game.Find("HouseAdCard")) {
            // A rewarded advertisement is watched to its end.
            auto* ad = card->Get<platform::HouseAdCard>();
            if (ad && ad->Remaining() > 0) {
                game.Run(kThinkSeconds);
                return true;
            }
        }
        for (std::string_view close : {"HouseAdCard/CloseBtn", "TQ_SummonResultUI/Close", "RewardYesBtn",
                                       "Reward2Close", "TQ_EquipUI/Popup/CloseBtn",
                                       "TQ_MineGuide1UI/Popup/NextBtn", "TQ_MineGuide2UI/Popup/NextBtn"}) {
            if (game.IsTappable(close)) {
                game.Tap(close);
                game.Run(kThinkSeconds);
                return true;
            }
        }
        return false;
    }
    // A dungeon run that was lost is run again, after some fighting for the gold to grow: the Other
    // tab, the dungeon's entrance, its enter button.
    void EnterDungeonAgain() {
        const engine::DateTime now = game.Clock().LocalNow();
        if (lastRun && (now - *lastRun).TotalSeconds() < kFarmBetweenRuns) return;
        const int dungeon = Save().TaskIndex == TQ_GuideCtr::kFeudalLordTask ? 0 : 1;
        if (!Shown("TQ_OtherUI/Panel") && !game.Tap("Other")) return;
        game.Run(kThinkSeconds);
        if (!Shown("TQ_OtherUI/OpenUI") && !game.Tap("EntrancesBtns" + std::to_string(dungeon))) return;
        game.Run(kThinkSeconds);
        if (game.Tap("EntrancesBtn")) lastRun = now;
    }
    // A tab's page that covers the task bar is closed when the bar's claim is pointed at.
    bool CloseTab() {
        TQ_MainUI& main = PageOf<TQ_MainUI>();
        for (engine::Button* close : {main.HeroClose.Get(), main.PetClose.Get(), main.SummonClose.Get(),
                                      main.OtherClose.Get(), main.TerritoryClose.Get()}) {
            if (close && close->GetNode().ActiveInHierarchy() && TapNode(close->GetNode())) {
                game.Run(kThinkSeconds);
                return true;
            }
        }
        return false;
    }
    // The row of a task's attribute: "CritProp" is the row of "BaseCrit".
    int RowOf(std::string attribute) {
        if (attribute.ends_with("Prop")) attribute.resize(attribute.size() - 4);
        const auto& rows = Save().UpgradeInfos;
        for (std::size_t i = 0; i < rows.size(); ++i) {
            if (rows[i].Key == "Base" + attribute) return static_cast<int>(i);
        }
        ADD_FAILURE() << "no row for " << attribute;
        return 0;
    }
    // Buys a row as often as the gold allows, scrolling the list to it first.
    void BuyRow(int row) {
        TQ_UpgradeItem* item = PageOf<TQ_UpgradeUI>().GetUpgradeItem(row);
        if (!item || !item->UpgradeBtn) return;
        engine::Node& button = item->UpgradeBtn->GetNode();
        for (int buy = 0; buy < kMostBuysAMove &&
                          Lumo::GameTool::IsOrReduceStrings(Save().Gold, TQ_UpgradeCtr::GetCurrentCost(row));
             ++buy) {
            if (TapNode(button)) continue;
            if (!ScrollTo(button)) break;
        }
    }
    // Drags the upgrade list until the button can be pressed.
    bool ScrollTo(engine::Node& button) {
        engine::Node* content = PageOf<TQ_UpgradeUI>().Content.Get();
        for (int drag = 0; drag < 6; ++drag) {
            const double below = ScreenCentre(button).y - ScreenCentre(*content->Parent()).y;
            game.Drag(content->Parent()->Name(), {0, below > 0 ? 200.0 : -200.0});
            game.Run(0.5);
            const engine::Graphic* hit =
                game.World().Single<engine::EventSystem>().Raycast(ScreenCentre(button));
            if (hit && hit->GetNode().IsDescendantOf(button.Parent() ? *button.Parent() : button))
                return true;
        }
        return false;
    }
    // Digs the mine for ore: the territory tab, the mine, and the first open rock cell.
    bool Dig() {
        if (Save().HoeCount <= 0) return false;
        auto* mine = Lumo::ViewMgr::GetViewPage<TQ_MineUI>();
        if (game.Tap("TQ_StudyUI/Popup/CloseBtn")) return true;  // research is started: back to digging
        if (!mine || !mine->IsShown()) {
            if (!Shown("TQ_TerritoryUI") && !game.Tap("Territory")) return false;
            game.Run(kThinkSeconds);
            return game.Tap("mineBtn");
        }
        for (int y = 0; y < mine::kBottomRow; ++y) {
            for (int x = 0; x < mine::kColumns; ++x) {
                if (!mine::IsSolid(mine::At(Save().MinePos, x, y)) || mine::HasFog(Save().MinePos, x, y))
                    continue;
                // The press goes to the grid's press area, which digs the cell under it.
                const engine::Vec2 at = ScreenCentre(mine->GridMine.at(y * mine::kColumns + x)->GetNode());
                const engine::Graphic* hit = game.World().Single<engine::EventSystem>().Raycast(at);
                if (!hit || &hit->GetNode() != &mine->OnClick->GetNode()) continue;
                game.TapScreen(at);
                game.Run(kThinkSeconds);
                return true;
            }
        }
        return false;
    }
    // Every tap of the tutorial leads somewhere: while the dim shows, the finger points at the one
    // control that can be tapped, once the step's page has had its moment to open. False when not.
    bool HeldOnFinger() {
        if (!Guide().DimShown() || Guide().PointedControl()) {
            dimSince.reset();
            if (Guide().DimShown() && game.IsTappable("SettingBtn")) {
                ADD_FAILURE() << "the dim lets the player past the finger, at " << Where();
                return false;
            }
            return true;
        }
        if (Guide().ExplanationShown()) return true;  // it waits for a tap anywhere
        const engine::DateTime now = game.Clock().LocalNow();
        if (!dimSince) dimSince = now;
        if ((now - *dimSince).TotalSeconds() < kLongestWait) return true;
        ADD_FAILURE() << "a dim with nothing to tap, at " << Where();
        return false;
    }
    std::string Where() {
        return "task " + std::to_string(Save().TaskIndex) + " step " + std::to_string(Save().GuideIndex) +
               ", territory " + std::to_string(Save().TerritoryGuideIndex) + ", research " +
               std::to_string(Save().StudyGuideIndex);
    }
    std::tuple<int, int, int, int> Step() {
        return {Save().TaskIndex, Save().GuideIndex, Save().TerritoryGuideIndex, Save().StudyGuideIndex};
    }

    // Plays until the main lessons are done; with `restartEveryStep`, stops and starts the game after
    // every step, task or chain step. False when the player got stuck.
    bool Play(bool restartEveryStep, bool allChains = false) {
        auto last = Step();
        engine::DateTime stepSince = game.Clock().LocalNow();
        bool held = true;
        const bool reached = game.RunUntil(
            [&] {
                if (!(held = HeldOnFinger())) return true;
                Move();
                if (Step() == last) {
                    if ((game.Clock().LocalNow() - stepSince).TotalSeconds() < kLongestStep) return false;
                    std::string seen;
                    for (const std::string& text : game.VisibleTexts()) seen += "[" + text + "]";
                    ADD_FAILURE() << "no step for " << kLongestStep << " s at " << Where() << ", seeing "
                                  << seen;
                    held = false;
                    return true;
                }
                last = Step();
                stepSince = game.Clock().LocalNow();
                if (restartEveryStep) RestartHere();
                return allChains ? AllLessonsDone() : MainLessonsDone();
            },
            kPlayLimit);
        EXPECT_TRUE(reached) << "stuck at " << Where();
        return held && reached;
    }
    void RestartHere() {
        TQ_Mgr::Instance().Save();
        Restart();
        ++restarts;
        dimSince.reset();
        lastRun.reset();
        if (Save().TaskIndex >= TQ_GuideCtr::kUpgradeTask && Save().Level == 0 &&
            TQ_GuideCtr::LiftedFirstStageLock(Save())) {
            EXPECT_FALSE(PageOf<TQ_MainUI>().Locks[TQ_MainUI::kFirstLevelLock]->ActiveSelf())
                << "the first level's lock stays lifted after a restart";
        }
    }

    int taps = 0;
    int restarts = 0;
    std::optional<engine::DateTime> lastRun;
    std::optional<engine::DateTime> dimSince;
};

// Every lesson from a new game by the finger: the main chain's up to the gold mine's dungeon entered,
// the territory's up to the mine's explanation pages, and research's.
TEST_F(TutorialTest, ANewPlayerFollowingTheFingerLearnsEveryLesson) {
    EXPECT_TRUE(PageOf<TQ_MainUI>().Locks[TQ_MainUI::kFirstLevelLock]->ActiveSelf());
    EXPECT_FALSE(Guide().DimShown()) << "the first kills are the fight's alone";
    ASSERT_TRUE(Play(false, true));
    EXPECT_GT(taps, 40);
    EXPECT_GE(Save().WeaponIndex, 0) << "the equipment lesson equipped a weapon";
    EXPECT_FALSE(Save().SkillIndex.empty() || Save().SkillIndex.front() < 0)
        << "and the skill lesson a skill";
    EXPECT_FALSE(Save().PetIndex.empty() || Save().PetIndex.front() < 0)
        << "and the partner lesson a partner";
}

TEST_F(TutorialTest, ARestartAtEveryStepResumesItWhereItStood) {
    ASSERT_TRUE(Play(true, true));
    EXPECT_GE(restarts, 40) << "every task and step of the way";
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
