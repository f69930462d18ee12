// The main frame by taps: the tab locks, the hero tab's sub-tabs, and the settings page, whose
// switches and language take effect at once.
#include "engine/prefs/prefs.h"
#include "framework/language/LanguageMgr.h"
#include "framework/sound/MusicUtil.h"
#include "game/unlock/TQ_UnlockCtr.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/main/TQ_RemainsUI.h"
#include "ui/screen_fixture.h"
#include "ui/settings/TQ_SettingUI.h"

namespace screen_test {
namespace {

// Drives the main frame from the locked tabs of a new game to the hero sub-tabs and the settings
// page. A test taps a control, runs the game until the page has faded, then asks which nodes and
// texts are shown. What should outlast a session is checked by saving, restarting and looking
// again. The hero tab can't be tapped under the first level's lock, so tests that need it lift the
// lock first.
constexpr double kFade = 0.6;  // seconds a page takes to fade in or out

// OpenHeroTab hides the lock's node and leaves the saved level alone, so a test that restarts and
// needs the tab must set Level, as the lock test below does.
class MainFrameTest : public ScreenTest {
protected:
    // What the tutorial does once the first level is won.
    void OpenHeroTab() { PageOf<TQ_MainUI>().Locks[TQ_MainUI::kFirstLevelLock]->SetActive(false); }
};

TEST_F(MainFrameTest, ANewGameLocksTheTabsAndALockSaysWhatOpensIt) {
    EXPECT_FALSE(game.IsTappable("Hero")) << "the first level's lock covers the hero tab";
    EXPECT_FALSE(game.IsTappable("Pet"));
    // The expected hint is looked up and not spelled out, so it follows the unlock data. The two
    // checks after it make sure the lookup gave a real text, neither empty nor the bare key.
    const std::string hint =
        Lumo::LanguageMgr::GetLanguage(Deref(TQ_Mgr::Instance()).UnlockCtr().GetUnlockDesc("PartnerIcon", 0));
    ASSERT_FALSE(hint.empty());
    EXPECT_NE(hint, "PartnerIcon");
    ASSERT_TRUE(TapNode(*PageOf<TQ_MainUI>().Locks[1]));
    game.Run(0.5);
    // Exactly one, so a hint that is missing and a hint shown twice both fail.
    EXPECT_EQ(CountTexts(hint), 1);
    EXPECT_FALSE(Shown("TQ_HeroUI"));
}

TEST_F(MainFrameTest, TheFirstLevelLockStaysDownOnceTheGameStartsPastIt) {
    Save().Level = 1;
    Deref(TQ_Mgr::Instance()).Save();
    Restart();
    EXPECT_TRUE(game.IsTappable("Hero"));
}

TEST_F(MainFrameTest, TheHeroTabOpensOnTheSubTabUsedLastAndItsCloseButtonClosesBoth) {
    OpenHeroTab();
    ASSERT_TRUE(game.Tap("Hero"));
    game.Run(kFade);
    EXPECT_TRUE(Shown("TQ_HeroUI"));
    // A sub-tab other than the one a new game opens on, so that the reopening below can tell a
    // remembered choice from the default.
    ASSERT_TRUE(game.Tap("Remains"));
    game.Run(kFade);
    EXPECT_TRUE(Shown("TQ_RemainsUI"));
    EXPECT_TRUE(game.SeesText("Relics"));

    ASSERT_TRUE(game.Tap("HeroClose"));
    game.Run(kFade);
    EXPECT_FALSE(Shown("TQ_HeroUI"));
    EXPECT_FALSE(Shown("TQ_RemainsUI"));

    ASSERT_TRUE(game.Tap("Hero")) << "one tap opens the tab again";
    game.Run(kFade);
    EXPECT_TRUE(Shown("TQ_HeroUI"));
    EXPECT_TRUE(Shown("TQ_RemainsUI"));
    EXPECT_EQ(PageOf<TQ_HeroUI>().Index(), static_cast<int>(HeroMenuType::Remains));
}

TEST_F(MainFrameTest, SelectingTheOpenTabRunsItsHandlerAgain) {
    OpenHeroTab();
    PageOf<TQ_MainUI>().SelectMenu(MenuType::Hero);
    game.Run(kFade);
    // The page is hidden directly and the main page isn't told, so Hero is still the selected tab.
    // The second SelectMenu is then no change of tab, yet must bring the page back.
    PageOf<TQ_HeroUI>().Hide();
    game.Run(kFade);
    ASSERT_FALSE(Shown("TQ_HeroUI"));
    PageOf<TQ_MainUI>().SelectMenu(MenuType::Hero);
    game.Run(kFade);
    EXPECT_TRUE(Shown("TQ_HeroUI")) << "the tab was on already, and its page comes back";
    EXPECT_TRUE(Shown("HeroClose"));
}

TEST_F(MainFrameTest, TheSettingsSwitchSoundAndLanguageAtOnce) {
    ASSERT_TRUE(game.Tap("SettingBtn"));
    game.Run(kFade);
    ASSERT_TRUE(Shown("TQ_SettingUI"));
    ASSERT_TRUE(game.Tap("_effectMusicBtn"));
    EXPECT_FALSE(Lumo::MusicUtil::Instance()->MusicInfo.IsEffectMusic);
    // The tap itself must store the switch. The raw stored text is searched, so this depends on
    // the key and value being written with no space between them.
    EXPECT_NE(game.World().GetPrefs().GetString(Lumo::MusicUtil::MusicKey).find("\"IsEffectMusic\":false"),
              std::string::npos);
    EXPECT_TRUE(Shown("_effectMusicOff"));
    EXPECT_FALSE(Shown("_effectMusicCheck"));
    ASSERT_TRUE(game.Tap("_bgMusicBtn"));
    EXPECT_FALSE(Lumo::MusicUtil::Instance()->MusicInfo.IsBgMusic);

    EXPECT_TRUE(game.SeesText("English"));
    ASSERT_TRUE(game.Tap("LanguageBtn"));
    // The first row of the language list is index 0, Simplified Chinese.
    ASSERT_TRUE(game.Tap("item 0"));
    EXPECT_EQ(Save().LanguageIndex, 0);
    // Some of these words belong to the main frame behind the popup, so pages that are already
    // open must change their texts too.
    for (const char* text : {"设置", "音效", "简体中文", "英雄", "强化"})
        EXPECT_TRUE(game.SeesText(text)) << text;
    EXPECT_FALSE(game.SeesText("Enhance"));

    ASSERT_TRUE(game.Tap("CloseBtn"));
    game.Run(kFade);
    EXPECT_FALSE(Shown("TQ_SettingUI"));
    // The language is part of the save and is written here; the effect switch was already stored
    // in the prefs by its own tap.
    Deref(TQ_Mgr::Instance()).Save();
    Restart();
    EXPECT_TRUE(game.SeesText("英雄")) << "the language is kept";
    EXPECT_FALSE(Lumo::MusicUtil::Instance()->MusicInfo.IsEffectMusic) << "and so are the switches";
}

}  // namespace
}  // namespace screen_test
