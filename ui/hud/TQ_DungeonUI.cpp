/*
 * Writes the texts of a dungeon run and turns a tap on the run-away button into
 * ChallengeDungeonFail, the same call the level HUD's countdown makes when time runs out.
 */
#include "ui/hud/TQ_DungeonUI.h"

#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_DungeonUI);

void TQ_DungeonUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Challenge, "Challenge");
    ui::BindText(*runAway, "runAway");
    runAwayBtn->onClick.AddListener([] { ui::LevelCtr().ChallengeDungeonFail(); });
}

// The first dungeon's text is "DungeonDes", the others' "DungeonDes" and their number from 2.
void TQ_DungeonUI::Show(std::any obj) {
    ViewPage::Show(obj);
    // The pointer form of any_cast gives null instead of throwing, so an empty argument or one of
    // another type shows dungeon 0.
    const int* type = std::any_cast<int>(&obj);
    const int dungeon = type ? *type : 0;
    ui::BindText(*DungeonDes,
                 dungeon == 0 ? std::string("DungeonDes") : "DungeonDes" + std::to_string(dungeon + 1));
}
