// The heroes that the returning player's rewards hand over: the sign-in's second day makes its hero
// the player's own, as the hero controller does for every hero given.
#include "engine/core/datetime.h"
#include "ui/daily/TQ_DailyUI.h"
#include "ui/daily/daily_fixture.h"

namespace {

class HeroRewardsTest : public daily_test::DailyTest {
protected:
    bool SignToday() {
        if (!game.Tap("Daily")) return false;
        game.Run(0.6);
        const bool signed_ = game.Tap("TQ_DailyUI/Popup/ClaimBtn");
        game.Run(0.3);
        if (Shown("TQ_DailyUI/Completion")) game.Tap("TQ_DailyUI/Completion");
        game.Tap("TQ_DailyUI/Popup/Close");
        game.Run(0.6);
        return signed_;
    }
    bool Owns(int hero) { return Save().HeroInfos.at(static_cast<std::size_t>(hero)).IsHave; }
};

TEST_F(HeroRewardsTest, TheSecondSignInDayMakesItsHeroThePlayersOwnForGood) {
    ASSERT_FALSE(Owns(TQ_DailyUI::kHeroPrize)) << "a new game owns only the first hero";
    ASSERT_TRUE(SignToday());
    EXPECT_FALSE(Owns(TQ_DailyUI::kHeroPrize)) << "the first day gives a chip, not the hero";
    game.JumpClock(engine::TimeSpan::FromDays(1));
    game.Run(1.2);
    ASSERT_TRUE(SignToday());
    EXPECT_TRUE(Owns(TQ_DailyUI::kHeroPrize));
    game.Run(1.5);
    Restart();
    EXPECT_TRUE(Owns(TQ_DailyUI::kHeroPrize)) << "the autosave keeps the hero";
}

}  // namespace
