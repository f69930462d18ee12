// The hero pages by taps: levelling with crystals (once, held, to the last level), a hero not owned
// (locked in the list, with the way to have it), equipping a hero and its skill in the fight, the
// day's crystal advertisement, the bonus boxes and the slot dots of the Info page.
#include "battle/skills/TQ_PlayerSkillBase.h"
#include "engine/skeleton/skeleton_player.h"
#include "framework/view/ViewMgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "platform/local/house_ad_card.h"
#include "services/iap/MVIAPManager.h"
#include "ui/hero/PagesFixture.h"
#include "ui/hero/TQ_HeroInfoUI.h"
#include "ui/hero/TQ_InfoUI.h"

namespace pages_testing {
namespace {

// Plays the Info page and the hero list that opens from it, by taps over the running fight. The
// tests set the save first, then open the pages, because the pages draw what the save holds when
// they are shown; a later change made directly in the save is followed by hiding and showing the
// page again. OpenList goes through the Info page, so both pages are up and one tap can be checked
// on each of them. Where a button is grey, some tests also call the page's listener directly, to
// show that the rule does not rest on the button.
class HeroPages : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        // Names are looked for in this order. The hero list comes first because it is opened from
        // the Info page and shares names such as Level with it. The base SetUp runs before, as it
        // prepares the fixture.
        scopes = {"TQ_HeroInfoUI", "TQ_InfoUI"};
    }
    void OpenInfo() {
        Lumo::ViewMgr::ShowViewPage<TQ_InfoUI>();
        game_.Run(0.6);
    }
    // The Info page's hero button opens the list on the hero in use.
    void OpenList() {
        OpenInfo();
        ASSERT_TRUE(Tap("HeroBtn"));
        game_.Run(0.6);
    }
    // The index is the cell's place in the list, which these tests use as the hero's index too.
    // False means that there was no visible cell or that the tap did not land.
    bool SelectHero(int index) { return TapCell("TQ_HeroItem", index); }
    TQ_HeroInfo& heroInfo(int index) { return save().HeroInfos.at(index); }
    // Crystals needed to go from this stored level to the next one, counted from 0.
    int Process(int level) { return tables().slimeGrowthDatas.at(level).Process; }
    // The hero skill objects that have come out under the hero, by pool key.
    std::vector<std::string> HeroSkillsCast() {
        std::vector<std::string> keys;
        const engine::Node& player = hero().GetNode();
        for (std::size_t i = 0; i < player.ChildCount(); ++i) {
            // Looks at the direct children of the hero only and passes over those that are not
            // skills, such as its pictures.
            if (auto* skill = player.Child(i).Get<TQ_PlayerSkillBase>())
                keys.push_back(static_cast<const Lumo::PoolBase*>(skill)->PoolKey());
        }
        return keys;
    }
    std::string InfoLevel() {
        // Goes straight to the Info page, since the usual lookup would stop at a Level label in
        // the hero list. The Info page must be shown, or Find has nothing to return.
        engine::Node* level = game_.Find("TQ_InfoUI")->FindDeep("Level");
        return level->Get<engine::Text>()->GetText();
    }
};

TEST_F(HeroPages, CrystalsLevelTheHeroOnBothPages) {
    // One crystal more than the first level costs: it must be left at the end, which shows that
    // each tap spends exactly one.
    save().ExpCrystal = Process(0) + 1;
    OpenList();
    EXPECT_EQ(TextOf("ProgressText"), "0/" + std::to_string(Process(0)));
    for (int i = 0; i < Process(0); ++i) ASSERT_TRUE(Tap("UpgradeBtn"));
    EXPECT_EQ(heroInfo(0).Level, 1);
    EXPECT_EQ(save().ExpCrystal, 1);
    EXPECT_EQ(TextOf("ExpCrystal"), "1");
    EXPECT_EQ(TextOf("ProgressText"), "0/" + std::to_string(Process(1)));
    EXPECT_EQ(InfoLevel(), "Lv.2");
    // A name with a slash is not matched inside the scopes but looked for from the whole scene,
    // and the first cell there is hero 0.
    EXPECT_EQ(TextOf("TQ_HeroItem/Btn/Level"), "Lv.2");
    EXPECT_EQ(save().HeroSp, 1);
}

