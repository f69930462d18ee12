// The talent page by taps: buying levels (once, and held), the locks of talents whose parents are
// not complete, the value texts, and the reset with its price.
#include "framework/view/ViewMgr.h"
#include "ui/hero/PagesFixture.h"
#include "ui/talent/TQ_TalentUI.h"

namespace pages_testing {
namespace {

class TalentPage : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        scopes = {"TQ_TalentUI"};
    }
    TQ_TalentUI& Page() {
        TQ_TalentUI* page = Lumo::ViewMgr::ShowViewPage<TQ_TalentUI>();
        game_.Run(0.6);
        return *page;
    }
    TQ_TalentInfo& talent(int index) { return save().TalentInfos.at(index); }
    // Talent i sits on anchor "Talent" + (i + 1).
    bool TapTalent(int index) { return Tap("Talent" + std::to_string(index + 1) + "/TQ_TalentItem/Btn"); }
    bool CellShows(int index, std::string_view part) {
        return Shown("Talent" + std::to_string(index + 1) + "/TQ_TalentItem/Btn/" + std::string(part));
    }
};

TEST_F(TalentPage, EnhanceBuysALevelAndOpensTheChildren) {
    save().HeroSp = 6;
    Page();
    ASSERT_TRUE(TapTalent(0));
    EXPECT_EQ(TextOf("OldValue"), "Attack bonus 5%");
    EXPECT_FALSE(Shown("NewValue"));    // at level 0 only the first level's value
    EXPECT_TRUE(CellShows(2, "Lock"));  // its parent has stages left

    ASSERT_TRUE(Tap("IntensifyBtn"));
    EXPECT_EQ(talent(0).Level, 1);
    EXPECT_EQ(save().HeroSp, 5);
    EXPECT_EQ(TextOf("Level"), "1/5");
    EXPECT_EQ(TextOf("SpCount"), "5");
    EXPECT_EQ(TextOf("NewValue"), "Attack bonus 7%");

    // Its child opens only once all five stages are bought.
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("IntensifyBtn"));
    EXPECT_TRUE(CellShows(2, "Lock"));
    ASSERT_TRUE(Tap("IntensifyBtn"));
    EXPECT_EQ(talent(0).Level, 5);
    EXPECT_FALSE(Shown("IntensifyBtn"));
    EXPECT_TRUE(CellShows(0, "Max"));
    EXPECT_FALSE(CellShows(2, "Lock"));

    // A locked talent's card has no enhance button, only its lock.
    ASSERT_TRUE(TapTalent(4));  // waits on the first two
    EXPECT_FALSE(Shown("IntensifyBtn"));
    EXPECT_TRUE(Shown("Card/Lock"));
}

TEST_F(TalentPage, HoldingBuysUpToTheLastStageAndStops) {
    save().HeroSp = 40;
    talent(1).Level = 3;
    Page();
    ASSERT_TRUE(TapTalent(1));
    ASSERT_TRUE(Hold("IntensifyBtn", 2.0));
    EXPECT_EQ(talent(1).Level, 5);
    EXPECT_EQ(save().HeroSp, 38);
    EXPECT_FALSE(Shown("IntensifyBtn"));
}

TEST_F(TalentPage, HoldingWithoutPointsStopsWithTheTip) {
    save().HeroSp = 2;
    Page();
    ASSERT_TRUE(TapTalent(0));
    ASSERT_TRUE(Hold("IntensifyBtn", 1.5));
    EXPECT_EQ(talent(0).Level, 2);
    EXPECT_EQ(save().HeroSp, 0);
    EXPECT_TRUE(game_.SeesText("Not enough"));
}

TEST_F(TalentPage, ResetRefundsEveryPointForTenGemsAndNotWithout) {
    save().HeroSp = 3;
    save().Gem = "9";
    Page();
    ASSERT_TRUE(TapTalent(0));
    for (int i = 0; i < 3; ++i) ASSERT_TRUE(Tap("IntensifyBtn"));
    ASSERT_EQ(save().HeroSp, 0);

    ASSERT_TRUE(Tap("ResetBtn"));
    game_.Run(0.6);
    ASSERT_TRUE(Tap("YesBtn"));
    EXPECT_TRUE(game_.SeesText("Not enough"));
    EXPECT_EQ(talent(0).Level, 3);
    EXPECT_TRUE(Shown("ResetTips"));

    ASSERT_TRUE(Tap("NoBtn"));
    EXPECT_FALSE(Shown("ResetTips"));
    EXPECT_TRUE(Shown("IntensifyBtn"));  // the page stays

    save().Gem = "10";
    ASSERT_TRUE(Tap("ResetBtn"));
    game_.Run(0.6);
    ASSERT_TRUE(Tap("YesBtn"));
    EXPECT_EQ(talent(0).Level, 0);
    EXPECT_EQ(save().HeroSp, 3);
    EXPECT_EQ(save().Gem, "0");
    EXPECT_EQ(save().TotalAttack.Talent_Value, "0");
    EXPECT_FALSE(Shown("ResetTips"));
}

TEST_F(TalentPage, ValuesReadAsPercentagesAndFightTimeInSeconds) {
    Page();
    EXPECT_EQ(TQ_TalentUI::ValueText("FightTimeProp", "2000"),
              Lumo::LanguageMgr::GetLanguage("FightTimeProp") + " 2");
    EXPECT_EQ(TQ_TalentUI::ValueText("AttackProp", "0.05"), "Attack bonus 5%");
}

}  // namespace
}  // namespace pages_testing
