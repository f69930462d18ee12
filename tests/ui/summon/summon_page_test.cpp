// The Summon tab as a player uses it: summons for gems and for advertisements, the reveal and its
// skip, summoning again, the odds and the locks.
#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "framework/manager/GameMgrBase.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/unlock/TQ_UnlockCtr.h"
#include "ui/collect_fixture.h"
#include "ui/summon/TQ_DrawCardTipsUI.h"
#include "ui/summon/TQ_SummonItem.h"
#include "ui/summon/TQ_SummonResultUI.h"
#include "ui/summon/TQ_SummonUI.h"

namespace collect_test {
namespace {

// Drives the Summon tab through simulated taps and checks three things after each: the save
// record, the texts on the page and the cells of the result panel. The fixture opens the summon
// kinds and lands on the tab, so its tests start from a tap on a kind's button. Time moves through
// game.Run, which the reveal, the pop-up boxes and the advertisement cool-down all wait on. Gems,
// chips and counters live in the shared save record, which tests also write to directly to set up
// a case. The locks test boots its own game, because the fixture has already opened what it needs
// closed.
constexpr double kRevealEnd = 6;  // seconds: 35 cells 0.1 s apart, the longest pop, and a margin

class SummonPageTest : public CollectTest {
protected:
    void SetUp() override {
        CollectTest::SetUp();
        for (const char* key : {"ShopIcon", "ShopEquip", "ShopSkill", "ShopPartner"}) Open(key);
        // Started again on that record, so that the tutorial takes its chains as done.
        TQ_Mgr::Instance().Save();
        // The restart reads the stored record, so the features have to be opened and saved before
        // it. The locks are refreshed after it, and only then is the tab tapped.
        Restart();
        engine::Single<TQ_Seams>().refreshLocks();
        game.Run(0.5);
        ASSERT_TRUE(game.Tap("Summon"));
        game.Run(1);
        ASSERT_TRUE(PageOf<TQ_SummonUI>().IsShown());
    }

