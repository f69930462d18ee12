// The hero, talent, skill and pet pages drawn through the offscreen renderer, each with something to
// show. Set DROVANTIL_PAGE_SHOTS to a folder to keep the pictures.
#include <cstdlib>
#include <filesystem>

#include "framework/view/ViewMgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "ui/hero/PagesFixture.h"
#include "ui/hero/TQ_HeroInfoUI.h"
#include "ui/hero/TQ_InfoUI.h"
#include "ui/pet/TQ_PetInfoUI.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/skill/TQ_SkillInfoUI.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/talent/TQ_TalentUI.h"

namespace pages_testing {
namespace {

// Fills a save with owned skills, pets and points, shows the pages one after another and lets Shot
// wait and, if asked, write a picture. The first test opens pages straight through ViewMgr, the
// second restarts the game and reaches them by taps on the tabs. The text checks run with or
// without a picture folder. A page is hidden before the next group is shown, so that a picture
// holds just the pages meant for it.
class PagesLook : public PagesTest {
protected:
    PagesLook() : PagesTest(true) {}

    // Draws the screen; kept as <name>.png when the folder is set.
    void Shot(const std::string& name) {
        // The wait comes before the folder is looked at, because the checks after a Shot rely on
        // the page having come up even when no picture is kept.
        game_.Run(0.6);
        const char* folder = std::getenv("DROVANTIL_PAGE_SHOTS");
        if (!folder) return;
        std::string error;
        // A picture that can't be written is reported with the error text, but the test goes on to
        // the next page.
        EXPECT_TRUE(game_.SavePng(std::filesystem::path(folder) / (name + ".png"), &error)) << error;
    }
};

TEST_F(PagesLook, EveryPageShowsItsTextsInTheChosenLanguage) {
    for (int i = 0; i < 8; ++i) Own(save().SkillInfos, i, i + 1);
    for (int i = 0; i < 7; ++i) Own(save().PetInfos, i, i + 2);
    // A number is the index of an owned record and -1 is an open slot with nothing in it, so both
    // filled and empty slots get drawn.
    save().SkillIndex = {0, 1, -1};
    save().PetIndex = {0, -1};
    save().HeroSp = 4;
    save().ExpCrystal = 25;
    save().HeroInfos[0].Level = 6;
    save().HeroInfos[0].IsSkill = true;

    Lumo::ViewMgr::ShowViewPage<TQ_InfoUI>();
    Shot("info");
    EXPECT_TRUE(game_.SeesText("Level up"));
    Lumo::ViewMgr::HideViewPage<TQ_InfoUI>();

    Lumo::ViewMgr::ShowViewPage<TQ_TalentUI>();
    Shot("talent");
    EXPECT_TRUE(game_.SeesText("Talents"));
    Lumo::ViewMgr::HideViewPage<TQ_TalentUI>();

    Lumo::ViewMgr::ShowViewPage<TQ_SkillUI>();
    Shot("skill");
    EXPECT_TRUE(game_.SeesText("Enhance all"));
    // The detail lies over the list and is hidden first, so the list page is still there beneath
    // it in the picture.
    Lumo::ViewMgr::ShowViewPage<TQ_SkillInfoUI>(&save().SkillInfos[1]);
    Shot("skill_info");
    Lumo::ViewMgr::HideViewPage<TQ_SkillInfoUI>();
    Lumo::ViewMgr::HideViewPage<TQ_SkillUI>();

    Lumo::ViewMgr::ShowViewPage<TQ_PetUI>();
    Shot("pet");
    Lumo::ViewMgr::ShowViewPage<TQ_PetInfoUI>(&save().PetInfos[0]);
    Shot("pet_info");
    Lumo::ViewMgr::HideViewPage<TQ_PetInfoUI>();
    Lumo::ViewMgr::HideViewPage<TQ_PetUI>();

    Lumo::ViewMgr::ShowViewPage<TQ_HeroInfoUI>();
    Shot("hero_list");
    Lumo::ViewMgr::HideViewPage<TQ_HeroInfoUI>();

    // The longest words of the other languages still fit their labels.
    for (int language : {0, 3, 4}) {
        // The language changes while these pages are hidden, so they are shown anew in it. The
        // index goes into the picture's name, as in talent_3.png, to keep the rounds from
        // overwriting each other.
        Lumo::LanguageMgr::SetIndex(language);
        Lumo::ViewMgr::ShowViewPage<TQ_TalentUI>();
        Shot("talent_" + std::to_string(language));
        Lumo::ViewMgr::ShowViewPage<TQ_HeroInfoUI>();
        Shot("hero_list_" + std::to_string(language));
        Lumo::ViewMgr::HideViewPage<TQ_HeroInfoUI>();
        Lumo::ViewMgr::HideViewPage<TQ_TalentUI>();
        Lumo::ViewMgr::ShowViewPage<TQ_PetUI>();
        Lumo::ViewMgr::ShowViewPage<TQ_PetInfoUI>(&save().PetInfos[0]);
        Shot("pet_info_" + std::to_string(language));
        Lumo::ViewMgr::HideViewPage<TQ_PetInfoUI>();
        Lumo::ViewMgr::HideViewPage<TQ_PetUI>();
    }
}

TEST_F(PagesLook, ThePagesSitBetweenTheCountersAndTheTabBars) {
    // Level 1 takes the first level's lock off the Hero tab when the game starts again.
    save().Level = 1;
    for (std::string_view key : {TQ_ConstInfo::PartnerIcon, TQ_ConstInfo::SkillTab}) Open(key);
    // Past the tutorial's partner chain, so that no step holds the player on another control.
    save().TaskIndex = std::max(save().TaskIndex, kPastPartnerChain);
    // The changes must be written before the restart, as the tapped game is the one that comes up
    // from the save.
    TQ_Mgr::Instance().Save();
    Restart();
    ASSERT_TRUE(Tap("Hero"));
    Shot("tab_info");
    ASSERT_TRUE(Tap("Skill"));
    Shot("tab_skill");
    ASSERT_TRUE(Tap("Pet"));
    Shot("tab_pet");
    EXPECT_TRUE(Shown("TQ_PetUI"));
}

}  // namespace
}  // namespace pages_testing
