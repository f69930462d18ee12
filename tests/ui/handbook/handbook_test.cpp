// The handbook as a player uses it: a set opens once every member is owned and up to its level, and
// each free enhance adds its step to the bonuses the hero fights with.
#include <cstdlib>

#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/language/LanguageMgr.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/summon/TQ_SummonCtr.h"
#include "ui/collect_fixture.h"
#include "ui/handbook/TQ_CollectionItem.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/reward/TQ_CombatTextTips.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

namespace collect_test {
namespace {

// Plays the handbook, where sets of weapons, skills or partners are enhanced for free and their
// bonuses add up in CollectionIntensify. Own and Raise bring the members of a set to the wanted
// state in the save, RefreshUI makes the page read it again, and a tap on the row's button
// enhances the set. A set at level n asks for members whose stored level is at least n, so each
// enhancement raises its own bar. The dots on the page's tabs and on the upgrade panel have to
// agree with what can be enhanced. Rows are found by group and set id, since their order on the
// page changes.
class HandbookTest : public CollectTest {
protected:
    TQ_CollectionUI& Page() { return PageOf<TQ_CollectionUI>(); }
    // The row of the set with that id, and its entry in the save record.
    TQ_CollectionItem& Row(std::string_view group, std::string_view id) {
        for (const auto& row : Page().Rows(group)) {
            if (row->Info()->ID == id) return *row;
        }
        // The failure is recorded without stopping the test, and the first row is returned only to
        // give the reference something to bind to. The group must therefore have at least one row.
        ADD_FAILURE() << "no set " << id;
        return *Page().Rows(group).front();
    }
    void Own(SummonType kind, const TQ_CollectionInfo& set, int chips) {
        // The table counts members from 1 and the records count from 0, so member 1 is record 0.
        for (int member : set.TargetIndexs) TQ_Mgr::Instance().SummonCtr().AddChip(kind, member - 1, chips);
    }
    // Writes the stored level straight into the records, past the chips and the pages, so a test
    // has to call RefreshUI afterwards. Only equipment and skills are handled; another kind
    // changes nothing.
    void Raise(SummonType kind, const TQ_CollectionInfo& set, int levels) {
        for (int member : set.TargetIndexs) {
            if (kind == SummonType::equip)
                Save().EquipmentInfos[static_cast<std::size_t>(member - 1)].Level = levels;
            if (kind == SummonType::skill)
                Save().SkillInfos[static_cast<std::size_t>(member - 1)].Level = levels;
        }
    }
    void OpenPage() {
        Lumo::ViewMgr::ShowViewPage<TQ_CollectionUI>();
        game.Run(0.6);
    }
    bool Enhanceable(TQ_CollectionItem& row) { return row.IntensifyBtn->IsInteractable(); }
};

TEST_F(HandbookTest, ASetOpensWhenEveryMemberIsOwnedAndUpToItsLevel) {
    // "13001": three weapons, attack 20 a level.
    OpenPage();
    TQ_CollectionItem& row = Row("equip", "13001");
    // A reference to the live entry and not a copy: the checks on Level and OwnValue further down
    // see what each enhancement wrote.
    const TQ_CollectionInfo& set = *row.Info();
    ASSERT_EQ(set.Type, IntensifyType::ATK);
    ASSERT_EQ(set.OwnValue_Growth, "20");
    TQ_Mgr::Instance().SummonCtr().AddChip(SummonType::equip, set.TargetIndexs[0] - 1, 1);
    Page().RefreshUI();
    EXPECT_FALSE(Enhanceable(row));
    // Both numbers are shown one above the stored level. An owned member at level 0 reads 1 of 1,
    // and a member not owned reads 0 of 1.
    EXPECT_EQ(row.Level[0]->GetText(), "Lv.1/1");
    EXPECT_EQ(row.Level[1]->GetText(), "Lv.0/1");
    EXPECT_TRUE(row.Lock[1]->ActiveSelf());
    EXPECT_FALSE(row.Items[3]->ActiveSelf()) << "a set of three hides its fourth slot";
    EXPECT_FALSE(Page().RedDots[0]->ActiveSelf());
    EXPECT_FALSE(PageOf<TQ_UpgradeUI>().RedCollection->ActiveSelf());

    // The first member gets a second chip here, which does no harm: the set asks for ownership and
    // level, not for a number of chips.
    Own(SummonType::equip, set, 1);
    Page().RefreshUI();
    EXPECT_TRUE(Enhanceable(row));
    EXPECT_TRUE(Page().RedDots[0]->ActiveSelf());
    EXPECT_TRUE(PageOf<TQ_UpgradeUI>().RedCollection->ActiveSelf());
    EXPECT_EQ(row.GetNode().SiblingIndex(), 0) << "a set that can be enhanced comes first";

    const std::string before = TQ_CalculateInfo::CalculateCombat();
    ASSERT_TRUE(TapNode(row.IntensifyBtn->GetNode()));
    EXPECT_EQ(set.Level, 1);
    EXPECT_EQ(set.OwnValue, "20");
    EXPECT_EQ(Save().CollectionIntensify.ATK, "20");
    EXPECT_FALSE(Lumo::GameTool::IsOrReduceStrings(before, TQ_CalculateInfo::CalculateCombat()));
    EXPECT_TRUE(PageOf<TQ_CombatTextTips>().IsShown());
    // Now every member must reach level 1, shown as Lv.2.
    EXPECT_FALSE(Enhanceable(row));
    EXPECT_EQ(row.Level[0]->GetText(), "Lv.1/2");
    EXPECT_FALSE(Page().RedDots[0]->ActiveSelf());
    EXPECT_FALSE(PageOf<TQ_UpgradeUI>().RedCollection->ActiveSelf());
    EXPECT_NE(row.Name->GetText().find("1"), std::string::npos) << row.Name->GetText();

    Raise(SummonType::equip, set, 1);
    Page().RefreshUI();
    ASSERT_TRUE(TapNode(row.IntensifyBtn->GetNode()));
    // The second enhancement has just gone through, so the set now asks for stored level 2 while
    // its members are at 1. Enhance is called directly to show that the refusal lies in the row
    // itself and not only in its button.
    ASSERT_TRUE(Row("equip", "13001").Enhance() == false);
    Raise(SummonType::equip, set, 2);
    Page().RefreshUI();
    ASSERT_TRUE(TapNode(row.IntensifyBtn->GetNode()));
    // Three enhancements at 20 each give 60, both on the set and in the sum that the save keeps.
    EXPECT_EQ(set.OwnValue, "60");
    EXPECT_EQ(Save().CollectionIntensify.ATK, "60");
    EXPECT_EQ(row.Value->GetText(), Lumo::LanguageMgr::GetLanguage("BaseAttack") + "+60");
}

TEST_F(HandbookTest, AnAttackSpeedSetAddsItsStepToTheFloatSum) {
    // "13014": three skills, attack speed 0.02 a level.
    OpenPage();
    // The second tab holds the skills. Only one view may be active at a time, so the first has to
    // go when the second comes.
    ASSERT_TRUE(TapNode(Page().Btns[1]->GetNode()));
    EXPECT_TRUE(Page().Views[1]->ActiveSelf());
    EXPECT_FALSE(Page().Views[0]->ActiveSelf());
    TQ_CollectionItem& row = Row("skill", "13014");
    const TQ_CollectionInfo& set = *row.Info();
    ASSERT_EQ(set.Type, IntensifyType::ASPD);
    Own(SummonType::skill, set, 1);
    Page().RefreshUI();
    ASSERT_TRUE(TapNode(row.IntensifyBtn->GetNode()));
    // The first enhancement needed only owned members at level 0; the second needs them at stored
    // level 1.
    Raise(SummonType::skill, set, 1);
    Page().RefreshUI();
    ASSERT_TRUE(TapNode(row.IntensifyBtn->GetNode()));
    EXPECT_EQ(set.Level, 2);
    // This sum is a float, unlike the attack sum, which is a string. Two steps of 0.02 are
    // therefore compared with a tolerance, and the row shows 0.04 as 4%.
    EXPECT_NEAR(Save().CollectionIntensify.ASPD, 0.04f, 1e-6f);
    EXPECT_EQ(row.Value->GetText(), Lumo::LanguageMgr::GetLanguage("BaseAttackSpeed") + "+4%");
}

TEST_F(HandbookTest, TheUpgradePanelsShortcutOpensItOnceThePartnersSummonIsOpen) {
    EXPECT_FALSE(Shown("Collection"));
    for (const char* key : {"ShopIcon", "ShopPartner"}) Open(key);
    // The locks are refreshed by hand after the keys are opened, so that the shortcut is shown
    // before the tap looks for it.
    engine::Single<TQ_Seams>().refreshLocks();
    game.Run(0.1);
    ASSERT_TRUE(game.Tap("Collection"));
    game.Run(0.6);
    EXPECT_TRUE(Page().IsShown());
    ASSERT_TRUE(game.Tap("TQ_CollectionUI/Popup/CloseBtn"));
    game.Run(0.6);
    EXPECT_FALSE(Page().IsShown());
}

TEST_F(HandbookTest, SummonsAndLevelUpsRedrawTheHandbookAndItsDots) {
    SetGems("1500");
    for (const char* key : {"ShopIcon", "ShopPartner"}) Open(key);
    // The dot on the upgrade panel follows without the page ever being opened.
    EXPECT_FALSE(PageOf<TQ_UpgradeUI>().RedCollection->ActiveSelf());
    // One chip for each partner makes every partner set complete at its first level, whichever
    // members it lists.
    for (const auto& record : Save().PetInfos)
        TQ_Mgr::Instance().SummonCtr().AddChip(SummonType::partner, record.Index, 1);
    TQ_Mgr::Instance().SummonCtr().Summon(SummonType::partner, 11, false);
    // RefreshUI is not called in this test: the dots have to change through the summon
    // controller's own work. Partners belong to the third tab, so the first tab's dot must stay
    // dark.
    EXPECT_TRUE(PageOf<TQ_UpgradeUI>().RedCollection->ActiveSelf());
    EXPECT_TRUE(Page().RedDots[2]->ActiveSelf());
    EXPECT_FALSE(Page().RedDots[0]->ActiveSelf());
}

}  // namespace
}  // namespace collect_test