    TQ_SummonResultUI& Result() { return PageOf<TQ_SummonResultUI>(); }
    // Counts cells switched on so far, not cells created: Items() has its full size from the tap
    // on, while the reveal turns the cells on one by one. A null cell counts as hidden.
    int VisibleCells() {
        int shown = 0;
        for (const auto& cell : Result().Items()) shown += cell && cell->GetNode().ActiveSelf();
        return shown;
    }
    // Adds up the chips in the records of one kind. Each item drawn adds one chip, so on a fresh
    // record the sum equals the number of draws, duplicates included: 11 and then 35 draws of one
    // kind give 46.
    int Chips(SummonType kind) {
        int chips = 0;
        auto add = [&](const auto& records) {
            for (const auto& record : records) chips += record.Chip;
        };
        if (kind == SummonType::equip) add(Save().EquipmentInfos);
        if (kind == SummonType::skill) add(Save().SkillInfos);
        if (kind == SummonType::partner) add(Save().PetInfos);
        return chips;
    }
    // A failed ASSERT here leaves only this helper, so the calling test runs on with the failure
    // recorded. The second of running lets the panel finish closing.
    void CloseResult() {
        ASSERT_TRUE(game.Tap("TQ_SummonResultUI/Close"));
        game.Run(1);
    }
};

TEST_F(SummonPageTest, GemSummonsSpendTheirPriceDrawTheirSizeAndRaiseTheLevel) {
    SetGems("2000");
    ASSERT_TRUE(game.Tap("SummonEquipBtn/Summon11"));
    // Eleven cost 500 and thirty-five cost 1500, so 2000 gems pay for exactly one of each. Price
    // and chips are checked before the reveal is run, since the draw doesn't wait for it.
    EXPECT_EQ(Save().Gem, "1500");
    EXPECT_EQ(Chips(SummonType::equip), 11);
    EXPECT_EQ(Result().Items().size(), 11u);
    game.Run(kRevealEnd);
    EXPECT_EQ(VisibleCells(), 11);
    CloseResult();
    EXPECT_FALSE(Result().IsShown());
    EXPECT_TRUE(Result().Items().empty());

    ASSERT_TRUE(game.Tap("SummonPetBtn/Summon35"));
    EXPECT_EQ(Save().Gem, "0");
    EXPECT_EQ(Chips(SummonType::partner), 35);
    EXPECT_EQ(Result().Type(), SummonType::partner);
    game.Run(kRevealEnd);
    CloseResult();
    const auto& rows = TQ_SummonCtr::DrawRows(SummonType::partner);
    EXPECT_EQ(TextOf("PetLevelText"), "Lv.2");
    // Progress starts again at each level: the 35 draws less those the first level used up, over
    // what the second row asks. Equipment still shows its own 11, as each kind counts separately.
    EXPECT_EQ(TextOf("PetProgressText"), fmt::format("{}/{}", 35 - rows[0].exp, rows[1].exp));
    EXPECT_EQ(TextOf("EquipProgressText"), fmt::format("11/{}", rows[0].exp));

    // Short of gems: the tip, and nothing drawn.
    ASSERT_TRUE(game.Tap("SummonSkillBtn/Summon11"));
    EXPECT_FALSE(Result().IsShown());
    EXPECT_EQ(Chips(SummonType::skill), 0);
    EXPECT_TRUE(game.SeesText("Not enough"));
}

TEST_F(SummonPageTest, TheRevealIsSkippedByATapAfterHalfASecondAndThenOffersToSummonAgain) {
    // 1999 less 1500 leaves 499, one gem short of the 500 that eleven cost.
    SetGems("1999");
    ASSERT_TRUE(game.Tap("SummonSkillBtn/Summon35"));
    EXPECT_LE(VisibleCells(), 1) << "the first cell comes at once, the next 0.1 s later";
    game.Run(0.2);
    EXPECT_TRUE(Result().IsRevealing());
    game.TapScreen({270, 480});
    game.Run(0.1);
    EXPECT_TRUE(Result().IsRevealing()) << "a tap in the first half second is ignored";
    EXPECT_LT(VisibleCells(), 35);
    // Brings the reveal to about 0.6 s, past the half second in which taps are ignored. Unaided,
    // only about eight cells would be out by the next check, so seeing 35 proves the skip.
    game.Run(0.3);
    game.TapScreen({270, 480});
    game.Run(0.1);
    EXPECT_FALSE(Result().IsRevealing());
    EXPECT_EQ(VisibleCells(), 35);
    // A skip must also finish each pop; a cell stopped halfway through would keep another scale.
    for (const auto& cell : Result().Items()) EXPECT_DOUBLE_EQ(cell->GetNode().LocalScale().x, 1.0);
    EXPECT_TRUE(Shown("Summon11Btn"));
    EXPECT_TRUE(Shown("Summon35Btn"));
    EXPECT_TRUE(Shown("TQ_SummonResultUI/Close"));
    EXPECT_TRUE(game.SeesText("You got")) << "the panel's title";

    // 499 gems do not pay for 11: the cells stay as they are.
    ASSERT_TRUE(game.Tap("Summon11Btn/Summon11"));
    EXPECT_EQ(Result().Items().size(), 35u);
    EXPECT_EQ(Save().Gem, "499");
    SetGems("500");
    ASSERT_TRUE(game.Tap("Summon11Btn/Summon11"));
    EXPECT_EQ(Result().Items().size(), 11u);
    EXPECT_EQ(Chips(SummonType::skill), 46);
    game.Run(kRevealEnd);
    EXPECT_EQ(VisibleCells(), 11);
}

TEST_F(SummonPageTest, HighQualitiesGlowAndLowOnesDoNot) {
    // Taken by reference, so the weights change in the table the draw itself reads. With two equal
    // weights and the rest zero, only qualities 7 and 2 can come up.
    auto& row = engine::Single<TQ_ReadJsonMgr>().drawCardConfigData.at("equip").at(0);
    row.redWeight = 500000;
    row.greenWeight = 500000;
    row.cyanWeight = row.orangeWeight = row.purpleWeight = row.blueWeight = 0;
    SetGems("1500");
    ASSERT_TRUE(game.Tap("SummonEquipBtn/Summon35"));
    game.Run(kRevealEnd);
    int glowing = 0;
    for (const auto& cell : Result().Items()) {
        ASSERT_TRUE(cell->Quality == 7 || cell->Quality == 2) << cell->Quality;
        EXPECT_EQ(cell->Light->ActiveSelf(), cell->Quality > 3);
        glowing += cell->Quality == 7;
    }
    // Both qualities must appear, or half of the glow check would go untested. At even odds, 35
    // draws of a single quality come about once in 17 billion.
    EXPECT_GT(glowing, 0);
    EXPECT_LT(glowing, 35);
}

TEST_F(SummonPageTest, AnAdvertisementSummonGrowsByOneAndCoolsDownForFiveMinutes) {
    ASSERT_TRUE(game.Tap("SummonEquipBtn/AdIcon"));
    game.Run(0.6);
    EXPECT_TRUE(PageOf<TQ_SummonUI>().IsAdTipsOpen());
    // The box names the size of the summon after this one: this one draws 11, and the stored count
    // then grows to 12.
    EXPECT_EQ(TextOf("NextSummon"), "Next summon: ×12");
    ASSERT_TRUE(game.Tap("YesBtn"));
    EXPECT_EQ(ads.requests, std::vector<std::string>{"TQ_SummonUI/SummonEquip"});
    EXPECT_FALSE(PageOf<TQ_SummonUI>().IsAdTipsOpen());
    EXPECT_EQ(Chips(SummonType::equip), 11);
    game.Run(kRevealEnd);
    CloseResult();
    // Index 0 is equipment, 1 skills and 2 partners. AdSummonCount holds the size of the next
    // summon, while LookAdCount holds the views left today and counts down from 3.
    EXPECT_EQ(Save().AdSummonCount[0], 12);
    EXPECT_EQ(Save().LookAdCount[0], 2);
    EXPECT_EQ(TextOf("SummonEquipBtn/AdCount"), "2/3");
    EXPECT_EQ(TextOf("SummonEquipBtn/AdSummon"), "Summon ×12");
    EXPECT_TRUE(Shown("EquipKind/AdLock"));
    EXPECT_FALSE(game.Tap("SummonEquipBtn/AdIcon")) << "the cool-down covers the button";

    // Restarted during the cool-down, the cover comes back with what is left of it.
    Restart();
    ASSERT_TRUE(game.Tap("Summon"));
    game.Run(1);
    EXPECT_TRUE(Shown("EquipKind/AdLock"));
    const std::string left = TextOf("EquipKind/AdLock/ADLockTime");
    // Comparing as text works because minutes and seconds are both padded to two digits. The
    // reveal, the closing and the reopening have used up several seconds of the five minutes.
    EXPECT_TRUE(left >= "04:40" && left <= "04:59") << left;
    game.Run(5 * 60);
    EXPECT_FALSE(Shown("EquipKind/AdLock"));
    EXPECT_FALSE(PageOf<TQ_SummonUI>().IsCountingDown(0));
    ASSERT_TRUE(game.Tap("SummonEquipBtn/AdIcon"));
    game.Run(0.6);
    EXPECT_EQ(TextOf("NextSummon"), "Next summon: ×13");
}

TEST_F(SummonPageTest, AdvertisementSummonsStopAtThirtyFiveAndThreeADay) {
    // One below the cap: this summon draws 34 and raises the count to 35, and the next leaves it
    // there.
    Save().AdSummonCount[1] = 34;
    ASSERT_TRUE(game.Tap("SummonSkillBtn/AdIcon"));
    ASSERT_TRUE(game.Tap("YesBtn"));
    EXPECT_EQ(Chips(SummonType::skill), 34);
    EXPECT_EQ(Save().AdSummonCount[1], 35);
    PageOf<TQ_SummonResultUI>().Hide();
    // Sits out the whole cool-down, as its cover would block the next tap on the button.
    game.Run(5 * 60 + 1);
    ASSERT_TRUE(game.Tap("SummonSkillBtn/AdIcon"));
    ASSERT_TRUE(game.Tap("YesBtn"));
    EXPECT_EQ(Save().AdSummonCount[1], 35);
    EXPECT_EQ(Save().LookAdCount[1], 1);

    // With none left today the box stays shut; the next day brings three back.
    PageOf<TQ_SummonResultUI>().Hide();
    Save().LookAdCount[1] = 0;
    game.Run(5 * 60 + 1);
    ASSERT_TRUE(game.Tap("SummonSkillBtn/AdIcon"));
    EXPECT_FALSE(PageOf<TQ_SummonUI>().IsAdTipsOpen());
    EXPECT_TRUE(game.SeesText("Not enough"));
    game.JumpClock(engine::TimeSpan::FromDays(1));
    game.Run(2);
    EXPECT_EQ(Save().LookAdCount[1], 3);
    EXPECT_EQ(TextOf("SummonSkillBtn/AdCount"), "3/3");
}

TEST_F(SummonPageTest, AnAdvertisementThatDoesNotPayChangesNothing) {
    // Neither answer may change the record, so the second pass starts from the same counts as the
    // first.
    for (AdHost::Answer answer : {AdHost::Answer::NotReady, AdHost::Answer::Skipped}) {
        ads.answer = answer;
        ASSERT_TRUE(game.Tap("SummonPetBtn/AdIcon"));
        ASSERT_TRUE(game.Tap("YesBtn"));
        game.Run(0.2);
        EXPECT_TRUE(game.SeesText(Lumo::LanguageMgr::GetLanguage(answer == AdHost::Answer::NotReady
                                                                     ? Lumo::GameMgrBase::kAdNotReadyKey
                                                                     : Lumo::GameMgrBase::kAdSkippedKey)));
        EXPECT_EQ(Chips(SummonType::partner), 0);
        EXPECT_EQ(Save().LookAdCount[2], 3);
        EXPECT_EQ(Save().AdSummonCount[2], 11);
        EXPECT_FALSE(Shown("PetKind/AdLock"));
        game.Run(3);
    }
    // "No" closes the box without asking for one.
    ASSERT_TRUE(game.Tap("SummonPetBtn/AdIcon"));
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("NoBtn"));
    EXPECT_FALSE(PageOf<TQ_SummonUI>().IsAdTipsOpen());
    // The two requests are those of the loop; "No" has added none.
    EXPECT_EQ(ads.requests.size(), 2u);
}

TEST_F(SummonPageTest, TheOddsShowTheDrawRowOfEachLevel) {
    Save().summonInfo.SkillLevel = 0;
    ASSERT_TRUE(game.Tap("SkillKind/Tips"));
    game.Run(0.6);
    auto& odds = PageOf<TQ_DrawCardTipsUI>();
    const auto& rows = TQ_SummonCtr::DrawRows(SummonType::skill);
    // Levels count from 0 in the table and from 1 on the page, and quality q sits in label q - 1.
    // Chance gives a fraction, so 0.7 reads "70.0000%".
    auto expectRow = [&](std::size_t level) {
        EXPECT_EQ(TextOf("TQ_DrawCardTipsUI/Popup/LevelRow/Level"), std::to_string(level + 1));
        for (int quality = 1; quality <= 7; ++quality) {
            EXPECT_EQ(odds.Probabilitys[static_cast<std::size_t>(quality - 1)]->GetText(),
                      fmt::format("{:.4f}%", TQ_DrawCardTipsUI::Chance(rows[level], quality) * 100))
                << "level " << level << " quality " << quality;
        }
    };
    expectRow(0);
    // A literal value, because expectRow works out its figures with the page's own Chance.
    EXPECT_EQ(odds.Probabilitys[0]->GetText(), "70.0000%");
    ASSERT_TRUE(game.Tap("Left"));
    // Left on the first level stays there instead of wrapping round to the last.
    expectRow(0);
    ASSERT_TRUE(game.Tap("Right"));
    expectRow(1);
    // More taps than there are levels: the page is on the second row already, so these run past
    // the end and must stop at the last row.
    for (std::size_t i = 0; i < rows.size() + 2; ++i) ASSERT_TRUE(game.Tap("Right"));
    expectRow(rows.size() - 1);
    ASSERT_TRUE(game.Tap("TQ_DrawCardTipsUI/Popup/CloseBtn"));
    game.Run(1);

    // Each opening starts at the kind's current level.
    Save().summonInfo.PetLevel = 3;
    ASSERT_TRUE(game.Tap("PetKind/Tips"));
    game.Run(0.6);
    // ShownLevel counts from 0 like the record, so a stored 3 comes back as 3. The skill odds were
    // left on their last row, which must not carry over.
    EXPECT_EQ(odds.ShownLevel(), 3);
}

// Opens equipment but not skills, so one page shows both an uncovered kind and a covered one.
TEST(SummonLocksTest, AKindThatIsNotOpenIsCoveredAndSaysWhatOpensIt) {
    playtest::Driver game({.seed = 7, .content = CONTENT_DIR});
    screen_test::Boot(game);
    TQ_SaveInfo& save = *TQ_Mgr::Instance().Info;
    for (const char* key : {"ShopIcon", "ShopEquip"}) OpenFeature(save, key);
    engine::Single<TQ_Seams>().refreshLocks();
    ASSERT_TRUE(game.Tap("Summon"));
    game.Run(1);
    EXPECT_FALSE(game.Find("EquipKind/Locks"));
    ASSERT_TRUE(game.Find("SkillKind/Locks"));
    EXPECT_FALSE(game.IsTappable("SummonSkillBtn/Summon11"));
    // The hint is a language key, not the text itself, so it is translated before being looked for
    // on the screen.
    const std::string hint = TQ_Mgr::Instance().UnlockCtr().GetUnlockDesc("ShopSkill", 0);
    ASSERT_FALSE(hint.empty());
    ASSERT_TRUE(game.Tap("SkillKind/Locks"));
    game.Run(0.1);
    EXPECT_TRUE(game.SeesText(Lumo::LanguageMgr::GetLanguage(hint)));
}

}  // namespace
}  // namespace collect_test
