// The idle reward, its extra offer and the bonus box by taps: the reward comes every five minutes and
// pays once, its offer is drawn once and kept until claimed, the extra offer can be declined and comes
// back the same, and the bonus box drifts after its wait and pays for a watched advertisement.
#include "engine/core/rect_transform.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "ui/daily/daily_fixture.h"
#include "ui/idle/TQ_ExtraAwardUI.h"
#include "ui/idle/TQ_Fly.h"
#include "ui/idle/TQ_FlyBoxUI.h"
#include "ui/idle/TQ_PlacementUI.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace daily_test {
namespace {

// Plays the idle reward, its extra offer and the drifting box by taps, then compares balances and
// task counters with values read just before the claim. Expected amounts come from GetHighestGost:
// twice it for the idle reward, ten times it for the extra offer and for a box without the gem
// look. The fight keeps earning meanwhile, so gold is checked as a range through PaidOnce, while
// chips and gems are checked exactly. Payment is looked at only after kFlight has passed.
constexpr double kIdleSeconds = TQ_UpgradeUI::kIdleRewardSeconds;

class IdleRewardTest : public DailyTest {
protected:
    // Goes in quarter-second steps, so a length between two steps is rounded up: 1 second makes
    // four steps, 1.1 seconds makes five.
    void Play(double seconds) {
        for (double t = 0; t < seconds; t += 0.25) game.Step(0.25);
    }
    std::string Gold() { return Save().Gold; }
    // The gold went up by `amount` once, give or take what the fight earned meanwhile (far less).
    bool PaidOnce(const std::string& before, const std::string& amount) {
        // Passes from one payment up to, but not including, two. With 100 before and an amount of
        // 20, balances of 120 and 139 pass, while 119 (not paid) and 140 (paid twice) fail. The
        // amount must be above zero, or both bounds are the same and nothing can pass.
        const std::string once = Lumo::GameTool::AdditionString(before, amount, 1);
        const std::string twice = Lumo::GameTool::AdditionString(once, amount, 1);
        return Lumo::GameTool::IsOrReduceStrings(Gold(), once) &&
               !Lumo::GameTool::IsOrReduceStrings(Gold(), twice);
    }
    std::string Times(const std::string& cost, const char* multiple) {
        return Lumo::GameTool::ProductString(cost, multiple);
    }
};

TEST_F(IdleRewardTest, TheIdleRewardComesEveryFiveMinutesAndPaysOnce) {
    // The button takes the tap before the reward is due, but no popup may open.
    ASSERT_TRUE(game.Tap("PlacementBtn"));
    EXPECT_FALSE(PageOf<TQ_PlacementUI>().IsShown()) << "not due yet";
    Play(kIdleSeconds);
    EXPECT_TRUE(Shown("RedPlacement"));
    // Kept from before the popup opens, so that the amount shown and the amount paid are held
    // against the same figure.
    const std::string highest = PageOf<TQ_UpgradeUI>().GetHighestGost();
    ASSERT_TRUE(game.Tap("PlacementBtn"));
    game.Run(0.6);
    TQ_PlacementUI& popup = PageOf<TQ_PlacementUI>();
    ASSERT_TRUE(popup.IsShown());
    EXPECT_EQ(popup.Gold(), Times(highest, "2"));
    EXPECT_EQ(popup.PrizeIndexes().size(), 3u) << "three chip prizes";
    const int chips = Chips();
    EXPECT_EQ(game.Find("TQ_PlacementUI/Popup/CloseBtn"), nullptr) << "it closes only by claiming";

    const std::string before = Gold();
    // The button's position is taken once and pressed through raw input, with no step between the
    // three presses, so they are sent before a frame can close the popup. This is what puts paying
    // once to the test.
    const engine::Vec2 at = ScreenCentre(popup.YesBtn->GetNode());
    for (int tap = 0; tap < 3; ++tap) {
        game.World().GetInput().Down(0, at);
        game.World().GetInput().Up(0, at);
    }
    game.Step(1.0 / 30);
    game.Run(kFlight);
    EXPECT_TRUE(PaidOnce(before, Times(highest, "2"))) << Gold();
    EXPECT_EQ(Chips(), chips + 3) << "the chips are granted once";
    EXPECT_EQ(Save().DailyTask_7["earn_placement_rewards0"], 1);
    // The time left is back near the full wait; the 5 seconds of slack cover what has run since
    // the claim.
    EXPECT_GT(Save().PlacementTime.TotalSeconds(), kIdleSeconds - 5) << "a new countdown";
    EXPECT_FALSE(Shown("RedPlacement"));
}

TEST_F(IdleRewardTest, TheExtraOfferCanBeDeclinedComesBackTheSameAndIsTakenOnce) {
    // With no time left the reward is due at once, which spares playing through the five minutes.
    Save().PlacementTime = {};
    ASSERT_TRUE(game.Tap("PlacementBtn"));
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("TQ_PlacementUI/Popup/AdBtn"));
    game.Run(0.6);
    TQ_ExtraAwardUI& extra = PageOf<TQ_ExtraAwardUI>();
    // The amount and the prizes are copied, so they still hold the first draw when the popup is
    // opened a second time.
    const std::string offer = extra.Gold();
    const std::vector<int> prizes = extra.PrizeIndexes();
    EXPECT_EQ(offer, Times(PageOf<TQ_UpgradeUI>().GetHighestGost(), "10"));
    EXPECT_EQ(prizes.size(), 10u);
    ASSERT_TRUE(game.Tap("TQ_ExtraAwardUI/Popup/CloseBtn")) << "the extra offer can be declined";
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("TQ_PlacementUI/Popup/AdBtn"));
    game.Run(0.6);
    EXPECT_EQ(extra.Gold(), offer);
    EXPECT_EQ(extra.PrizeIndexes(), prizes) << "the same offer, not a new draw";

    const std::string before = Gold();
    const int chips = Chips();
    // The order matters: the tap asks for the advertisement, WatchAd plays it through, and only
    // then is there a payment to wait for.
    ASSERT_TRUE(game.Tap("TQ_ExtraAwardUI/Popup/AdBtn"));
    ASSERT_TRUE(WatchAd());
    game.Run(kFlight);
    EXPECT_TRUE(PaidOnce(before, offer)) << Gold();
    EXPECT_EQ(Chips(), chips + 10);
    EXPECT_FALSE(PageOf<TQ_PlacementUI>().AdBtn->IsInteractable()) << "one extra offer for each idle offer";
    ASSERT_TRUE(game.Tap("TQ_PlacementUI/Popup/YesBtn"));
    game.Run(kFlight);
    // The idle offer stays claimable after the extra one: 10 chips from the extra and 3 from the
    // idle offer make 13 over the count taken before both.
    EXPECT_EQ(Chips(), chips + 13);
}

