// Pictures of the summon, equipment and handbook pages for looking at beside the game's look, written
// to the folder named by DROVANTIL_SHOTS. Run on purpose:
// --gtest_also_run_disabled_tests --gtest_filter='*CollectShots*'.
#include <cstdlib>
#include <filesystem>

#include "framework/language/LanguageMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "ui/collect_fixture.h"
#include "ui/equip/TQ_EquipInfoUI.h"
#include "ui/equip/TQ_EquipUI.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/summon/TQ_DrawCardTipsUI.h"
#include "ui/summon/TQ_SummonResultUI.h"
#include "ui/summon/TQ_SummonUI.h"

namespace collect_test {
namespace {

// Without the variable the pictures go to the system's temporary folder.
std::filesystem::path ShotFolder() {
    const char* folder = std::getenv("DROVANTIL_SHOTS");
    return folder ? folder : std::filesystem::temp_directory_path();
}

TEST(CollectShotsPictures, DISABLED_SummonEquipmentAndHandbook) {
    playtest::Driver game({.seed = 7, .screen = {1080, 1920}, .pictures = true, .content = CONTENT_DIR});
    ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();
    screen_test::Boot(game);
    AdHost ads;
    ads.Stand();
    TQ_SaveInfo& save = *TQ_Mgr::Instance().Info;
    // The features and the gems are set before the summon page is first shown, so it is drawn with
    // them from the start.
    for (const char* key : {"ShopEquip", "ShopSkill", "ShopPartner"}) OpenFeature(save, key);
    save.Gem = "100000";
    // A picture that cannot be saved fails the test but does not end it, so the remaining ones are
    // still written.
    auto write = [&](const std::string& name) {
        std::string error;
        EXPECT_TRUE(game.SavePng(ShotFolder() / (name + ".png"), &error)) << error;
    };
    Lumo::ViewMgr::ShowViewPage<TQ_SummonUI>();
    game.Run(1);
    write("summon");
    EXPECT_TRUE(game.Tap("SummonEquipBtn"));
    // Short enough to catch the reveal while it is still running; the six seconds after it let the
    // result settle.
    game.Run(0.45);
    write("summon_reveal");
    game.Run(6);
    write("summon_result");
    EXPECT_TRUE(game.Tap("Close"));
    game.Run(1);
    ASSERT_TRUE(game.Tap("Tips"));
    game.Run(1);
    write("odds");
    ASSERT_TRUE(game.Tap("TQ_DrawCardTipsUI/Popup/CloseBtn"));
    game.Run(1);
    ASSERT_TRUE(game.Tap("SummonEquipBtn/AdIcon"));
    game.Run(1);
    write("ad_confirm");
    Lumo::ViewMgr::HideViewPage<TQ_SummonUI>();
    // Ten rounds of 35 make 350 pieces, called on the controller directly to fill the equipment
    // page without tapping through each result. The result page is then hidden so that it does not
    // stand in the next pictures.
    for (int i = 0; i < 10; ++i) TQ_Mgr::Instance().SummonCtr().Summon(SummonType::equip, 35, false);
    Lumo::ViewMgr::HideViewPage<TQ_SummonResultUI>();
    game.Run(1);
    Lumo::ViewMgr::ShowViewPage<TQ_EquipUI>(true);
    game.Run(1);
    write("equip_weapons");
    Lumo::ViewMgr::ShowViewPage<TQ_EquipInfoUI>(3);
    game.Run(1);
    write("equip_info");
    Lumo::ViewMgr::HideViewPage<TQ_EquipInfoUI>();
    Lumo::ViewMgr::HideViewPage<TQ_EquipUI>();
    Lumo::ViewMgr::ShowViewPage<TQ_CollectionUI>();
    game.Run(1);
    write("handbook");
    // Pairs with the Stand call near the top, once the last picture is written.
    ads.Leave();
}

}  // namespace
}  // namespace collect_test

namespace collect_test {
namespace {

// The same pages in each of the five languages, to look for overflowing and clipped labels.
TEST(CollectShotsPictures, DISABLED_EveryLanguage) {
    // Half the width and height of the other test's screen, so the proportions are the same.
    playtest::Driver game({.seed = 7, .screen = {540, 960}, .pictures = true, .content = CONTENT_DIR});
    ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();
    screen_test::Boot(game);
    TQ_SaveInfo& save = *TQ_Mgr::Instance().Info;
    // Every third item from 0 to 39 gets 1 to 7 chips: item 0 gets 1, item 3 gets 4, item 6 gets 7
    // and item 9 gets 3. The pages thus show owned and missing items side by side, with differing
    // counts.
    for (int i = 0; i < 40; i += 3) TQ_Mgr::Instance().SummonCtr().AddChip(SummonType::equip, i, 1 + i % 7);
    for (int language = 0; language < Lumo::LanguageMgr::kLanguageCount; ++language) {
        // Set before any page of the round is shown. Each page is hidden again before the round
        // ends, so the next language starts with all of them shown anew.
        Lumo::LanguageMgr::SetIndex(language);
        auto write = [&](const std::string& name) {
            std::string error;
            // The language index ends the name, as in summon_0.png and summon_1.png, so one round
            // does not overwrite another.
            EXPECT_TRUE(game.SavePng(ShotFolder() / fmt::format("{}_{}.png", name, language), &error))
                << error;
        };
        Lumo::ViewMgr::ShowViewPage<TQ_SummonUI>();
        game.Run(0.6);
        write("summon");
        Lumo::ViewMgr::ShowViewPage<TQ_DrawCardTipsUI>(std::any(2));
        game.Run(0.6);
        write("odds");
        Lumo::ViewMgr::HideViewPage<TQ_DrawCardTipsUI>();
        // This popup belongs to the summon page, which must still be up here and is hidden only
        // after the picture.
        Lumo::ViewMgr::GetViewPage<TQ_SummonUI>()->OpenLookAdTips(1);
        game.Run(0.6);
        write("adtips");
        Lumo::ViewMgr::HideViewPage<TQ_SummonUI>();
        Lumo::ViewMgr::ShowViewPage<TQ_EquipUI>(false);
        game.Run(0.6);
        write("equip");
        Lumo::ViewMgr::HideViewPage<TQ_EquipUI>();
        Lumo::ViewMgr::ShowViewPage<TQ_EquipInfoUI>(std::any(33));
        game.Run(0.6);
        write("equipinfo");
        Lumo::ViewMgr::HideViewPage<TQ_EquipInfoUI>();
        Lumo::ViewMgr::ShowViewPage<TQ_CollectionUI>();
        game.Run(0.6);
        write("handbook");
        Lumo::ViewMgr::HideViewPage<TQ_CollectionUI>();
        // Gives the last page time to close before the language changes.
        game.Run(0.6);
    }
    (void)save;
}

}  // namespace
}  // namespace collect_test
