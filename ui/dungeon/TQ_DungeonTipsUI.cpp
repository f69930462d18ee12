/*
 * Fills the popup with the name and description of the dungeon whose index comes in as the
 * argument. An argument that is not an int or is out of range still shows the page, with its texts
 * left as they were.
 */
#include "ui/dungeon/TQ_DungeonTipsUI.h"

#include <array>
#include <string>
#include <string_view>

#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "framework/language/LanguageMgr.h"

ENGINE_COMPONENT(TQ_DungeonTipsUI);

namespace {
constexpr std::array<std::string_view, 4> kNames{"FeudalLord", "GoldMine", "GoblinVillage", "MagicLampTrial"};
}  // namespace

// The first dungeon's description is "DungeonDes", the others' "DungeonDes" and their number from 2.
void TQ_DungeonTipsUI::Show(std::any obj) {
    ViewPage::Show(obj);
    // The pointer form of any_cast gives null on another type instead of throwing. Index 2 gives
    // "GoblinVillage" and "DungeonDes3".
    const int* index = std::any_cast<int>(&obj);
    if (!index || *index < 0 || *index >= static_cast<int>(kNames.size())) return;
    if (Title) Lumo::LanguageMgr::SetLanguage(*Title, kNames[*index]);
    const std::string description = *index == 0 ? "DungeonDes" : "DungeonDes" + std::to_string(*index + 1);
    if (Description) Lumo::LanguageMgr::SetLanguage(*Description, description);
}