TEST_F(IdleRewardTest, TheBonusBoxDriftsAfterItsWaitAndPaysForAWatchedAdvertisement) {
    TQ_Fly& box = *game.Find("Fly")->Get<TQ_Fly>();
    EXPECT_FALSE(box.IsMoving());
    // Half a second more than the wait, so that the check doesn't fall on the very moment the box
    // sets off.
    Play(TQ_Fly::kWaitSeconds + 0.5);
    ASSERT_TRUE(box.IsMoving());
    const engine::Vec2 start = box.GetNode().Rect()->AnchoredPosition();
    game.Run(1);
    // The anchored y grows upwards, so a box on its way down has a smaller y than at the start.
    EXPECT_LT(box.GetNode().Rect()->AnchoredPosition().y, start.y) << "it drifts down";

    // The look is read while the box is still drifting and decides what is offered: the fixed
    // kGems for the gem look, otherwise ten times the highest cost, so a highest cost of 50 gives
    // 500.
    const int look = box.Type();
    ASSERT_TRUE(TapNode(box.GetNode()));
    game.Run(0.6);
    EXPECT_FALSE(box.IsMoving()) << "a caught box waits again";
    TQ_FlyBoxUI& offer = PageOf<TQ_FlyBoxUI>();
    ASSERT_TRUE(offer.IsShown());
    EXPECT_EQ(offer.Value(), look == TQ_FlyBoxUI::kGemLook
                                 ? std::string(TQ_FlyBoxUI::kGems)
                                 : Times(PageOf<TQ_UpgradeUI>().GetHighestGost(), "10"));
    ASSERT_TRUE(game.Tap("TQ_FlyBoxUI/Popup/NoBtn")) << "the offer can be declined";
    game.Run(0.6);
    EXPECT_FALSE(offer.IsShown());

    // Declining doesn't end the round: after the same wait another box comes, and this one is paid
    // for.
    Play(TQ_Fly::kWaitSeconds + 0.5);
    ASSERT_TRUE(box.IsMoving());
    ASSERT_TRUE(TapNode(box.GetNode()));
    game.Run(0.6);
    const std::string gems = Gems(), gold = Gold(), value = offer.Value();
    ASSERT_TRUE(game.Tap("TQ_FlyBoxUI/Popup/AdBtn"));
    ASSERT_TRUE(WatchAd());
    game.Run(kFlight);
    // The second box may look different from the first, so the look is asked again and the check
    // follows the currency it stands for.
    if (box.Type() == TQ_FlyBoxUI::kGemLook) {
        EXPECT_EQ(Gems(), GemsPlus(gems, value));
    } else {
        EXPECT_TRUE(PaidOnce(gold, value)) << Gold();
    }
    // Two boxes were caught but the counter stands at 1, so the declined offer must not count.
    EXPECT_EQ(Save().DailyTask_7["open_fly_box0"], 1);
}

TEST_F(IdleRewardTest, AnUncaughtBoxFallsOutOfSightAndWaitsAgain) {
    TQ_Fly& box = *game.Find("Fly")->Get<TQ_Fly>();
    Play(TQ_Fly::kWaitSeconds + 0.5);
    ASSERT_TRUE(box.IsMoving());
    // The limit makes a box that never leaves the screen fail the test, where an open loop would
    // hang.
    ASSERT_TRUE(game.RunUntil([&] { return !box.IsMoving(); }, 60)) << "it resets once below the screen";
    EXPECT_FALSE(PageOf<TQ_FlyBoxUI>().IsShown());
}

}  // namespace
}  // namespace daily_test
