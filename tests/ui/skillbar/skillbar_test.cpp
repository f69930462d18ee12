// The skill bar as a player uses it: tapping slots and the auto-cast switch, the in-use overlay and the
// cooldown, the locked and empty slots, and the fight taking every skill back at its transitions.
#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/node.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/language/LanguageMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/unlock/TQ_UnlockCtr.h"
#include "skillbar_fixture.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/skillbar/TQ_SkillBar.h"

namespace skillbar::testing {
namespace {

// Three open slots: the first two hold the first two skills, the third is empty; the rest are locked.
void TwoEquipped(TQ_SaveInfo& save) {
    save.SkillIndex = {0, 1, TQ_SkillBar::kEmptySlot};
}

// Skill indices count from 0 and table groups from 101, so index 4 reads group "105", here at
// level 0. The index must belong to a skill with such a row, as the result is dereferenced at
// once.
const SkillDataConfigData& FirstRow(int skill) {
    return *TQ_SkillBase::LevelRow(std::to_string(101 + skill), 0);
}

// The hero tab is open on its skill page.
bool SkillPageOpen() {
    TQ_HeroUI* hero = Lumo::ViewMgr::GetViewPage<TQ_HeroUI>();
    return hero && hero->IsShown() && hero->Skill && hero->Skill->isOn;
}

TEST_F(SkillBarTest, ATapCastsTheSkill_TheSlotIsInUseForItsLifetimeThenCoolsDownForItsCooldown) {
    Open([](TQ_SaveInfo& save) {
        TwoEquipped(save);
        save.TotalSkillCDProp.Blessings = "0.2";  // cooldowns at 0.8
    });
    // The blessing of 0.2 shortens the cooldown alone: a CoolDown of 10 would become 8 seconds,
    // while the lifetime stays as the table gives it.
    const float lifetime = FirstRow(0).MinCD, cooldown = FirstRow(0).CoolDown * 0.8f;
    ASSERT_TRUE(Game().Tap("Slot0"));
    EXPECT_EQ(Live(), (std::vector<std::string>{"TQ_Skill1"}));
    EXPECT_TRUE(MaskShown(0));
    EXPECT_FALSE(Game().IsTappable("Slot0")) << "busy while the skill acts";
    EXPECT_TRUE(Game().IsTappable("Slot1"));

    Game().Run(lifetime);
    EXPECT_TRUE(Live().empty());
    EXPECT_FALSE(MaskShown(0));
    // The cooldown is counted from the end of the skill and not from the tap, so the fill is still
    // full here.
    EXPECT_NEAR(CooldownFill(0), 1, 0.02);
    Game().Run(cooldown / 2);
    EXPECT_NEAR(CooldownFill(0), 0.5, 0.02) << "the fill empties evenly";
    EXPECT_FALSE(Game().IsTappable("Slot0"));
    // The extra tenth of a second carries the run past the end, which lets the fill be compared
    // with exactly 0.
    Game().Run(cooldown / 2 + 0.1);
    EXPECT_EQ(CooldownFill(0), 0);
    EXPECT_TRUE(Game().IsTappable("Slot0"));
    EXPECT_TRUE(Live().empty()) << "with auto-cast off nothing is cast by itself";
    ASSERT_TRUE(Game().Tap("Slot0"));
    EXPECT_EQ(Live(), (std::vector<std::string>{"TQ_Skill1"}));
}

TEST_F(SkillBarTest, TheAutoSwitchCastsEveryEquippedSkillAndRecastsEachTheMomentItIsReady) {
    Open(TwoEquipped);
    engine::Text& label = *Bar().AutoSkillText;
    EXPECT_EQ(label.GetText(), Lumo::LanguageMgr::GetLanguage("AutoSkillClose"));
    ASSERT_TRUE(Game().Tap("AutoSkill"));
    EXPECT_TRUE(Save().IsAutoSkill);
    EXPECT_EQ(label.GetText(), Lumo::LanguageMgr::GetLanguage("AutoSkillOpen"));
    // The list is in casting order, so this also shows that the switch casts the slots from left
    // to right.
    EXPECT_EQ(Live(), (std::vector<std::string>{"TQ_Skill1", "TQ_Skill2"}));

    // The second skill lives shorter than the first and has the same cooldown, so it comes back first.
    ASSERT_LT(FirstRow(1).MinCD, FirstRow(0).MinCD);
    // Just 0.05 seconds after the second skill's return. The first is still cooling down, because
    // its cooldown began later by the difference of the two lifetimes.
    Game().Run(FirstRow(1).MinCD + FirstRow(1).CoolDown + 0.05);
    EXPECT_EQ(Live(), (std::vector<std::string>{"TQ_Skill2"}));
    // Now the first skill's return is 0.05 seconds past as well. It joins behind the second, which
    // was recast earlier and is still acting.
    Game().Run(FirstRow(0).MinCD - FirstRow(1).MinCD);
    EXPECT_EQ(Live(), (std::vector<std::string>{"TQ_Skill2", "TQ_Skill1"}));

    ASSERT_TRUE(Game().Tap("AutoSkill"));
    EXPECT_FALSE(Save().IsAutoSkill);
    EXPECT_EQ(label.GetText(), Lumo::LanguageMgr::GetLanguage("AutoSkillClose"));
    // Switching off lets live skills run out. The wait covers a full lifetime and cooldown, so a
    // recast would have happened by now if the switch still caused one.
    Game().Run(FirstRow(0).MinCD + FirstRow(0).CoolDown + 0.1);
    EXPECT_TRUE(Live().empty());

    // A skill equipped while auto-cast is on goes at once.
    ASSERT_TRUE(Game().Tap("AutoSkill"));
    Game().Run(FirstRow(0).MinCD + 0.1);
    // Writing the record alone does not reach the bar; the refresh that follows makes it read the
    // new skill. Index 5 is TQ_Skill6, and as the newest cast it stands last whatever else is
    // live.
    Save().SkillIndex[2] = 5;
    Bar().RefreshSkillUI();
    EXPECT_EQ(Live().back(), "TQ_Skill6");
}

TEST_F(SkillBarTest, ALockedSlotTellsHowItOpensAndAnEmptySlotLeadsToTheSkillPage) {
    Open(TwoEquipped);
    // The record has three entries, 0 to 2, so slot 3 is past its end and therefore locked.
    ASSERT_TRUE(Game().Tap("Slot3"));
    Game().Run(0.2);
    const std::string hint = TQ_Mgr::Instance().UnlockCtr().GetUnlockDesc("SkillPos", 3);
    // Makes sure the hint is a known key first, so that the text looked for next is a real
    // translation.
    ASSERT_TRUE(Lumo::LanguageMgr::HasKey(hint)) << hint;
    EXPECT_TRUE(Game().SeesText(Lumo::LanguageMgr::GetLanguage(hint))) << hint;
    EXPECT_TRUE(Live().empty());
    EXPECT_FALSE(SkillPageOpen());
    ASSERT_TRUE(Game().Tap("Slot2"));
    Game().Run(0.6);
    EXPECT_TRUE(SkillPageOpen());
    EXPECT_TRUE(Live().empty());
}

TEST_F(SkillBarTest, AFightTransitionTakesEverySkillBack_AndASlotEmptiedWhileItsSkillActedIsUsableAgain) {
    Open(TwoEquipped);
    ASSERT_TRUE(Game().Tap("Slot0"));
    ASSERT_TRUE(Game().Tap("Slot1"));
    // Fetched before the transition, since the live list is empty afterwards. The object outlives
    // its place in the list and is only switched off, which is checked through this pointer.
    TQ_SkillBase* first = Bar().LiveSkills().front().Get();
    // The skill page empties the first slot while its skill acts.
    Save().SkillIndex[0] = TQ_SkillBar::kEmptySlot;
    Bar().RefreshSkillUI();
    EXPECT_FALSE(Game().IsTappable("Slot0"));

    RefreshFromFight(2);
    EXPECT_TRUE(Live().empty());
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_FALSE(MaskShown(0));
    EXPECT_FALSE(MaskShown(1));
    ASSERT_TRUE(Game().Tap("Slot1")) << "ready again at once, without its cooldown";
    EXPECT_FALSE(SkillPageOpen());
    // The slot was emptied while its skill acted, so this tap opens the skill page and casts
    // nothing.
    ASSERT_TRUE(Game().Tap("Slot0"));
    Game().Run(0.6);
    EXPECT_TRUE(SkillPageOpen());
    EXPECT_EQ(Live(), (std::vector<std::string>{"TQ_Skill2"}));
}

// Counted from the first call, its cast is due at 2 seconds and the second call's at 3. The checks
// fall at 2.05 and 3.05, just after each.
TEST_F(SkillBarTest, TwoTransitionsASecondApartWithAutoCastOnCastEachSkillOnce) {
    Open([](TQ_SaveInfo& save) { save.SkillIndex = {0}; });
    ASSERT_TRUE(Game().Tap("AutoSkill"));
    ASSERT_EQ(Live().size(), 1u);
    RefreshFromFight(2);
    Game().Run(1);
    RefreshFromFight(2);
    EXPECT_TRUE(Live().empty());
    Game().Run(1.05);
    ASSERT_EQ(Live().size(), 1u) << "the first call's cast, two seconds after it";
    TQ_SkillBase* cast = Bar().LiveSkills().front().Get();
    Game().Run(1);
    ASSERT_EQ(Live().size(), 1u) << "the second call's cast finds the slot busy";
    // The count alone would also be 1 if the skill had been taken back and cast anew; the same
    // pointer rules that out.
    EXPECT_EQ(Bar().LiveSkills().front().Get(), cast);
}

struct SwapCase {
    int replacement;  // what the slot holds once its skill is out
    std::vector<std::string> castAfterCooldown;
};

class SwappedWhileActing : public SkillBarTest, public ::testing::WithParamInterface<SwapCase> {};

TEST_P(SwappedWhileActing, TheSkillLivesOutItsTimeThenTheSlotCoolsDownAsItThenCastsWhatItHolds) {
    Open([](TQ_SaveInfo& save) { save.SkillIndex = {0}; });
    ASSERT_TRUE(Game().Tap("AutoSkill"));
    Save().SkillIndex[0] = GetParam().replacement;
    Bar().RefreshSkillUI();
    EXPECT_EQ(Live(), (std::vector<std::string>{"TQ_Skill1"})) << "the first skill goes on";
    // The first skill's cooldown, longer than the fifth's.
    ASSERT_GT(FirstRow(0).CoolDown, FirstRow(4).CoolDown);
    // Stops 0.2 seconds before the first skill's cooldown ends. Had the slot taken over the fifth
    // skill's shorter cooldown, the new skill could already be out. The next run ends 0.1 seconds
    // past the end.
    Game().Run(FirstRow(0).MinCD + FirstRow(0).CoolDown - 0.2);
    EXPECT_TRUE(Live().empty());
    EXPECT_FALSE(Game().IsTappable("Slot0"));
    Game().Run(0.3);
    EXPECT_EQ(Live(), GetParam().castAfterCooldown);
}

INSTANTIATE_TEST_SUITE_P(Slots, SwappedWhileActing,
                         ::testing::Values(SwapCase{4, {"TQ_Skill5"}}, SwapCase{TQ_SkillBar::kEmptySlot, {}}),
                         [](const auto& info) {
                             // Test names within a suite must be unique, so a further case with a
                             // skill in the slot needs a name of its own.
                             return info.param.replacement < 0 ? "Emptied" : "Replaced";
                         });

TEST_F(SkillBarTest, AllTwentySkillsCastByHandAndByTheAutoSwitch) {
    Open();
    const int count = static_cast<int>(Save().SkillInfos.size());
    ASSERT_EQ(count, 20);
    for (int skill = 0; skill < count; ++skill) {
        SCOPED_TRACE("skill " + std::to_string(skill + 1));
        // Full hit points before each cast, so that any loss found below comes from this skill and
        // not from an earlier one.
        HealWave();
        Save().SkillIndex = {skill};
        Bar().RefreshSkillUI();
        ASSERT_TRUE(Game().Tap("Slot0"));
        EXPECT_EQ(Live(), (std::vector<std::string>{"TQ_Skill" + std::to_string(skill + 1)}));
        Game().Run(Bar().LiveSkills().front()->GetTargetTime() + 1.5);
        const bool struck = Enemies().front()->Hp() != kToughHp;
        EXPECT_EQ(struck, skill != 3) << "every skill but the buff strikes the wave";
        // Takes the skill back and clears its cooldown; otherwise slot 0 would refuse the next
        // tap.
        RefreshFromFight(0);
    }

    ASSERT_TRUE(Game().Tap("AutoSkill"));
    // Twenty skills in groups of six: 0 to 5, 6 to 11, 12 to 17, and a last group of just 18 and
    // 19.
    for (int first = 0; first < count; first += 6) {
        std::vector<int> slots;
        std::vector<std::string> expected;
        for (int skill = first; skill < std::min(first + 6, count); ++skill) {
            slots.push_back(skill);
            expected.push_back("TQ_Skill" + std::to_string(skill + 1));
        }
        Save().SkillIndex = slots;
        // The transition comes before the redraw because it frees the slots of the previous group.
        // Slots still in use would keep their old skills and not cast the new ones.
        RefreshFromFight(0);
        Bar().RefreshSkillUI();
        EXPECT_EQ(Live(), expected);
    }
}

}  // namespace
}  // namespace skillbar::testing
