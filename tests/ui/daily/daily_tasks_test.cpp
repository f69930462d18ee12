// The daily task page by taps: a full task pays its gems once however its buttons are reached, an
// advertisement task pays only for a watched advertisement, and midnight empties the day.
#include "engine/core/world.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/daily/TQ_DailyTaskItem.h"
#include "ui/daily/TQ_DailyTaskUI.h"
#include "ui/daily/daily_fixture.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace daily_test {
namespace {

constexpr int kKillTask = 51001001;   // 100 kills, by its claim button
constexpr int kAdTask = 51001012;     // 1000 kills, paid for an advertisement
constexpr int kWatchTask = 51001009;  // one advertisement

class DailyTasksTest : public DailyTest {
protected:
    // The 1500 kills fill both the 100-kill and the 1000-kill task, and three advertisements
    // overfill the task of one, so these rows can be claimed without a battle being fought.
    void Prepare(TQ_SaveInfo& info) override {
        info.DailyTask["kill_enemy_count"] = 1500;
        info.DailyTask["ad_count"] = 3;
    }
    // Returns a reference so that tests can use the row directly. An unknown id records a failure
    // and falls back to the first row, so the test runs on with the wrong row, and the fallback
    // needs a list that is not empty.
    TQ_DailyTaskItem& Row(int id) {
        for (const auto& row : PageOf<TQ_DailyTaskUI>().Rows()) {
            if (row && row->Index == id) return *row;
        }
        ADD_FAILURE() << "no row " << id;
        return *PageOf<TQ_DailyTaskUI>().Rows().front();
    }
    // The expected amount is read from the task table, second entry of the rewards, so the tests
    // follow the data when a prize is changed. An id missing from the table throws.
    std::string RowGems(int id) {
        return std::to_string(engine::Single<TQ_ReadJsonMgr>().taskConfigDatas.at(id).rewards.at(1));
    }
    void Open() {
        ASSERT_TRUE(game.Tap("DailyTask")) << "the shortcut opens the page";
        game.Run(0.6);
    }
};

TEST_F(DailyTasksTest, AFullTaskPaysOnceHoweverFastItsButtonIsTappedAndSinksToTheEnd) {
    EXPECT_TRUE(Shown("RedDotDailyTask")) << "full tasks wait";
    Open();
    TQ_DailyTaskItem& row = Row(kKillTask);
    EXPECT_EQ(row.ProgressText->text, "1500/100") << "a counter past its target shows as it is";
    EXPECT_EQ(Row(kWatchTask).ProgressText->text, "3/1");
    // Other full rows rise as well, so the check asks for one of the first six places and not for
    // an exact one.
    EXPECT_EQ(row.GetNode().SiblingIndex() < 6, true) << "full rows rise";
    const std::string before = Gems();
    // The point is taken once, before the first tap: a claimed row sinks to the end, and the later
    // taps must still land on the same place on the screen.
    const engine::Vec2 at = ScreenCentre(row.ClaimBtn->GetNode());
    // No frame runs between these three taps, so the game gets no chance to update the row after
    // the first.
    for (int tap = 0; tap < 3; ++tap) {
        game.World().GetInput().Down(0, at);
        game.World().GetInput().Up(0, at);
    }
    // One frame passes before the fourth tap, which therefore comes after the first three could be
    // handled but before the wait of kFlight.
    game.Step(1.0 / 30);
    game.TapScreen(at);
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, RowGems(kKillTask)));
    EXPECT_TRUE(row.End->ActiveInHierarchy()) << "the claimed stamp covers the buttons";
    EXPECT_EQ(row.GetNode().SiblingIndex(), static_cast<int>(row.GetNode().Parent()->ChildCount()) - 1);
    EXPECT_EQ(Save().DailyTask["task_count"], 1) << "a claim counts toward the task of five claims";

    // The stamp now covers the button, so these two calls go past the screen: the refusal has to
    // come from the claim itself and not from what a finger can reach.
    row.ClaimBtn->Click();
    PageOf<TQ_DailyTaskUI>().ClaimRow(row);
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, RowGems(kKillTask))) << "a claimed task pays nothing more";
    // Saved by hand, so that the check after the restart does not depend on when the game would
    // next save.
    TQ_Mgr::Instance().Save();
    Restart();
    EXPECT_TRUE(Save().FinishDailyTask[kKillTask]) << "the claim is kept across a restart";
}

