/*
 * Turns an item kind or a quality number into what the item pages draw, with no state beyond one
 * fixed colour table.
 */
#include "ui/items/TQ_ItemSprites.h"

#include <algorithm>
#include <array>

#include "ui/links/Sprites.h"

const engine::Sprite* TQ_ItemSprites::Icon(SummonType kind, int index) {
    switch (kind) {
        case SummonType::equip: return ui::EquipIcon(index);
        case SummonType::skill: return ui::SkillIcon(index);
        case SummonType::partner: return ui::PetIcon(index);
    }
    // A kind without a case above has no icon.
    return nullptr;
}

engine::Color TQ_ItemSprites::QualityColor(int quality) {
    // White, green, blue, purple, orange, cyan, red: bright enough to read with the plum outline.
    static const std::array<engine::Color, kQualities> kColors{
        engine::Color::Hex("#f4f1ea"), engine::Color::Hex("#7ddc5a"), engine::Color::Hex("#5fb4ff"),
        engine::Color::Hex("#c98bff"), engine::Color::Hex("#ffa03a"), engine::Color::Hex("#4fe3e0"),
        engine::Color::Hex("#ff5a5a")};
    // Quality 3 reads entry 2, blue; 0 is raised to 1 and reads entry 0, and 9 is lowered to 7 and
    // reads entry 6.
    return kColors[static_cast<std::size_t>(std::clamp(quality, 1, kQualities) - 1)];
}
