// Pictures of the summon, equipment and handbook pages for looking at beside the game's look, written
// to the folder named by DROVANTIL_SHOTS. Run on purpose:
// --gtest_also_run_disabled_tests --gtest_filter='*CollectShots*'.
#include <cstdlib>
#include <filesystem>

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

std::filesystem::path ShotFolder() {
    const char* folder = std::getenv("DROVANTIL_SHOTS");
    return folder ? folder : std::filesystem::temp_directory_path();
}

TEST(CollectShotsPictures, DISABLED_SummonEquipmentAndHandbook) {
    playtest::Driver game({.seed = 7, .screen = {1080, 1920}, .pictures = true, .content = CONTENT_DIR});
    ASSERT_TRUE(game.OpenError().empty()) << game.OpenError();
    screen_test::Boot(game);
    AdHost ads;
    Lumo::SetHost(&ads);
    TQ_SaveInfo& save = *TQ_Mgr::Instance().Info;
    for (const char* key : {"ShopEquip", "ShopSkill", "ShopPartner"}) {
        const UnlockType& step = save.UnlockInfos.at(key).Unlock.at(0);
        if (step.UnlockId == "MainFieldState") save.BossFinish.push_back(step.UnlockValue);
        if (step.UnlockId == "MainTaskId") save.TaskIndex = std::stoi(step.UnlockValue) - 51010000 + 1;
    }
    save.Gem = "100000";
    auto write = [&](const std::string& name) {
        std::string error;
        EXPECT_TRUE(game.SavePng(ShotFolder() / (name + ".png"), &error)) << error;
    };
    Lumo::ViewMgr::ShowViewPage<TQ_SummonUI>();
    game.Run(1);
    write("summon");
    EXPECT_TRUE(game.Tap("SummonEquipBtn"));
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
    Lumo::SetHost(nullptr);
}

}  // namespace
}  // namespace collect_test
