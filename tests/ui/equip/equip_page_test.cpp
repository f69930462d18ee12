// The equipment page as a player uses it: choose a cell, equip it, enhance it or everything, and
// watch the combat power move.
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "ui/collect_fixture.h"
#include "ui/equip/TQ_EquipInfoUI.h"
#include "ui/equip/TQ_EquipItem.h"
#include "ui/equip/TQ_EquipUI.h"
#include "ui/items/TQ_ItemCell.h"
#include "ui/reward/TQ_CombatTextTips.h"
#include "ui/reward/TQ_EnhanceAllUI.h"
#include "ui/summon/TQ_SummonItem.h"
#include "ui/summon/TQ_SummonResultUI.h"
#include "ui/summon/TQ_SummonUI.h"

namespace collect_test {
namespace {

// Plays the equipment page in the running game and checks what it shows against the save record.
// Chips are handed out first, because they make an item owned; ShowKind then opens the weapon or
// the armour list, and taps on cells and buttons change the save. Weapons and armour share one
// page and one array of records: the weapon list starts at record 0 and the armour list at record
// 31. Chips therefore takes a record index while Cell takes a position in the shown list, so
// armour record 35 is Cell(4). The last two tests follow the ways between this page, the summon
// page and the item details.
class EquipPageTest : public CollectTest {
protected:
    TQ_EquipUI& Page() { return PageOf<TQ_EquipUI>(); }
    void ShowKind(bool weapons) {
        // The flag picks the list: true for weapons, false for armour. Game time then runs so that
        // the page is up before a test reads or taps it.
        Lumo::ViewMgr::ShowViewPage<TQ_EquipUI>(weapons);
        game.Run(0.6);
    }
    TQ_EquipItem& Cell(int position) { return *Page().Items().at(static_cast<std::size_t>(position)); }
    void Chips(int index, int count) {
        TQ_Mgr::Instance().SummonCtr().AddChip(SummonType::equip, index, count);
    }
    bool Interactable(const engine::Ref<engine::Button>& button) { return button->IsInteractable(); }
    int MarkedCells() {
        int marked = 0;
        // ActiveSelf counts as 0 or 1, so the sum is the number of cells that wear the equipped
        // mark.
        for (const auto& cell : Page().Items()) marked += cell->EquippedTip->ActiveSelf();
        return marked;
    }
};

TEST_F(EquipPageTest, WithNothingOwnedTheFirstCellIsChosenAndNothingCanBeDone) {
    for (bool weapons : {true, false}) {
        ShowKind(weapons);
        ASSERT_EQ(Page().Items().size(), 31u);
        EXPECT_EQ(Page().Selected(), &Cell(0));
        // Position 0 stands for record 0 among the weapons and for record 31 among the armour.
        EXPECT_EQ(Cell(0).Index(), weapons ? 0 : 31);
        EXPECT_TRUE(Cell(0).OnClick->ActiveSelf());
        EXPECT_TRUE(Cell(0).Lock->ActiveSelf());
        EXPECT_EQ(MarkedCells(), 0);
        EXPECT_FALSE(Interactable(Page().EquipBtn));
        EXPECT_FALSE(Interactable(Page().EnhanceBtn));
        EXPECT_FALSE(Interactable(Page().EnhanceAllBtn));
        EXPECT_FALSE(Page().RedDot->ActiveSelf());
        // Levels are stored from 0 and shown from 1, so an untouched item reads Lv.1. The bar
        // shows chips held over chips needed, here 0 of the 2 that the first level costs.
        EXPECT_EQ(TextOf("Card/Bg/Level"), "Lv.1");
        EXPECT_EQ(TextOf("Card/ProgressBack/ProgressText"), "0/2");
        // The page is hidden before the loop comes round, so the armour list is tested on a fresh
        // showing and not on a page already open.
        Page().Hide();
        game.Run(0.6);
    }
}

TEST_F(EquipPageTest, EquippingAWeaponCopiesItsTakeBonusAndRaisesTheCombatPower) {
    Chips(3, 1);
    Chips(7, 1);
    ShowKind(true);
    // Records 3 and 7 are owned, so a choice of cell 7 tells the last owned cell from the first
    // one. It also makes the tap on cell 3 below a real change of selection.
    EXPECT_EQ(Page().Selected(), &Cell(7)) << "the last owned cell, with nothing equipped";
    ASSERT_TRUE(TapNode(Cell(3).Btn->GetNode()));
    EXPECT_EQ(Page().Selected(), &Cell(3));
    EXPECT_TRUE(Cell(3).OnClick->ActiveSelf());
    EXPECT_FALSE(Cell(7).OnClick->ActiveSelf());
    EXPECT_EQ(TextOf("Equip"), "Equip");

    // Read before the tap, since equipping changes the total. The combat power is a string, so the
    // two readings are compared through GameTool and not with a numeric operator.
    const std::string before = TQ_CalculateInfo::CalculateCombat();
    ASSERT_TRUE(game.Tap("EquipBtn"));
    EXPECT_EQ(Save().WeaponIndex, 3);
    // Equipping copies the item's take bonus into the attack total. The fight's figure is thus a
    // second value beside the record, which matters once the item is enhanced.
    EXPECT_EQ(Save().TotalAttack.Weapon_TakeAttribute, Save().EquipmentInfos[3].TakeAttribute);
    EXPECT_TRUE(Cell(3).EquippedTip->ActiveSelf());
    EXPECT_EQ(MarkedCells(), 1);
    EXPECT_EQ(TextOf("Equip"), "Equipped");
    EXPECT_FALSE(Interactable(Page().EquipBtn));
    const std::string after = TQ_CalculateInfo::CalculateCombat();
    EXPECT_FALSE(Lumo::GameTool::IsOrReduceStrings(before, after)) << before << " -> " << after;
    EXPECT_TRUE(PageOf<TQ_CombatTextTips>().IsShown());

    // Shown again, the page opens on the equipped weapon.
    Page().Hide();
    game.Run(0.6);
    ShowKind(true);
    EXPECT_EQ(Page().Selected(), &Cell(3));
}

TEST_F(EquipPageTest, AnEquippedArmourIsMarkedInTheArmourListOnly) {
    Chips(35, 1);
    ShowKind(false);
    ASSERT_TRUE(TapNode(Cell(4).Btn->GetNode()));
    ASSERT_TRUE(game.Tap("EquipBtn"));
    EXPECT_EQ(Save().ArmorIndex, 35);
    EXPECT_EQ(Save().TotalHp.Armor_TakeAttribute, Save().EquipmentInfos[35].TakeAttribute);
    EXPECT_TRUE(Cell(4).EquippedTip->ActiveSelf());
    // Each kind has its own index in the save, and -1 means that nothing is equipped. Equipping
    // armour must leave the weapon's index alone.
    EXPECT_EQ(Save().WeaponIndex, -1);
    Page().Hide();
    game.Run(0.6);
    ShowKind(true);
    // The same page now shows weapons. Its fifth cell, marked a moment ago for armour 35, has to
    // lose the mark, and with no weapon owned the choice falls back to the first cell.
    EXPECT_EQ(MarkedCells(), 0);
    EXPECT_EQ(Page().Selected(), &Cell(0));
}

TEST_F(EquipPageTest, EnhanceSpendsTheChipsForEveryLevelTheyBuyAndTheDotFollows) {
    Chips(5, 9);
    ShowKind(true);
    EXPECT_TRUE(Page().RedDot->ActiveSelf());
    EXPECT_TRUE(Interactable(Page().EnhanceAllBtn));
    ASSERT_TRUE(TapNode(Cell(5).Btn->GetNode()));
    ASSERT_TRUE(game.Tap("EquipBtn"));
    // Kept from before the enhancement, so that the last line can prove the total did not follow
    // the record.
    const std::string copied = Save().TotalAttack.Weapon_TakeAttribute;
    ASSERT_TRUE(Interactable(Page().EnhanceBtn));
    ASSERT_TRUE(game.Tap("EnhanceBtn"));
    // One tap buys as many levels as the chips allow: the nine chips pay for exactly three, which
    // leaves 0 towards the 6 that the next level needs. The stored level 3 is shown as Lv.4.
    EXPECT_EQ(Save().EquipmentInfos[5].Level, 3);
    EXPECT_EQ(Cell(5).Level->GetText(), "Lv.4");
    EXPECT_EQ(TextOf("Card/Bg/Level"), "Lv.4");
    EXPECT_EQ(TextOf("Card/ProgressBack/ProgressText"), "0/6");
    EXPECT_FALSE(Interactable(Page().EnhanceBtn));
    EXPECT_FALSE(Page().RedDot->ActiveSelf());
    // The card shows the grown take bonus; the total keeps the copy made when it was equipped.
    EXPECT_EQ(TextOf("TakeAttribute"),
              "+" + Lumo::GameTool::ToString(Save().EquipmentInfos[5].TakeAttribute, "p2", true));
    EXPECT_EQ(Save().TotalAttack.Weapon_TakeAttribute, copied);
}

TEST_F(EquipPageTest, EnhanceAllRaisesEveryItemOfTheShownKindAndListsThem) {
    Chips(1, 2);
    Chips(9, 5);
    // Record 40 is armour, at position 9 of its list. It has chips enough to rise, so its staying
    // at level 0 shows that the button keeps to the shown kind.
    Chips(40, 9);
    ShowKind(true);
    ASSERT_TRUE(game.Tap("EnhanceAllBtn"));
    EXPECT_EQ(Save().EquipmentInfos[1].Level, 1);
    EXPECT_EQ(Save().EquipmentInfos[9].Level, 2);
    EXPECT_EQ(Save().EquipmentInfos[40].Level, 0) << "armour waits for its own list";
    auto& list = PageOf<TQ_EnhanceAllUI>();
    EXPECT_TRUE(list.IsShown());
    // The rows count items and not levels: record 1 rose once and record 9 twice, which makes two
    // rows.
    EXPECT_EQ(list.RowCount(), 2u);
    EXPECT_FALSE(Interactable(Page().EnhanceAllBtn));
}

TEST_F(EquipPageTest, GoSummonOpensTheSummonTabAndClosesThePage) {
    for (const char* key : {"ShopIcon", "ShopEquip"}) Open(key);
    ShowKind(true);
    ASSERT_TRUE(game.Tap("ToSummonBtn"));
    game.Run(0.6);
    EXPECT_TRUE(PageOf<TQ_SummonUI>().IsShown());
    EXPECT_FALSE(Page().IsShown());
}

TEST_F(EquipPageTest, ADrawnCellOpensTheDetailsOfItsItem) {
    SetGems("500");
    for (const char* key : {"ShopIcon", "ShopEquip"}) Open(key);
    Lumo::ViewMgr::ShowViewPage<TQ_SummonUI>();
    game.Run(0.6);
    ASSERT_TRUE(game.Tap("SummonEquipBtn/Summon11"));
    game.Run(3);
    auto& result = PageOf<TQ_SummonResultUI>();
    ASSERT_FALSE(result.Items().empty());
    // Any drawn cell would do. What was drawn is not fixed here, so the expected texts below are
    // built from the save record at the cell's own index.
    const TQ_SummonItem& cell = *result.Items().back();
    ASSERT_TRUE(TapNode(cell.Btn->GetNode()));
    game.Run(0.6);
    auto& details = PageOf<TQ_EquipInfoUI>();
    EXPECT_TRUE(details.IsShown());
    EXPECT_EQ(details.Shown(), cell.Index);
    const TQ_EquipmentInfo& record = Save().EquipmentInfos.at(static_cast<std::size_t>(cell.Index));
    // The path starts at the details page because the equipment page has a Card/Bg/Level label
    // too.
    EXPECT_EQ(TextOf("TQ_EquipInfoUI/Popup/Card/Bg/Level"), "Lv." + std::to_string(record.Level + 1));
    EXPECT_EQ(TextOf("TQ_EquipInfoUI/Popup/Card/BonusRow/OwnAttribute"),
              "+" + Lumo::GameTool::ToString(record.OwnAttribute, "p2", true));
}

}  // namespace
}  // namespace collect_test
