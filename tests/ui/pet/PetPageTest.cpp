// The pet pages by taps: placing, relieving and replacing partners and seeing them beside the hero
// in the fight, the dots of empty slots, the hints of locked slots, the detail's shot damage and the
// tutorial's partner.
#include "battle/fighters/TQ_PetBase.h"
#include "engine/assets/assets.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "ui/hero/PagesFixture.h"
#include "ui/links/UiCalls.h"
#include "ui/pet/TQ_PetInfoUI.h"
#include "ui/pet/TQ_PetUI.h"

namespace pages_testing {
namespace {

// Checks that the pet pages, the save and the partners beside the hero agree after a tap. A test
// first puts owned pets and slots into the save, then opens the page through Page and acts with
// Place or TapSlot. In PetIndex the position is the slot and the value is the record's index, with
// -1 for an open, empty slot. Slots past the end of the list are locked.
class PetPage : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        scopes = {"TQ_PetInfoUI", "TQ_PetUI"};
    }
    // Waits for the page to come up before handing it over, so that the first tap finds it ready.
    TQ_PetUI& Page() {
        TQ_PetUI* page = Lumo::ViewMgr::ShowViewPage<TQ_PetUI>();
        game_.Run(0.6);
        return *page;
    }
    // Opens the cell's detail, then presses its equip button. A failed ASSERT leaves only this
    // helper, so the calling test runs on with the failure recorded.
    void Place(int index) {
        ASSERT_TRUE(TapCell("TQ_PetItem", index));
        game_.Run(0.6);
        ASSERT_TRUE(Tap("EquipBtn"));
        game_.Run(0.6);
    }
    bool TapSlot(int slot) { return TapNode(Nth("CurPetBgs", slot)); }
    // The partners fighting beside the hero, by record index.
    std::vector<int> Fighting() {
        // Entries without a partner are skipped, so a place in the result matches a slot number
        // only when no slot before it is empty.
        std::vector<int> indexes;
        for (const auto& pet : hero().Pets()) {
            if (pet) indexes.push_back(pet->Info().Index);
        }
        return indexes;
    }
    // Pictures are compared by sprite pointer, not by name or pixels.
    const engine::Sprite* SlotIcon(int slot) { return Nth("CurPets", slot)->Get<engine::Image>()->sprite; }
    const engine::Sprite* Sprite(std::string_view name) { return game_.World().GetAssets().FindSprite(name); }
};

TEST_F(PetPage, PlacedPartnersFightAndASixthAsksWhichToReplace) {
    for (int i = 0; i < 6; ++i) Own(save().PetInfos, i);
    // The slots are opened empty before the page is shown, so the five placings below fill them in
    // order and record i lands in slot i.
    save().PetIndex.assign(TQ_ConstInfo::PetMaxCount, -1);
    Page();
    for (int i = 0; i < 5; ++i) Place(i);
    EXPECT_EQ(Fighting(), (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_FALSE(game_.World().Single<TQ_RedDots>().IsOn(TQ_RedDot::PetSlot));

    // With no slot free the equip button can't place the sixth partner and offers a replacement on
    // each of the five slots. Choosing slot 3 turns 0, 1, 2, 3, 4 into 0, 1, 2, 5, 4, leaving the
    // others where they were.
    Place(5);
    for (int slot = 0; slot < 5; ++slot) EXPECT_NE(Nth("ReplacePets", slot), nullptr);
    ASSERT_TRUE(TapNode(Nth("ReplacePets", 3)));
    EXPECT_EQ(save().PetIndex, (std::vector<int>{0, 1, 2, 5, 4}));
    EXPECT_EQ(Fighting(), (std::vector<int>{0, 1, 2, 5, 4}));
    EXPECT_EQ(SlotIcon(3), Sprite("Pet_006"));
}

TEST_F(PetPage, RelievingTheOnlyPartnerLeavesTheHeroAlone) {
    Own(save().PetInfos, 2);
    save().PetIndex = {2};
    // The slot was written straight into the save, so the hero has to be told to take up the
    // partner before the page and the fight can agree.
    hero().SetPet();
    Page();
    ASSERT_EQ(Fighting(), std::vector<int>{2});
    ASSERT_TRUE(TapSlot(0));
    game_.Run(0.6);
    // The same button places and relieves; its text tells which, as record 2 is already in a slot.
    EXPECT_EQ(TextOf("Equip"), "Unequip");
    ASSERT_TRUE(Tap("EquipBtn"));
    EXPECT_TRUE(Fighting().empty());
    // Slot 0 stays open after the partner leaves, so it shows the add picture and its dot. The
    // list has one entry, so slot 1 shows the lock.
    EXPECT_EQ(SlotIcon(0), Sprite("Add"));
    EXPECT_TRUE(Nth("CurPetBgs", 0)->FindDeep("PetRedDots")->ActiveSelf());
    EXPECT_TRUE(game_.World().Single<TQ_RedDots>().IsOn(TQ_RedDot::PetSlot));
    EXPECT_EQ(SlotIcon(1), Sprite("Lock"));
}

TEST_F(PetPage, ALockedSlotSaysWhatOpensIt) {
    Page();
    ASSERT_TRUE(TapSlot(1));
    EXPECT_TRUE(game_.SeesText(Lumo::LanguageMgr::GetLanguage(ui::UnlockDesc(TQ_ConstInfo::PartnerPos, 1))));
    EXPECT_FALSE(Shown("TQ_PetInfoUI"));
}

TEST_F(PetPage, TheDetailAttackFollowsTheHerosDamage) {
    Own(save().PetInfos, 0);
    // The pet's attack is a factor on the hero's damage: with 3 and a damage of 50 the detail
    // shows 150.
    save().PetInfos[0].PetAttack = "3";
    Page();
    ASSERT_TRUE(TapCell("TQ_PetItem", 0));
    game_.Run(0.6);
    const std::string before = TextOf("TQ_PetInfoUI/Box/Card/AttackRow/Attack");
    EXPECT_EQ(before,
              Lumo::GameTool::NumFormat(Lumo::GameTool::ToString(
                  Lumo::GameTool::ProductString("3", TQ_CalculateInfo::CalculateDamage()), "f0", false)));
    save().UpgradeInfos[0].Value = Lumo::GameTool::ProductString(save().UpgradeInfos[0].Value, "10");
    // The detail is closed and opened again, so the check is on the figure worked out at opening.
    Lumo::ViewMgr::HideViewPage<TQ_PetInfoUI>();
    game_.Run(0.6);
    ASSERT_TRUE(TapCell("TQ_PetItem", 0));
    game_.Run(0.6);
    EXPECT_NE(TextOf("TQ_PetInfoUI/Box/Card/AttackRow/Attack"), before);
}

TEST_F(PetPage, TheTutorialPointsAtTheLastCheapPartnerOwned) {
    Own(save().PetInfos, 3);
    // Record 17 is owned too and comes later, yet 3 is expected, so taking simply the last owned
    // partner would fail.
    Own(save().PetInfos, 17);
    TQ_PetUI& page = Page();
    page.SetGuidePetItem();
    ASSERT_NE(page.PetItem.Get(), nullptr);
    EXPECT_EQ(page.PetItem->GetIndex(), 3);
}

}  // namespace
}  // namespace pages_testing