TEST_F(DailyTasksTest, AnAdvertisementTaskPaysOnlyForAWatchedAdvertisement) {
    Open();
    TQ_DailyTaskItem& row = Row(kAdTask);
    EXPECT_FALSE(row.ClaimBtn->GetNode().ActiveSelf());
    ASSERT_TRUE(row.AdBtn->GetNode().ActiveInHierarchy());
    const std::string before = Gems();
    ASSERT_TRUE(TapNode(row.AdBtn->GetNode()));
    ASSERT_TRUE(SkipAd());
    game.Run(kFlight);
    EXPECT_EQ(Gems(), before) << "a skipped advertisement pays nothing";
    EXPECT_TRUE(row.AdBtn->IsInteractable()) << "and the task stays claimable";

    ASSERT_TRUE(TapNode(row.AdBtn->GetNode()));
    ASSERT_TRUE(WatchAd());
    game.Run(kFlight);
    EXPECT_EQ(Gems(), GemsPlus(before, RowGems(kAdTask)));
    EXPECT_TRUE(row.IsEnd());
    // Three from Prepare and one watched make 4; counting the skipped one as well would give 5.
    EXPECT_EQ(Save().DailyTask["ad_count"], 4) << "only the watched advertisement counts";
}

// Every full task claimed by taps, by its claim button or a watched advertisement; the fifth claim
// fills the task of five claims, which is claimed last, and then nothing is left to claim.
TEST_F(DailyTasksTest, ClaimingTheFullTasksFillsTheTaskOfFiveClaims) {
    constexpr int kFiveClaims = 51001011;
    Open();
    // The expected balance grows by the table's reward at each claim and is compared once, after
    // the last one.
    std::string due = Gems();
    // The loop normally ends at the break, when no row can be claimed; the limit of 12 stops it if
    // a claimed row never ends.
    for (int claims = 0; claims < 12; ++claims) {
        TQ_DailyTaskItem* next = nullptr;
        for (const auto& row : PageOf<TQ_DailyTaskUI>().Rows()) {
            // The task of five claims is left out here, so that it can be seen to stay closed
            // until the others are done.
            if (row->IsEnd() || row->Index == kFiveClaims) continue;
            if (row->ClaimBtn->IsInteractable() || row->AdBtn->IsInteractable()) next = row.Get();
        }
        if (!next) break;
        // Checked before each claim, so with four claims made the button must still be closed, and
        // only the fifth may open it.
        EXPECT_FALSE(Row(kFiveClaims).ClaimBtn->IsInteractable()) << "after " << claims << " claims";
        due = GemsPlus(due, RowGems(next->Index));
        if (next->ClaimBtn->GetNode().ActiveSelf()) {
            ASSERT_TRUE(TapNode(next->ClaimBtn->GetNode())) << next->Index;
        } else {
            ASSERT_TRUE(TapNode(next->AdBtn->GetNode())) << next->Index;
            ASSERT_TRUE(WatchAd());
        }
        game.Run(kFlight);
        EXPECT_TRUE(next->IsEnd()) << next->Index;
    }
    EXPECT_EQ(Save().DailyTask["task_count"], 5);
    ASSERT_TRUE(TapNode(Row(kFiveClaims).ClaimBtn->GetNode()));
    game.Run(kFlight);
    due = GemsPlus(due, RowGems(kFiveClaims));
    EXPECT_EQ(Gems(), due);
    ASSERT_TRUE(game.Tap("TQ_DailyTaskUI/Popup/CloseBtn"));
    game.Run(0.6);
    EXPECT_FALSE(Shown("RedDotDailyTask")) << "nothing left to claim today";
}

TEST_F(DailyTasksTest, MidnightEmptiesTheCountersAndTheClaims) {
    Open();
    // A claim is made first, so that midnight has an entry in FinishDailyTask to remove as well as
    // the counters.
    ASSERT_TRUE(TapNode(Row(kKillTask).ClaimBtn->GetNode()));
    // Fifteen hours reach midnight only from a start at nine in the morning or later. The page
    // stays open meanwhile, so its rows have to show the new day without being opened again.
    game.JumpClock(engine::TimeSpan::FromHours(15));
    game.Run(1.5);
    EXPECT_TRUE(Save().DailyTask.empty());
    EXPECT_TRUE(Save().FinishDailyTask.empty());
    TQ_DailyTaskItem& row = Row(kKillTask);
    EXPECT_EQ(row.ProgressText->text, "0/100");
    EXPECT_FALSE(row.End->ActiveSelf());
    EXPECT_FALSE(row.ClaimBtn->IsInteractable());
    EXPECT_FALSE(Shown("RedDotDailyTask"));
}

}  // namespace
}  // namespace daily_test
