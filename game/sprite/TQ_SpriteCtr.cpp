/*
 * Turns game indexes and qualities into sprite names and looks those names up in the current
 * world's assets. Each number is first forced into the range the art covers, so a bad index shows
 * the nearest existing picture instead of asking for a missing one. The name functions only build
 * text, while the functions that return a sprite pass such a name through one shared lookup, which
 * logs a miss and returns null.
 */
#include "game/sprite/TQ_SpriteCtr.h"

#include <algorithm>
#include <array>

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "game/mgr/TQ_Mgr.h"

ENGINE_COMPONENT(TQ_SpriteCtr);

namespace {

// Index 0 .. count - 1, whatever was asked.
int Clamp(int index, int count) {
    // `count` must be at least 1, or the upper bound falls below the lower one.
    return std::clamp(index, 0, count - 1);
}

// Quality 1 .. 7 as the art numbers it.
int ClampQuality(int quality) {
    // Shifted down to a zero-based index for the clamp and back up again, so 0 becomes 1.
    return Clamp(quality - 1, TQ_SpriteCtr::kQualities) + 1;
}

}  // namespace

TQ_SpriteCtr& TQ_SpriteCtr::Instance() {
    return TQ_Mgr::Instance().SpriteCtr();
}

const engine::Sprite* TQ_SpriteCtr::GetSpr(std::string_view key) {
    // A miss is logged on every call, and the null goes on to the caller of whichever icon
    // function asked.
    if (const engine::Sprite* found = engine::CurrentWorld().GetAssets().FindSprite(key)) return found;
    engine::LogError(fmt::format("No atlas has the sprite {}", key));
    return nullptr;
}

engine::Color TQ_SpriteCtr::QualityColor(int quality) {
    // White, green, blue, purple, orange, cyan, red: bright enough to read with the plum outline.
    static constexpr std::array<std::string_view, kQualities> kColours{
        "#f4f1ea", "#7ddc5a", "#5fb4ff", "#c98bff", "#ffa03a", "#4fe3e0", "#ff5a5a"};
    // Quality 1 takes the first colour; the clamp keeps the lookup inside the array.
    return engine::Color::Hex(kColours[Clamp(quality - 1, kQualities)]);
}

std::string TQ_SpriteCtr::QualityBgName(int quality) {
    return fmt::format("QualityBg_{}", ClampQuality(quality));
}
std::string TQ_SpriteCtr::EquipIconName(int index) {
    // Indexes count from 0 and the art from 1, padded to three digits: index 0 is "Equip_001" and
    // index 11 is "Equip_012".
    return fmt::format("Equip_{:03}", Clamp(index, kEquipIcons) + 1);
}
std::string TQ_SpriteCtr::SkillIconName(int index) {
    return fmt::format("Skill_{:03}", Clamp(index, kSkillIcons) + 1);
}
std::string TQ_SpriteCtr::PetIconName(int index) {
    return fmt::format("Pet_{:03}", Clamp(index, kPetIcons) + 1);
}
std::string TQ_SpriteCtr::HeroIconName(int heroIndex) {
    // Hero names are numbered from 1 as well, but without padding: index 0 is "Hero_1".
    return fmt::format("Hero_{}", Clamp(heroIndex, kHeroes) + 1);
}
std::string TQ_SpriteCtr::HeroSkillIconName(int heroIndex) {
    return fmt::format("HeroSkill_{}", Clamp(heroIndex, kHeroes) + 1);
}

const engine::Sprite* TQ_SpriteCtr::QualityBg(int quality) {
    return GetSpr(QualityBgName(quality));
}
const engine::Sprite* TQ_SpriteCtr::PetQualityBg(int quality) {
    return GetSpr(fmt::format("PetQualityBg_{}", ClampQuality(quality)));
}
const engine::Sprite* TQ_SpriteCtr::EquipIcons(int index) {
    return GetSpr(EquipIconName(index));
}
const engine::Sprite* TQ_SpriteCtr::SkillIcons(int index) {
    return GetSpr(SkillIconName(index));
}
const engine::Sprite* TQ_SpriteCtr::PetIcons(int index) {
    return GetSpr(PetIconName(index));
}
const engine::Sprite* TQ_SpriteCtr::ItemIcon(SummonType kind, int index) {
    switch (kind) {
        case SummonType::equip: return EquipIcons(index);
        case SummonType::skill: return SkillIcons(index);
        case SummonType::partner: return PetIcons(index);
    }
    // Reached only for a kind outside the three cases; it gives null without a log line.
    return nullptr;
}
const engine::Sprite* TQ_SpriteCtr::HeroIcons(int heroIndex) {
    return GetSpr(HeroIconName(heroIndex));
}
const engine::Sprite* TQ_SpriteCtr::HeroSkillIcons(int heroIndex) {
    return GetSpr(HeroSkillIconName(heroIndex));
}
const engine::Sprite* TQ_SpriteCtr::UpgradeIcons(int row) {
    return GetSpr(fmt::format("Upgrade_{}", Clamp(row, kUpgradeIcons) + 1));
}
const engine::Sprite* TQ_SpriteCtr::StudyIcons(int index) {
    return GetSpr(fmt::format("Study_{:03}", Clamp(index, kStudyIcons) + 1));
}
const engine::Sprite* TQ_SpriteCtr::KeyIcon(int dungeon) {
    // Key art is numbered from 0, so nothing is added: dungeon 0 is "Key_0". The mine rewards
    // below follow the same rule.
    return GetSpr(fmt::format("Key_{}", Clamp(dungeon, kKeyIcons)));
}
const engine::Sprite* TQ_SpriteCtr::MineRewards(int kind) {
    return GetSpr(fmt::format("MineReward_{}", Clamp(kind, kMineRewards)));
}
const engine::Sprite* TQ_SpriteCtr::CostTypeSprs(Lumo::CostType type) {
    // The order must match the numbers of Lumo::CostType, since the type is used directly as the
    // index; a type past the end takes the last name.
    static constexpr std::array<std::string_view, 6> kNames{"Cost_Gold", "Cost_Gem", "Cost_HeroSp",
                                                            "Cost_Ore",  "Cost_Hoe", "Cost_ExpCrystal"};
    return GetSpr(kNames[Clamp(static_cast<int>(type), static_cast<int>(kNames.size()))]);
}
