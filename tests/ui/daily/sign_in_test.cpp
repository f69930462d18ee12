// The seven-day sign-in by taps across seven midnights: one prize a day, each once, then the
// shortcut goes for good.
#include "engine/ui/button.h"
#include "ui/daily/TQ_DailyUI.h"
#include "ui/daily/daily_fixture.h"

namespace daily_test {
namespace {

class SignInTest : public DailyTest {
protected:
    // A whole day forward keeps the time of day, so each call crosses one midnight; the short run
    // afterwards gives the game time to notice the new date.
    void NextDay() {
        game.JumpClock(engine::TimeSpan::FromDays(1));
        game.Run(1.2);
    }
    // Tells whether both taps landed, not whether a prize was paid. The page is left open, so
    // Close has to follow before the shortcut is tapped again.
    bool SignToday() {
        if (!game.Tap("Daily")) return false;
        game.Run(0.6);
        const bool signed_ = game.Tap("TQ_DailyUI/Popup/ClaimBtn");
        game.Run(0.3);
        return signed_;
    }
    // The prize card is up only after a prize was won, and it is tapped away before the page's own
    // close button is used.
    void Close() {
        if (Shown("TQ_DailyUI/Completion")) {
            ASSERT_TRUE(game.Tap("TQ_DailyUI/Completion"));
        }
        ASSERT_TRUE(game.Tap("TQ_DailyUI/Popup/Close"));
        game.Run(0.6);
    }

    int Chip() { return Save().EquipmentInfos.at(TQ_DailyUI::kChipItem).Chip; }
    bool Owned(int hero) { return Save().HeroInfos.at(static_cast<std::size_t>(hero)).IsHave; }
};

TEST_F(SignInTest, SevenDaysGiveTheirPrizesOnceEachAndTheShortcutGoes) {
    EXPECT_TRUE(Shown("RedDotDaily")) << "the first day can be signed at once";
    const int chips = Chip();
    ASSERT_TRUE(SignToday());
    EXPECT_EQ(Chip(), chips + 1) << "one chip of the first day's equipment";
    EXPECT_TRUE(Shown("TQ_DailyUI/Completion")) << "the prize card shows what was won";
    Close();
    EXPECT_FALSE(Shown("RedDotDaily"));
    ASSERT_TRUE(game.Tap("Daily"));
    game.Run(0.6);
    EXPECT_FALSE(game.Tap("TQ_DailyUI/Popup/ClaimBtn"));
    // With the tap refused, the handlers are called directly, the second day's button too (index
    // 1). That day's prize is the hero, so not owning it shows that day two was not signed early.
    PageOf<TQ_DailyUI>().ClaimBtn->onClick.Invoke();
    PageOf<TQ_DailyUI>().DailyBtns[1]->onClick.Invoke();
    EXPECT_FALSE(Owned(TQ_DailyUI::kHeroPrize))
        << "nothing more to sign today, however its button is reached";
    Close();

    NextDay();
    EXPECT_TRUE(Shown("RedDotDaily"));
    const std::string gems = Gems();
    EXPECT_FALSE(Owned(TQ_DailyUI::kHeroPrize));
    ASSERT_TRUE(game.Tap("Daily"));
    game.Run(0.6);
    QuickTaps(*game.Find("TQ_DailyUI/Popup/ClaimBtn"));
    game.Run(kFlight);
    EXPECT_TRUE(Owned(TQ_DailyUI::kHeroPrize));
    EXPECT_EQ(Gems(), gems) << "quick taps sign one day, not the next one's gems too";
    Close();
    EXPECT_TRUE(UseHero(TQ_DailyUI::kHeroPrize)) << "the second day's hero is owned and can be equipped";

    // Days count from zero: 2 to 6 are the third to the seventh, and the same index picks the gem
    // prize. At day 4 the restart comes with four days signed, and the fifth prize is right only
    // if they were kept.
    for (int day = 2; day < 7; ++day) {
        // A restart on some days: the sign-in is kept under keys of its own.
        if (day == 4) Restart();
        NextDay();
        const std::string before = Gems();
        ASSERT_TRUE(SignToday()) << "day " << day + 1;
        game.Run(kFlight);
        EXPECT_EQ(Gems(), GemsPlus(before, std::to_string(TQ_DailyUI::kGemPrizes[day]))) << "day " << day + 1;
        Close();
    }
    EXPECT_FALSE(Shown("Daily")) << "the seventh day ends the sign-in";
    NextDay();
    EXPECT_FALSE(Shown("Daily"));
}

TEST_F(SignInTest, AClockSetBackSignsNothing) {
    ASSERT_TRUE(SignToday());
    Close();
    // The date now differs from the signed one but lies before it, so a check for a mere change of
    // date would wrongly offer day two.
    game.JumpClock(engine::TimeSpan::FromDays(-3));
    game.Run(1.2);
    EXPECT_FALSE(Shown("RedDotDaily"));
    ASSERT_TRUE(game.Tap("Daily"));
    game.Run(0.6);
    // The tap's result is ignored: whether or not the button can be reached, the second day's hero
    // must not be given.
    game.Tap("TQ_DailyUI/Popup/ClaimBtn");
    EXPECT_FALSE(Owned(TQ_DailyUI::kHeroPrize));
}

}  // namespace
}  // namespace daily_test
