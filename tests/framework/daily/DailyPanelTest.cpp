/*
 * Drives a sign-in page by hand-set clock times and checks what it draws, pays and stores. SetUp
 * writes a small prefab and reads the pool's templates, so the view manager can build the page by
 * type. The page's overrides append what they are told to vectors, which the tests compare
 * together with the preferences. One page object serves a whole test and its vectors are not
 * cleared between shows, so expected lists grow from show to show.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "engine/ui/button.h"
#include "framework/daily/DailyPanel.h"
#include "framework/framework_fixture.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"

namespace frameworktest {

// The game's side of the sign-in page: what it was told to draw and pay.
class DailyPage : public Lumo::DailyPanel {
public:
    std::vector<int> claimedDrawn, signable, rewards;
    // Calls with isDaily false leave no trace here, so claimedDrawn lists just the days drawn as
    // claimed.
    void InitDailyBtns(int i, bool isDaily) override {
        if (isDaily) claimedDrawn.push_back(i);
    }
    void CanSign(int i) override { signable.push_back(i); }
    void ReceiveAward(int i) override { rewards.push_back(i); }
    bool Clickable(int i) const { return DailyBtns[static_cast<std::size_t>(i)]->interactable; }
    int ClickableCount() const {
        int count = 0;
        // The bool adds 0 or 1. The loop runs to kDays, so the prefab must supply at least that
        // many DailyBtns.
        for (int i = 0; i < Lumo::Lumo_DailyInfo::kDays; ++i) count += Clickable(i);
        return count;
    }
    BOOST_DESCRIBE_CLASS(DailyPage, (Lumo::DailyPanel), (), (), ())
};

}  // namespace frameworktest

ENGINE_COMPONENT(frameworktest::DailyPage);

namespace frameworktest {
namespace {

using Lumo::ViewMgr;

class DailyPanelTest : public FrameworkTest {
protected:
    void SetUp() override {
        Write("Prefabs/DailyPage.xml", R"(
<frameworktest::DailyPage name="DailyPage" stretch="" Layout="Layout4">
  <Button name="DailyBtns" repeat="7" add="Image" size="120 120"/>
  <Button name="ClaimBtn" add="Image" size="300 120"/>
</frameworktest::DailyPage>)");
        world();
        // Comes after Write, so the prefab file is in place when the templates are read.
        ASSERT_TRUE(Lumo::PoolMgr::ReadPoolPre());
        PageManager();
    }
    DailyPage& Show() { return *ViewMgr::ShowViewPage<DailyPage>(); }
    void At(int day, int hour, int minute) {
        clock_.Set(engine::DateTime::FromParts(2024, 5, day, hour, minute));
    }
    // Claims by the day's button and closes the page, as the game's page does.
    void Claim(DailyPage& page, int i) {
        page.DailyBtns[static_cast<std::size_t>(i)]->Click();
        page.Hide();
        // Lets the closing run its course before the next Show.
        Run(0.6);
    }
};

TEST_F(DailyPanelTest, TheFirstDayIsClaimableAtOnceAndTheNextAfterMidnight) {
    DailyPage& page = Show();
    EXPECT_TRUE(page.IsDaily());
    EXPECT_EQ(page.signable, std::vector<int>{0});
    EXPECT_TRUE(page.Clickable(0));
    EXPECT_EQ(page.ClickableCount(), 1);
    EXPECT_TRUE(page.ClaimBtn->interactable);

    // 23:59 on the 1st and 00:01 on the 2nd are two minutes apart: the next claim opens with the
    // calendar date, not after 24 hours.
    At(1, 23, 59);
    Claim(page, 0);
    EXPECT_EQ(page.rewards, std::vector<int>{0});
    EXPECT_FALSE(page.IsDaily());
    // Day holds the number of claims made, and Now the moment of the last one.
    EXPECT_EQ(world().GetPrefs().GetInt("Lumo_DailyInfoDateTime_Day"), 1);
    EXPECT_EQ(world().GetPrefs().GetString("Lumo_DailyInfoDateTime_Now"), "2024-05-01 23:59:00");

    At(2, 0, 1);
    Show();
    // The 0 is left from the first show; the second show added just the 1.
    EXPECT_EQ(page.signable, (std::vector<int>{0, 1}));
    EXPECT_EQ(page.claimedDrawn, std::vector<int>{0});
    EXPECT_TRUE(page.Clickable(1));
    EXPECT_EQ(page.ClickableCount(), 1);
}

TEST_F(DailyPanelTest, WithNothingToClaimThePlainShowClosesAndTheOtherStays) {
    DailyPage& page = Show();
    Claim(page, 0);
    Show();
    // No frame has run since Show, so the hiding happened inside that call.
    EXPECT_TRUE(page.IsHidden()) << "the page hides itself at once";
    Run(0.6);
    // The string argument selects the other way of showing, which leaves the page open with every
    // button dead.
    ViewMgr::ShowViewPage<DailyPage>(std::string("from the shortcut"));
    EXPECT_TRUE(page.IsShown());
    EXPECT_EQ(page.ClickableCount(), 0);
    EXPECT_FALSE(page.ClaimBtn->interactable);
    EXPECT_EQ(page.signable, std::vector<int>{0});
}

TEST_F(DailyPanelTest, SevenClaimsEndTheSignInAndTheClaimButtonTakesTheNextDay) {
    DailyPage& page = Show();
    for (int day = 0; day < 7; ++day) {
        At(1 + day, 9, 0);
        Show();
        // Days 0, 2, 4 and 6 go through the claim button, which is given no index, and the odd
        // days through their own buttons. Both must pay the same running order.
        if (day % 2 == 0) {
            page.ClaimBtn->Click();
        } else {
            page.DailyBtns[static_cast<std::size_t>(day)]->Click();
        }
        page.Hide();
        Run(0.6);
    }
    EXPECT_EQ(page.rewards, (std::vector<int>{0, 1, 2, 3, 4, 5, 6}));
    At(20, 9, 0);
    EXPECT_FALSE(page.IsShow());
    EXPECT_FALSE(page.IsDaily());
    page.OnClickDaily(7);  // what the claim button would ask for now
    EXPECT_EQ(page.rewards.size(), 7u);
}

TEST_F(DailyPanelTest, ATestHourOfADayMakesTheSameDaySignableAgain) {
    DailyPage& page = Show();
    Claim(page, 0);
    page.TestHour = 24;
    // The clock is not set forward after the claim; TestHour alone makes day 1 signable.
    Show();
    EXPECT_EQ(page.signable, (std::vector<int>{0, 1}));
}

TEST_F(DailyPanelTest, StoredValuesThatCannotBeRightAreReadSafely) {
    world().GetPrefs().SetString("Lumo_DailyInfoDateTime_Now", "yesterday-ish");
    world().GetPrefs().SetInt("Lumo_DailyInfoDateTime_Day", 12);
    DailyPage& page = Show();
    // The unreadable time has been replaced by the current clock time.
    EXPECT_EQ(world().GetPrefs().GetString("Lumo_DailyInfoDateTime_Now"), "2024-05-01 12:00:00");
    EXPECT_FALSE(page.IsShow()) << "a count past seven reads as seven";
    EXPECT_EQ(page.ClickableCount(), 0);
}

}  // namespace
}  // namespace frameworktest
