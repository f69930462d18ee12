/*
 * Turns numbers from records and tables into sprite names and looks each name up with FindSprite.
 * Every index is clamped before the name is built, so a bad number gives the nearest member of the
 * family, not a name outside it. The families differ in their base: upgrade, equip, skill and pet
 * icons add one to a record index, key icons count from 0, and quality frames take the quality as
 * it is.
 */
#include "ui/links/Sprites.h"

#include <algorithm>
#include <array>
#include <string_view>

#include <fmt/format.h>

#include "ui/links/UiCalls.h"

namespace {

// The order must follow Lumo::CostType, because CostSprite uses the number as the array index.
constexpr std::array<std::string_view, 6> kCostSprites{"Cost_Gold", "Cost_Gem", "Cost_HeroSp",
                                                       "Cost_Ore",  "Cost_Hoe", "Cost_ExpCrystal"};
constexpr int kUpgradeIcons = 8;
constexpr int kKeyIcons = 3;
constexpr int kEquipIcons = 62;
constexpr int kSkillIcons = 20;
constexpr int kPetIcons = 20;
constexpr int kQualities = 7;

// A family numbered from 1 in three digits, by a record index from 0.
const engine::Sprite* Numbered(std::string_view stem, int index, int count) {
    // Index 0 of "Equip" gives "Equip_001" and index 61 gives "Equip_062"; index 70 becomes 71, is
    // clamped to 62 and gives "Equip_062" too.
    return ui::FindSprite(fmt::format("{}_{:03d}", stem, std::clamp(index + 1, 1, count)));
}

}  // namespace

namespace ui {

const engine::Sprite* CostSprite(int costType) {
    return FindSprite(kCostSprites[std::clamp(costType, 0, static_cast<int>(kCostSprites.size()) - 1)]);
}

const engine::Sprite* UpgradeIcon(int index) {
    return FindSprite(fmt::format("Upgrade_{}", std::clamp(index + 1, 1, kUpgradeIcons)));
}

// No one is added here: the names run from "Key_0" to "Key_2".
const engine::Sprite* KeyIcon(int index) {
    return FindSprite(fmt::format("Key_{}", std::clamp(index, 0, kKeyIcons - 1)));
}

const engine::Sprite* EquipIcon(int index) {
    return Numbered("Equip", index, kEquipIcons);
}

const engine::Sprite* SkillIcon(int index) {
    return Numbered("Skill", index, kSkillIcons);
}

const engine::Sprite* PetIcon(int index) {
    return Numbered("Pet", index, kPetIcons);
}

// Quality 0 shows the frame of quality 1, and 9 that of quality 7.
const engine::Sprite* QualityFrame(int quality) {
    return FindSprite(fmt::format("QualityBg_{}", std::clamp(quality, 1, kQualities)));
}

const engine::Sprite* PetQualityFrame(int quality) {
    return FindSprite(fmt::format("PetQualityBg_{}", std::clamp(quality, 1, kQualities)));
}

}  // namespace ui
