// The main-task bar by taps: a done task is claimed once, and its gems reach the record even when the
// game stops while they fly.
#include "driver/screen_checks.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "framework/tool/GameTool.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/hud/TQ_TaskUI.h"
#include "ui/screen_fixture.h"

namespace screen_test {
namespace {

constexpr double kKillsLimit = 120;  // seconds the first task's kills may take
constexpr double kFlight = 2;        // seconds every chip has landed by

class TaskBarTest : public ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        ASSERT_TRUE(
            game.RunUntil([this] { return PageOf<TQ_TaskUI>().TaskBtn->IsInteractable(); }, kKillsLimit))
            << "the first task is done by fighting";
        gems = Save().Gem;
        task = Save().TaskIndex;
        const auto& rewards =
            engine::Single<TQ_ReadJsonMgr>().taskConfigDatas.at(TQ_TaskUI::kFirstMainTask + task).rewards;
        ASSERT_EQ(rewards.at(0), TQ_TaskUI::kGemItem) << "the first task pays gems";
        reward = std::to_string(rewards.at(1));
    }
    std::string GemsAfterReward() const { return Lumo::GameTool::AdditionString(gems, reward, 1); }

    std::string gems, reward;
    int task = 0;
};

TEST_F(TaskBarTest, ADoneTaskIsClaimedOnceHoweverFastTheBarIsTapped) {
    const engine::Vec2 bar = ScreenCentre(*game.Find("TaskBtn"));
    for (int tap = 0; tap < 3; ++tap) {
        game.World().GetInput().Down(0, bar);
        game.World().GetInput().Up(0, bar);
    }
    game.Step(1.0 / 30);
    game.TapScreen(bar);
    game.Run(kFlight);
    EXPECT_EQ(Save().TaskIndex, task + 1);
    EXPECT_EQ(std::string(Save().Gem), GemsAfterReward());
}

TEST_F(TaskBarTest, TheRewardInFlightIsInTheStoredRecordAndCountsOnce) {
    ASSERT_TRUE(game.Tap("TaskBtn"));
    EXPECT_EQ(std::string(Save().Gem), gems) << "the counter takes the gems when they land";
    Deref(TQ_Mgr::Instance()).Save();
    Restart();
    EXPECT_EQ(std::string(Save().Gem), GemsAfterReward()) << "a stop while the chips fly loses nothing";
    EXPECT_EQ(Save().TaskIndex, task + 1);
}

TEST_F(TaskBarTest, LandedGemsAreStoredOnce) {
    ASSERT_TRUE(game.Tap("TaskBtn"));
    game.Run(kFlight);
    EXPECT_EQ(std::string(Save().Gem), GemsAfterReward());
    Deref(TQ_Mgr::Instance()).Save();
    Restart();
    EXPECT_EQ(std::string(Save().Gem), GemsAfterReward());
}

// A player who switches language in the settings reads the task in the new language at once.
TEST_F(TaskBarTest, TheTaskIsRewrittenInTheLanguageChosen) {
    const std::string key = "TaskDesc" + std::to_string(task);
    for (int language : {0, 3, 1}) {
        Lumo::LanguageMgr::SetIndex(language);
        game.Run(0.1);
        EXPECT_TRUE(PageOf<TQ_TaskUI>().TaskDes->GetText().starts_with(Lumo::LanguageMgr::GetLanguage(key)))
            << "language " << language;
    }
}

// Every task of the chain, in every language, with its progress after it, stays inside the bar.
TEST_F(TaskBarTest, EveryTaskFitsItsBarInEveryLanguage) {
    TQ_TaskUI& bar = PageOf<TQ_TaskUI>();
    const auto& tasks = engine::Single<TQ_ReadJsonMgr>().taskConfigDatas;
    for (int language = 0; language < Lumo::LanguageMgr::kLanguageCount; ++language) {
        Lumo::LanguageMgr::SetIndex(language);
        for (const auto& [id, row] : tasks) {
            Save().TaskIndex = id - TQ_TaskUI::kFirstMainTask;
            bar.RefreshUI("(30/30)");
            EXPECT_FALSE(playtest::LabelOverflows(*bar.TaskName)) << bar.TaskName->GetText();
            EXPECT_FALSE(playtest::LabelOverflows(*bar.TaskDes)) << bar.TaskDes->GetText();
        }
    }
}

}  // namespace
}  // namespace screen_test
