// The territory's research, played by taps: a research started for ore, its time cut by an
// advertisement and ended for gems, the refusals when nothing is left to pay with, and a research that
// finished while the game was closed.
#include "engine/render/text.h"
#include "framework/tool/GameTool.h"
#include "game/save/TQ_SaveInfo.h"
#include "platform/local/house_ad_card.h"
#include "ui/screen_fixture.h"
#include "ui/territory/TQ_StudyItem.h"
#include "ui/territory/TQ_StudyUI.h"

namespace {

constexpr int kTaskPastTerritory = 60;
constexpr const char* kShortage = "Not enough";
// Research 19 takes 55.5 minutes at its first level and waits on research 15 alone.
constexpr int kLongStudy = 18;
constexpr const char* kLongStudyParent = "15015";
constexpr int kLongStudyCost = 154;
// Research 1 takes a minute.
constexpr int kFirstStudy = 0;
constexpr const char* kFirstStudyId = "15001";

class StudyPageTest : public screen_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Save().TaskIndex = kTaskPastTerritory;
        screen_test::PastTheTutorial(Save());
        Save().OreCount = 200;
        SaveAndRestart();
    }
    void OpenResearch() { OpenFromTab("Territory", "studyBtn"); }
    TQ_StudyUI& Page() { return PageOf<TQ_StudyUI>(); }
    TQ_StudyItem& Node(int index) { return *Page().Items().at(index).Get(); }
    void Start(int index) {
        ASSERT_TRUE(TapNode(Node(index).GetNode()));
        ASSERT_TRUE(game.Tap("IntensifyBtn"));
        game.Run(1);
    }
    std::string TextOf(std::string_view name) {
        engine::Node* node = game.Find(name);
        const engine::Text* label = node ? node->Get<engine::Text>() : nullptr;
        return label ? label->GetText() : std::string();
    }
    int Level(const char* id) { return Save().ResearchInfos[id].Level; }
};

// Two skips by advertisement are left: a skipped one spends a skip and cuts nothing, a watched one
// cuts half an hour, and with none left the button only says so. The gems end the rest at the price
// on the button.
TEST_F(StudyPageTest, AnAdvertisementCutsHalfAnHourAndGemsEndTheRest) {
    Save().ResearchInfos[kLongStudyParent].IsMax = true;
    Save().StudyAdCount = 2;
    Save().Gem = "0";
    SaveAndRestart();
    OpenResearch();
    const int ore = Save().OreCount;
    Start(kLongStudy);
    ASSERT_EQ(Save().StudyIndex, kLongStudy);
    EXPECT_EQ(Save().OreCount, ore - kLongStudyCost);
    EXPECT_TRUE(Shown("Studying"));
    EXPECT_EQ(TextOf("StudyingTime"), "00:55:29");
    EXPECT_EQ(TextOf("StudyCompletionAdCount"), "2/4");

    ASSERT_TRUE(game.Tap("StudyingAdSkipBtn"));
    EXPECT_EQ(TextOf("StudyCompletionAdCount"), "1/4") << "the skip is taken at the tap";
    WatchAd(1, 1.5);
    EXPECT_EQ(TextOf("StudyingTime").substr(0, 5), "00:55") << "a skipped advertisement cuts nothing";

    ASSERT_TRUE(game.Tap("StudyingAdSkipBtn"));
    WatchAd(platform::HouseAdCard::kRewardSeconds + 0.2, 1.5);
    EXPECT_EQ(TextOf("StudyCompletionAdCount"), "0/4");
    EXPECT_EQ(TextOf("StudyingTime").substr(0, 5), "00:25");
    ASSERT_TRUE(game.Tap("StudyingAdSkipBtn"));
    game.Run(screen_test::kAdWaitReady);
    EXPECT_FALSE(Shown("HouseAdCard")) << "no skips are left";
    EXPECT_EQ(CountTexts(kShortage), 1);
    EXPECT_EQ(Save().StudyAdCount, 0);

    // Without gems the skip is refused; with them it costs what the button shows.
    ASSERT_TRUE(game.Tap("StudyingOreSkipBtn"));
    game.Run(0.2);
    EXPECT_EQ(Save().StudyIndex, kLongStudy);
    Save().Gem = "1000";
    const std::string price = TextOf("StudyCompletionGemCount");
    EXPECT_EQ(price, "250");
    ASSERT_TRUE(game.Tap("StudyingOreSkipBtn"));
    game.Run(0.5);
    EXPECT_EQ(std::string(Save().Gem), Lumo::GameTool::AdditionString("1000", price, 0));
    EXPECT_EQ(Save().StudyIndex, -1);
    EXPECT_EQ(Level("15019"), 1);
    EXPECT_TRUE(Shown("StudyCompletion"));
    EXPECT_FALSE(Shown("Studying"));
    EXPECT_EQ(Node(kLongStudy).Count->text, "1/10");
}

// Started, then the game closes: opened before the minute is up the research runs on; opened after,
// it is finished and its bonus counts.
TEST_F(StudyPageTest, AResearchFinishedWhileTheGameWasClosedIsDoneAtTheNextStart) {
    OpenResearch();
    Start(kFirstStudy);
    ASSERT_EQ(Save().StudyIndex, kFirstStudy);
    SaveAndRestart();
    EXPECT_EQ(Save().StudyIndex, kFirstStudy) << "not due yet";
    OpenResearch();
    EXPECT_TRUE(Shown("Studying"));
    EXPECT_EQ(TextOf("StudyingTime").substr(0, 5), "00:00");

    SaveAndRestart();
    game.JumpClock(engine::TimeSpan::FromMinutes(2));
    Restart();
    EXPECT_EQ(Save().StudyIndex, -1);
    EXPECT_EQ(Level(kFirstStudyId), 1);
    EXPECT_EQ(Save().TotalAttack.Study_Value.at(kFirstStudy), "0.04");
    OpenResearch();
    EXPECT_FALSE(Shown("Studying"));
    EXPECT_TRUE(Shown("StudyCompletion")) << "the page tells what came of it";
    EXPECT_EQ(TextOf("StudyCompletionValue"), "Attack bonus+4%");
    ASSERT_TRUE(game.Tap("StudyCompletionOKBtn"));
    EXPECT_EQ(Node(kFirstStudy).Count->text, "1/5");
    EXPECT_TRUE(Shown("IntensifyBtn")) << "the next level can start";
}

}  // namespace
