// The skill pages by taps: slots that open one step at a time, filling, relieving and replacing
// skills, the hints of locked slots, the dots of empty slots, and the detail of a skill.
#include <algorithm>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "framework/view/ViewMgr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "ui/hero/PagesFixture.h"
#include "ui/links/UiCalls.h"
#include "ui/skill/TQ_SkillInfoUI.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/skillbar/TQ_SkillBar.h"

namespace pages_testing {
namespace {

class SkillPage : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        scopes = {"TQ_SkillInfoUI", "TQ_SkillUI"};
    }
    TQ_SkillUI& Page() {
        TQ_SkillUI* page = Lumo::ViewMgr::ShowViewPage<TQ_SkillUI>();
        game_.Run(0.6);
        return *page;
    }
    // Taps a skill of the list, then the detail's equip button.
    void Equip(int index) {
        ASSERT_TRUE(TapCell("TQ_SkillItem", index));
        game_.Run(0.6);
        ASSERT_TRUE(Tap("EquipBtn"));
        game_.Run(0.6);
    }
    bool TapSlot(int slot) { return TapNode(Nth("CurSkillBgs", slot)); }
    // The icon of a slot of the battle screen's skill bar.
    const engine::Sprite* BarIcon(int slot) {
        TQ_SkillBar* bar = TQ_SkillBar::Find();
        if (!bar || slot >= static_cast<int>(bar->Skills.size())) return nullptr;
        return bar->Skills[slot]->GetNode().FindDeep("icon")->Get<engine::Image>()->sprite;
    }
    const engine::Sprite* Sprite(std::string_view name) { return game_.World().GetAssets().FindSprite(name); }
};

TEST_F(SkillPage, ANewGameHasOnlyLockedSlotsThatSayWhatOpensThem) {
    Page();
    ASSERT_TRUE(save().SkillIndex.empty());
    for (int slot = 0; slot < TQ_ConstInfo::SkillMaxCount; ++slot)
        EXPECT_EQ(Nth("CurSkills", slot)->Get<engine::Image>()->sprite,
                  game_.World().GetAssets().FindSprite("Lock"));
    ASSERT_TRUE(TapSlot(2));
    const std::string hint = ui::UnlockDesc(TQ_ConstInfo::SkillPos, 2);
    ASSERT_FALSE(hint.empty());
    EXPECT_TRUE(game_.SeesText(Lumo::LanguageMgr::GetLanguage(hint)));
}

TEST_F(SkillPage, SlotsOpenOneStepACall) {
    TQ_SkillUI& page = Page();
    Open(TQ_ConstInfo::SkillPos);
    page.SetLock();
    EXPECT_EQ(save().SkillIndex, std::vector<int>{-1});
    Open(TQ_ConstInfo::SkillPos);
    Open(TQ_ConstInfo::SkillPos);            // the same step met twice is still one slot
    save().BossFinish.push_back("1000205");  // and the step after it
    page.SetLock();
    EXPECT_EQ(save().SkillIndex.size(), 2u);
    page.SetLock();
    EXPECT_EQ(save().SkillIndex.size(), 3u);
    EXPECT_EQ(BarIcon(2), Sprite("Add"));
    EXPECT_EQ(BarIcon(3), Sprite("Lock"));
    EXPECT_TRUE(game_.World().Single<TQ_RedDots>().IsOn(TQ_RedDot::SkillSlot));
}

