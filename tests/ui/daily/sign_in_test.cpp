// The seven-day sign-in by taps across seven midnights: one prize a day, each once, then the
// shortcut goes for good.
#include "engine/ui/button.h"
#include "ui/daily/RewardLinks.h"
#include "ui/daily/TQ_DailyUI.h"
#include "ui/daily/daily_fixture.h"

namespace daily_test {
namespace {

class SignInTest : public DailyTest {
protected:
    void SetUp() override {
        DailyTest::SetUp();
        Listen();
    }
    // The summon and hero features answer through their links; here they are written down.
    void Listen() {
        daily::Links().getHero = [this](int hero) { heroes.push_back(hero); };
    }
    void NextDay() {
        game.JumpClock(engine::TimeSpan::FromDays(1));
        game.Run(1.2);
    }
    bool SignToday() {
        if (!game.Tap("Daily")) return false;
        game.Run(0.6);
        const bool signed_ = game.Tap("TQ_DailyUI/Popup/ClaimBtn");
        game.Run(0.3);
        return signed_;
    }
    void Close() {
        if (Shown("TQ_DailyUI/Completion")) {
            ASSERT_TRUE(game.Tap("TQ_DailyUI/Completion"));
        }
        ASSERT_TRUE(game.Tap("TQ_DailyUI/Popup/Close"));
        game.Run(0.6);
    }

    int Chip() { return Save().EquipmentInfos.at(TQ_DailyUI::kChipItem).Chip; }

    std::vector<int> heroes;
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
    game.Tap("TQ_DailyUI/Popup/ClaimBtn");
    EXPECT_EQ(Chip(), chips + 1) << "nothing more to sign today";
    Close();

    NextDay();
    EXPECT_TRUE(Shown("RedDotDaily"));
    ASSERT_TRUE(SignToday());
    EXPECT_EQ(heroes, std::vector<int>{TQ_DailyUI::kHeroPrize});
    Close();

    for (int day = 2; day < 7; ++day) {
        // A restart on some days: the sign-in is kept under keys of its own.
        if (day == 4) {
            Restart();
            Listen();
        }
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
    EXPECT_EQ(heroes.size(), 1u);
}

TEST_F(SignInTest, AClockSetBackSignsNothing) {
    ASSERT_TRUE(SignToday());
    Close();
    game.JumpClock(engine::TimeSpan::FromDays(-3));
    game.Run(1.2);
    EXPECT_FALSE(Shown("RedDotDaily"));
    ASSERT_TRUE(game.Tap("Daily"));
    game.Run(0.6);
    game.Tap("TQ_DailyUI/Popup/ClaimBtn");
    EXPECT_TRUE(heroes.empty());
}

}  // namespace
}  // namespace daily_test