TEST_F(HeroPages, HoldingSpendsCrystalsUntilTheyRunOut) {
    save().ExpCrystal = 5;
    OpenList();
    ASSERT_TRUE(Hold("UpgradeBtn", 2.0));
    EXPECT_EQ(save().ExpCrystal, 0);
    // Nothing may be lost between the crystals and the hero: spent crystals are either chips or a
    // paid level. If the first level cost 3, the hero would be at level 1 with 2 chips, and 2 + 3
    // * 1 = 5. The sum holds as long as no second level is reached, since that one has its own
    // price.
    EXPECT_EQ(heroInfo(0).Chip + Process(0) * heroInfo(0).Level, 5);
    EXPECT_TRUE(game_.SeesText("Not enough"));
}

TEST_F(HeroPages, TheLastLevelTurnsTheBarToMaxAndDisablesEnhance) {
    const int last = TQ_HeroCtr::LastLevel(0);
    heroInfo(0).Level = last - 1;
    // One chip short of the last level, so a single tap reaches it and takes the 10 crystals to 9.
    heroInfo(0).Chip = Process(last - 1) - 1;
    save().ExpCrystal = 10;
    OpenList();
    EXPECT_TRUE(Interactable("UpgradeBtn"));
    ASSERT_TRUE(Tap("UpgradeBtn"));
    EXPECT_EQ(heroInfo(0).Level, last);
    EXPECT_EQ(TextOf("ProgressText"), "Max");
    EXPECT_FALSE(Tap("UpgradeBtn"));
    // The tap is refused by the disabled button, so the listener is called by itself. At the last
    // level it must spend nothing either.
    Lumo::ViewMgr::GetViewPage<TQ_HeroInfoUI>()->UpgradeListener();
    EXPECT_EQ(save().ExpCrystal, 9);
    EXPECT_EQ(heroInfo(0).Level, last);
}

TEST_F(HeroPages, AHeroNotOwnedCanBeNeitherLevelledNorEquipped) {
    save().ExpCrystal = 10;
    OpenList();
    ASSERT_TRUE(SelectHero(2));
    EXPECT_TRUE(Shown("GetBtn"));
    EXPECT_FALSE(Shown("EquipBtn"));
    EXPECT_FALSE(Tap("UpgradeBtn"));
    // The rule holds behind the grey button too.
    Lumo::ViewMgr::GetViewPage<TQ_HeroInfoUI>()->UpgradeListener();
    EXPECT_EQ(save().ExpCrystal, 10);
    EXPECT_EQ(heroInfo(2).Chip, 0);
    ASSERT_TRUE(Tap("GetBtn"));
    EXPECT_TRUE(game_.SeesText("Not enough"));
    // Selecting a hero in the list only changes what the page shows; the hero in use stays the
    // first one.
    EXPECT_EQ(save().HeroIndex, 0);
}