TEST_F(SkillPage, FillRelieveAndReplaceSlots) {
    for (int i = 0; i < 7; ++i) Own(save().SkillInfos, i);
    save().SkillIndex.assign(6, -1);
    Page();
    for (int i = 0; i < 6; ++i) Equip(i);
    EXPECT_EQ(save().SkillIndex, (std::vector<int>{0, 1, 2, 3, 4, 5}));
    EXPECT_FALSE(game_.World().Single<TQ_RedDots>().IsOn(TQ_RedDot::SkillSlot));
    EXPECT_TRUE(Nth("TQ_SkillItem", 0)->FindDeep("EquippedTip")->ActiveSelf());

    // A seventh skill asks which slot it replaces, with one button per slot.
    Equip(6);
    EXPECT_FALSE(Shown("TQ_SkillInfoUI"));
    for (int slot = 0; slot < 6; ++slot) EXPECT_NE(Nth("ReplaceSkills", slot), nullptr);
    ASSERT_TRUE(TapNode(Nth("ReplaceSkills", 2)));
    EXPECT_EQ(save().SkillIndex, (std::vector<int>{0, 1, 6, 3, 4, 5}));
    EXPECT_FALSE(Shown("ReplaceRow"));
    EXPECT_FALSE(Nth("TQ_SkillItem", 2)->FindDeep("EquippedTip")->ActiveSelf());
    EXPECT_EQ(BarIcon(2), Sprite("Skill_007"));  // the fight's skill bar casts the new one

    // A filled slot opens its skill, whose button relieves it.
    ASSERT_TRUE(TapSlot(1));
    game_.Run(0.6);
    EXPECT_EQ(TextOf("Equip"), "Unequip");
    ASSERT_TRUE(Tap("EquipBtn"));
    EXPECT_EQ(save().SkillIndex, (std::vector<int>{0, -1, 6, 3, 4, 5}));
    EXPECT_TRUE(Nth("CurSkillBgs", 1)->FindDeep("SkillRedDots")->ActiveSelf());
    EXPECT_TRUE(game_.World().Single<TQ_RedDots>().IsOn(TQ_RedDot::SkillSlot));
    EXPECT_EQ(BarIcon(1), Sprite("Add"));

    // A replacement not chosen is dropped when the page is shown again.
    Equip(1);
    Own(save().SkillInfos, 7);
    Equip(7);
    ASSERT_TRUE(Shown("ReplaceRow"));
    Lumo::ViewMgr::HideViewPage<TQ_SkillUI>();
    game_.Run(0.6);
    Page();
    EXPECT_FALSE(Shown("ReplaceRow"));
    EXPECT_EQ(save().SkillIndex, (std::vector<int>{0, 1, 6, 3, 4, 5}));
}

TEST_F(SkillPage, TheDetailOfASkillNotOwnedCannotEquip) {
    Page();
    ASSERT_TRUE(TapCell("TQ_SkillItem", 3));
    game_.Run(0.6);
    EXPECT_FALSE(Interactable("EquipBtn"));
    EXPECT_FALSE(Interactable("EnhanceBtn"));
}

TEST_F(SkillPage, EnhanceSpendsTheChipsOfEveryLevelTheyPayFor) {
    Own(save().SkillInfos, 2, 9);  // 2 + 3 + 4 chips: three levels
    Page();
    ASSERT_TRUE(TapCell("TQ_SkillItem", 2));
    game_.Run(0.6);
    ASSERT_TRUE(Tap("EnhanceBtn"));
    EXPECT_EQ(save().SkillInfos[2].Level, 3);
    EXPECT_EQ(save().SkillInfos[2].Chip, 0);
    EXPECT_EQ(TextOf("TQ_SkillInfoUI/Box/Card/Bg/Level"), "Lv.4");
    EXPECT_FALSE(Interactable("EnhanceBtn"));
    EXPECT_FALSE(game_.World().Single<TQ_RedDots>().IsOn(TQ_RedDot::HeroSkill));
}

TEST_F(SkillPage, TheDetailOfALevelZeroSkillReadsItsFirstRow) {
    Own(save().SkillInfos, 4, 5);
    Page();
    ASSERT_TRUE(TapCell("TQ_SkillItem", 4));
    game_.Run(0.6);
    const TQ_SkillInfo& skill = save().SkillInfos[4];
    const SkillDataConfigData& first = tables().skillDataConfigDatas.at(skill.GroupID).front();
    EXPECT_EQ(TextOf("TQ_SkillInfoUI/Box/Card/Bg/Level"), "Lv.1");
    EXPECT_EQ(TextOf("CdText"), fmt::format("{}s", first.CoolDown));
    std::string description = Lumo::LanguageMgr::GetLanguage("SkillInfo" + first.ID);
    std::replace(description.begin(), description.end(), ';', '\n');  // a label breaks lines there
    EXPECT_EQ(TextOf("Desc"), description);
    EXPECT_EQ(TextOf("ProgressText"), "5/2");
    EXPECT_TRUE(Interactable("EnhanceBtn"));
    EXPECT_TRUE(Interactable("EquipBtn"));
}

}  // namespace
}  // namespace pages_testing
