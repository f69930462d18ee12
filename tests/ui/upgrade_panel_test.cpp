// The upgrade panel by taps: holding Enhance buys levels, the rows redraw, the locks and shortcuts
// follow the feature keys.
#include <vector>

#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "game/upgrade/TQ_UpgradeCtr.h"
#include "ui/screen_fixture.h"
#include "ui/upgrade/TQ_UpgradeItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace screen_test {
namespace {

// The same number picks both the row in the panel and the entry in the save's UpgradeInfos.
constexpr int kAttack = 0, kCrit = 3, kAttackSpeed = 5, kDoubleShot = 6;
// The step for timed holds; the tolerances on the gaps between purchases are counted in these
// frames.
constexpr double kFrame = 1.0 / 30;
constexpr const char* kShortage = "Not enough";

class UpgradePanelTest : public ScreenTest {
protected:
    TQ_UpgradeItem& Row(int index) { return *PageOf<TQ_UpgradeUI>().GetUpgradeItem(index); }
    int AttackLevel() { return Save().UpgradeInfos[kAttack].Level; }
    // Drags the list of rows up by `pixels` and lets it settle.
    void ScrollRows(double pixels) {
        // A failed drag ends only this helper; the caller goes on to its own check of the tap.
        ASSERT_TRUE(game.Drag("Rows", {0, pixels}, 0.4));
        game.Run(1.5);
    }
    bool TapEnhance(int row) { return TapNode(Row(row).UpgradeBtn->GetNode()); }
    // The moments, in seconds from the press, at which holding the attack button bought a level.
    std::vector<double> HoldAttack(double seconds) {
        std::vector<double> bought;
        // Read before the press, so a level bought by the press itself shows up as a change after
        // the first step and is recorded at 0.
        int level = AttackLevel();
        const engine::Vec2 finger = Press("UpgradeBtn");
        // One frame at a time, so each purchase is dated by the start of the frame that showed it.
        // Several levels bought in one frame would count as one moment.
        for (double held = 0; held < seconds; held += kFrame) {
            game.Step(kFrame);
            if (AttackLevel() != level) bought.push_back(held);
            level = AttackLevel();
        }
        Release(finger);
        // Gives the panel a frame to see the release before the caller reads the level again.
        game.Step(kFrame);
        return bought;
    }
};

TEST_F(UpgradePanelTest, HoldingEnhanceBuysOnPressThenAfterASecondThenEveryTwentiethOfOne) {
    // Far more than the hold can spend, so only the timing decides when a level is bought.
    Save().Gold = "1000000000";
    const std::vector<double> bought = HoldAttack(1.5);
    // One at the press, one at about 1.0 s, then four more even at the widest gap allowed: 1.0 + 4
    // × 0.117 is about 1.47 s.
    ASSERT_GE(bought.size(), 6u);
    EXPECT_LT(bought[0], 0.05) << "the press itself buys";
    EXPECT_NEAR(bought[1], 1.0, 0.07) << "the first repeat waits a second";
    for (std::size_t i = 2; i < bought.size(); ++i) {
        const double gap = bought[i] - bought[i - 1];
        EXPECT_GE(gap, 0.05 - 1e-6);
        // Moments fall on whole frames of 0.033 s, so a gap of two frames (0.067) or three (0.1)
        // passes, while one frame is too short and four (0.133) too long. The 1e-6 absorbs
        // rounding from adding up the frames.
        EXPECT_LE(gap, 0.05 + 2 * kFrame + 1e-6) << "a firing frame does not count down";
    }
    const int level = AttackLevel();
    game.Run(1);
    EXPECT_EQ(AttackLevel(), level) << "letting go stops the repeats";
}

TEST_F(UpgradePanelTest, AHoldStopsAtTheFirstShortageWithOneTipAndStaysStopped) {
    // Exactly the first three prices. The cost index is the level minus one: leaving level 1 costs
    // entry 0, so this gold ends at level 4 with nothing for a fourth purchase.
    Save().Gold =
        Lumo::GameTool::AdditionString(Lumo::GameTool::AdditionString(TQ_UpgradeCtr::GetCost(kAttack, 0),
                                                                      TQ_UpgradeCtr::GetCost(kAttack, 1), 1),
                                       TQ_UpgradeCtr::GetCost(kAttack, 2), 1);
    const engine::Vec2 finger = Press("UpgradeBtn");
    game.Run(1.5);
    EXPECT_EQ(AttackLevel(), 4) << "three levels bought from level 1";
    // A single tip shows that the hold ended at the shortage; repeats that went on failing would
    // each raise another.
    EXPECT_EQ(CountTexts(kShortage), 1);
    // Gold is no longer the obstacle, so a hold that was still alive would buy again within the
    // next second.
    Save().Gold = "1000000000";
    game.Run(1);
    EXPECT_EQ(AttackLevel(), 4) << "the hold does not come back while the finger stays down";
    Release(finger);
    game.Step(kFrame);
}

TEST_F(UpgradePanelTest, ABoughtLevelRedrawsTheRowAndTheCombatPower) {
    TQ_UpgradeItem& row = Row(kAttack);
    // Copies taken before the tap, because the purchase rewrites these labels in place.
    const std::string value = row.Num->text;
    const std::string power = PageOf<TQ_UpgradeUI>().CombatText->text;
    Save().Gold = "1000";
    ASSERT_TRUE(game.Tap("UpgradeBtn"));
    EXPECT_EQ(row.Level->text, "Lv.2");
    EXPECT_NE(row.Num->text, value);
    // At level 2 the row offers the next purchase, which is cost entry 1.
    EXPECT_EQ(row.CostText->text, Lumo::GameTool::NumFormat(TQ_UpgradeCtr::GetCost(kAttack, 1)));
    EXPECT_NE(PageOf<TQ_UpgradeUI>().CombatText->text, power);
}

TEST_F(UpgradePanelTest, RaisingAttackSpeedPastItsConditionOpensDoubleShotsAtOnce) {
    // One level short of the condition, so the single purchase below crosses it.
    Save().UpgradeInfos[kAttackSpeed].Level = 15;
    // The save was changed directly, not through a purchase, so the row has to be told to redraw
    // its lock.
    Row(kDoubleShot).SetLock();
    ASSERT_TRUE(Row(kDoubleShot).Lock->ActiveSelf());
    EXPECT_EQ(Row(kDoubleShot).LockText->text, "Unlocks at attack speed Lv.16");
    Save().Gold = "1000000";
    ScrollRows(480);
    ASSERT_TRUE(TapEnhance(kAttackSpeed)) << "row 5 is in view once the list is scrolled";
    EXPECT_EQ(Save().UpgradeInfos[kAttackSpeed].Level, 16);
    // SetLock is not called again here: the purchase in the other row must have opened this one.
    EXPECT_FALSE(Row(kDoubleShot).Lock->ActiveSelf());
}

TEST_F(UpgradePanelTest, TheLevelThatReachesTheMaximumShowsItAndFurtherPressesBuyNothing) {
    // A cost of "0" marks the end of the price list. If entry 3 is the first such one, the row
    // starts at level 3, the tap buys level 4, and no price is left after that.
    int last = 1;
    while (TQ_UpgradeCtr::GetCost(kCrit, last) != "0") ++last;
    Save().UpgradeInfos[kCrit].Level = last;
    Row(kCrit).SetChangeUI();
    Save().Gold = "1000000";
    ScrollRows(160);
    ASSERT_TRUE(TapEnhance(kCrit));
    TQ_UpgradeItem& row = Row(kCrit);
    EXPECT_TRUE(row.MaxText->GetNode().Parent()->ActiveSelf());
    EXPECT_FALSE(row.UpgradeText->GetNode().ActiveSelf());
    EXPECT_FALSE(row.CostText->GetNode().Parent()->ActiveSelf());
    const std::string gold = Save().Gold;
    // The button still takes the tap at the maximum; what must not change is the level and the
    // gold.
    ASSERT_TRUE(TapEnhance(kCrit));
    EXPECT_EQ(Save().UpgradeInfos[kCrit].Level, last + 1);
    EXPECT_EQ(std::string(Save().Gold), gold);
}

TEST_F(UpgradePanelTest, ShortcutsFollowTheirKeysAndAFinishedEventStaysAway) {
    TQ_UpgradeUI& panel = PageOf<TQ_UpgradeUI>();
    for (const char* name : {"ShopBtn", "DailyTask", "DailyTask_7", "PlacementBtn", "Fly"})
        EXPECT_FALSE(Shown(name));
    Save().Level = TQ_UpgradeUI::kShopFromLevel;
    // The bosses whose first defeat opens the idle reward, the daily tasks and the seven-day event.
    for (const char* boss : {"1000085", "1000155", "1000255"}) Save().BossFinish.emplace_back(boss);
    // The event's boss is among the defeated ones, so only the time used up can keep its shortcut
    // hidden.
    Save().TimeRemaining = 0;
    panel.SetLock();
    for (const char* name : {"ShopBtn", "DailyTask", "PlacementBtn", "Fly"}) EXPECT_TRUE(Shown(name)) << name;
    EXPECT_FALSE(Shown("DailyTask_7")) << "the event's days are used up";

    EXPECT_EQ(panel.PlacementTime->text, "05:00");
    // Just over a second, so the countdown passes one tick and not two.
    game.Run(1.02);
    EXPECT_EQ(panel.PlacementTime->text, "04:59");
    ASSERT_TRUE(game.Tap("PlacementBtn"));
    EXPECT_EQ(CountTexts(kShortage), 1) << "the idle reward is not due yet";

    // Going back below the level hides the button again, so SetLock has to work in both directions
    // and not only open things.
    Save().Level = TQ_UpgradeUI::kShopFromLevel - 1;
    panel.SetLock();
    EXPECT_FALSE(Shown("ShopBtn"));
}

}  // namespace
}  // namespace screen_test