TEST_F(HeroPages, AHeroNotOwnedIsLockedInTheListAndSaysHowItIsHad) {
    const auto cell = [&](int hero) { return Nth("TQ_HeroItem", hero); };
    const auto locked = [&](int hero) {
        const engine::Node* lock = cell(hero)->FindDeep("Locked");
        return lock && lock->ActiveInHierarchy();
    };
    // Gives an empty text for a label that is missing or hidden, so comparing with "" checks that
    // the label is not shown. The cell is looked up anew at each call, which keeps the lambdas
    // valid after the list is shown again.
    const auto label = [&](int hero, std::string_view name) -> std::string {
        const engine::Node* node = cell(hero)->FindDeep(name);
        return node && node->ActiveInHierarchy() ? node->Get<engine::Text>()->GetText() : "";
    };
    Ruvo::IAP::MVIAPManager& store = Ruvo::IAP::MVIAPManager::Instance();
    // The store has to be initialised before its prices are read. The two prices must differ, or a
    // cell showing the wrong pack's price would pass.
    store.UpdateInit();
    const std::string price2 = store.GetLocalizedPriceString("tools_pack_02");
    const std::string price3 = store.GetLocalizedPriceString("tools_pack_03");
    ASSERT_FALSE(price2.empty());
    ASSERT_NE(price2, price3);

    OpenList();
    EXPECT_FALSE(locked(0));
    EXPECT_EQ(label(0, "Level"), "Lv.1");
    EXPECT_EQ(label(0, "Way"), "");
    struct Way {
        int hero;
        std::string text;
    };
    for (const Way& way : {Way{1, "Sign-in day 2"}, Way{2, "Shop " + price2}, Way{3, "Shop " + price3}}) {
        EXPECT_TRUE(locked(way.hero)) << way.hero;
        EXPECT_EQ(label(way.hero, "Way"), way.text);
        EXPECT_EQ(label(way.hero, "Level"), "") << "a level is for a hero owned";
    }
    ASSERT_TRUE(SelectHero(2));
    EXPECT_TRUE(locked(2)) << "selecting it does not open it";

    // The hero is given while the list is open, and the list is closed and opened again before the
    // lock is checked. Hero 3 stays locked, so the change is the given hero's alone.
    TQ_HeroCtr::Instance().GetHero(2);
    Lumo::ViewMgr::HideViewPage<TQ_HeroInfoUI>();
    game_.Run(0.6);
    Lumo::ViewMgr::ShowViewPage<TQ_HeroInfoUI>();
    game_.Run(0.6);
    EXPECT_FALSE(locked(2)) << "a hero had since shows unlocked when the list opens again";
    EXPECT_EQ(label(2, "Level"), "Lv.1");
    EXPECT_TRUE(locked(3));
}

TEST_F(HeroPages, EquippingAHeroChangesTheFighterAndItsSkillTimer) {
    heroInfo(1).IsHave = true;
    heroInfo(1).IsSkill = true;
    // The first hero's skill is locked so that no skill timer runs at the start; the timer found
    // after the tap then belongs to the newly equipped hero.
    heroInfo(0).IsSkill = false;
    OpenList();
    EXPECT_FALSE(TQ_HeroCtr::Instance().IsInvoking(TQ_HeroCtr::kSkillCall));
    ASSERT_TRUE(SelectHero(1));
    EXPECT_EQ(TextOf("Equip"), "Equip");
    ASSERT_TRUE(Tap("EquipBtn"));
    EXPECT_EQ(save().HeroIndex, 1);
    EXPECT_EQ(TextOf("Equip"), "Equipped");
    EXPECT_FALSE(Interactable("EquipBtn"));
    EXPECT_TRUE(hero().Anims.at(1)->GetNode().ActiveInHierarchy());
    EXPECT_FALSE(hero().Anims.at(0)->GetNode().ActiveInHierarchy());
    EXPECT_TRUE(TQ_HeroCtr::Instance().IsInvoking(TQ_HeroCtr::kSkillCall));
    EXPECT_EQ(InfoLevel(), "Lv.1");
    EXPECT_EQ(TextOf("TQ_InfoUI/Panel/Stage/Name"), Lumo::LanguageMgr::GetLanguage("HeroName1"));

    // Its own skill comes out in the fight once its cool-down has passed.
    const float coolDown =
        tables().skillDataConfig2Datas.at(tables().slimeHandBookDatas.at(1).selfSkill).CoolDown;
    // Just past one cool-down: long enough for the first cast and, with a cool-down above 0.2
    // seconds, too short for a second. The list is compared whole, so a skill of the former hero
    // would fail the test as well.
    game_.Run(coolDown + 0.2);
    EXPECT_EQ(HeroSkillsCast(), std::vector<std::string>{"TQ_Player2Skill"});

    // Back to a hero whose skill is locked: the timer stops.
    ASSERT_TRUE(SelectHero(0));
    ASSERT_TRUE(Tap("EquipBtn"));
    EXPECT_FALSE(TQ_HeroCtr::Instance().IsInvoking(TQ_HeroCtr::kSkillCall));
}

