// The pages reached as a player reaches them: the Hero tab with its sub-tabs and the Pet tab, and
// the hint dots that the red-dot rules light on those tabs.
#include "battle/level/TQ_LevelPages.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_ConstInfo.h"
#include "ui/hero/PagesFixture.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/pet/TQ_PetUI.h"

namespace pages_testing {
namespace {

class Tabs : public PagesTest {
protected:
    void SetUp() override {
        PagesTest::SetUp();
        // A game past its first level, with the pet tab and the skill sub-tab open, started again.
        save().Level = 1;
        for (std::string_view key : {TQ_ConstInfo::PartnerIcon, TQ_ConstInfo::SkillTab}) Open(key);
        // Past the tutorial's partner chain, so that no step holds the player on another control.
        save().TaskIndex = std::max(save().TaskIndex, kPastPartnerChain);
        TQ_Mgr::Instance().Save();
        Restart();
    }
    bool PageShown(std::string_view page) { return game_.Find(page) != nullptr; }
};

TEST_F(Tabs, TheHeroTabsSubTabsAndThePetTabOpenThePages) {
    ASSERT_TRUE(Tap("Hero"));
    game_.Run(0.6);
    EXPECT_TRUE(PageShown("TQ_InfoUI"));
    ASSERT_TRUE(Tap("Skill"));
    game_.Run(0.6);
    EXPECT_TRUE(PageShown("TQ_SkillUI"));
    EXPECT_FALSE(PageShown("TQ_InfoUI"));
    ASSERT_TRUE(Tap("Talent"));
    game_.Run(0.6);
    EXPECT_TRUE(PageShown("TQ_TalentUI"));
    ASSERT_TRUE(Tap("Pet"));
    game_.Run(0.6);
    EXPECT_TRUE(PageShown("TQ_PetUI"));
    EXPECT_FALSE(PageShown("TQ_TalentUI"));
}

TEST_F(Tabs, DotsFollowTheirRulesOnTheTabs) {
    scopes = {"TQ_MainUI", "TQ_HeroUI"};
    EXPECT_EQ(Nth("HeroRedDots", 0), nullptr);
    // Hero points for a talent light the Hero tab.
    save().HeroSp = 1;
    TQ_RedDotCtr::Instance().RefreshRedDot(Lumo::CostType::HeroSp);
    EXPECT_NE(Nth("HeroRedDots", 0), nullptr);
    ASSERT_TRUE(Tap("Hero"));
    game_.Run(0.6);
    EXPECT_NE(Nth("TalentRedDots", 0), nullptr);

    // An open pet slot with no partner lights the Pet tab once the pet page has drawn its slots.
    save().PetIndex = {-1};
    Lumo::ViewMgr::GetViewPage<TQ_PetUI>()->RefreshCurPetsUI();
    EXPECT_NE(Nth("PetRedDots", 0), nullptr);
}

TEST_F(Tabs, AClaimedTaskAndABossWinEachOpenTheNextSlot) {
    ASSERT_TRUE(save().SkillIndex.empty());
    Open(TQ_ConstInfo::SkillPos);
    Open(TQ_ConstInfo::PartnerPos);
    CallSeam(engine::Single<TQ_Seams>().refreshLocks);  // as the task chain calls it after a claim
    EXPECT_EQ(save().SkillIndex, std::vector<int>{-1});
    EXPECT_EQ(save().PetIndex, std::vector<int>{-1});
    Open(TQ_ConstInfo::SkillPos);
    CallPage(battle::Pages().RefreshLocks);  // as the fight calls it after a first boss win
    EXPECT_EQ(save().SkillIndex.size(), 2u);
    EXPECT_EQ(save().PetIndex.size(), 1u);
}

}  // namespace
}  // namespace pages_testing