TEST_F(HeroPages, TheCrystalAdvertisementIsOfferedOnceADayAfterTheTerritoryOpens) {
    OpenList();
    EXPECT_FALSE(Shown("AdBtn"));
    // The list is closed before the key is opened and shown again after it, so that the offer is
    // judged afresh.
    Lumo::ViewMgr::HideViewPage<TQ_HeroInfoUI>();
    game_.Run(0.6);
    Open(TQ_ConstInfo::TerritoryIcon);
    ASSERT_TRUE(Tap("HeroBtn"));
    game_.Run(0.6);
    ASSERT_TRUE(Tap("AdBtn"));
    // The advertisement is watched to its end and closed.
    game_.Run(platform::HouseAdCard::kRewardSeconds + 0.5);
    // The card lies outside both pages. Its path has a slash, so it is looked for in the whole
    // scene.
    ASSERT_TRUE(Tap("HouseAdCard/CloseBtn"));
    game_.Run(0.6);
    EXPECT_EQ(save().ExpCrystal, TQ_HeroInfoUI::kAdCrystals);
    EXPECT_TRUE(save().IsHeroFreeAd);
    EXPECT_FALSE(Shown("AdBtn"));
}

TEST_F(HeroPages, ABonusBoxShowsItsValueAndTheLevelThatOpensIt) {
    // Each entry holds the level that opens the box, the bonus key, the value and whether it is
    // open. The value is a fraction, so 0.1 reads as +10%. Only a closed box shows the level line.
    heroInfo(0).HeroSkill = {
        {3, "AttackProp", "0.1", true}, {10, "HpProp", "0.2", false}, {20, "MissProp", "0.3", false}};
    OpenInfo();
    ASSERT_TRUE(TapCell("TQ_HeroSkillItem", 0));
    EXPECT_EQ(TextOf("SkillValue"), "Attack+10%");
    EXPECT_FALSE(Shown("SkillUnlock2"));
    ASSERT_TRUE(TapCell("TQ_HeroSkillItem", 1));
    EXPECT_EQ(TextOf("SkillValue"), "Hit points+20%");
    EXPECT_EQ(TextOf("SkillUnlock2"), "Unlocks at hero Lv.10");
    ASSERT_TRUE(TapCell("TQ_HeroSkillItem", 2));  // a key outside the five leaves the value
    EXPECT_EQ(TextOf("SkillValue"), "Hit points+20%");
    ASSERT_TRUE(Tap("DesCloseBtn"));
    EXPECT_FALSE(Shown("SkillDesObj"));
}

TEST_F(HeroPages, SlotDotsWaitForTheWeaponSlot) {
    // Record 2 is a weapon and record 40 an armour. Two chips are the price of the first level, so
    // both slots have something to enhance before the page opens.
    save().EquipmentInfos.at(2).Chip = 2;
    save().EquipmentInfos.at(40).Chip = 2;
    OpenInfo();
    EXPECT_FALSE(Shown("RedDots"));
    Lumo::ViewMgr::HideViewPage<TQ_InfoUI>();
    game_.Run(0.6);
    Open(TQ_ConstInfo::WeaponPos);
    OpenInfo();
    // Opening the weapon key alone brings out both dots, the armour's included.
    EXPECT_TRUE(Nth("RedDots", 0) && Nth("RedDots", 1));
}

}  // namespace
}  // namespace pages_testing
