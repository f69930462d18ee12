#pragma once

// The game's one lookup of sprites: any packaged sprite by name, and the sprite tables that pages
// pick from by number. The tables follow the shared names of the art (Equip_001, QualityBg_3,
// Hero_2 ...), so a table entry is a name built from its index; an index past a table takes the
// table's last entry, as a quality or item added to the rules before its art would.

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "framework/pool/PoolBase.h"
#include "framework/view/CostType.h"
#include "game/save/TQ_ConstInfo.h"

namespace engine {
struct Sprite;
}

class TQ_SpriteCtr : public Lumo::PoolBase {
public:
    static constexpr int kEquipIcons = 62;
    static constexpr int kSkillIcons = 20;
    static constexpr int kPetIcons = 20;
    static constexpr int kHeroes = 4;
    static constexpr int kQualities = 7;
    static constexpr int kUpgradeIcons = 8;
    static constexpr int kStudyIcons = 20;
    static constexpr int kKeyIcons = 3;
    static constexpr int kMineRewards = 6;

    // The controller of the current world, made on first use.
    static TQ_SpriteCtr& Instance();

    // A sprite from any atlas of the current world; none, with a console error, when no atlas has
    // the name. Callers set the result all the same.
    static const engine::Sprite* GetSpr(std::string_view key);

    // The text colour of an item quality, 1 (white) to 7 (red), clamped.
    static engine::Color QualityColor(int quality);
    // Item and partner frames by quality (1 to 7), clamped to the frames there are.
    static const engine::Sprite* QualityBg(int quality);
    static const engine::Sprite* PetQualityBg(int quality);
    // Icons by record index, clamped.
    static const engine::Sprite* EquipIcons(int index);
    static const engine::Sprite* SkillIcons(int index);
    static const engine::Sprite* PetIcons(int index);
    // The icon of the record at `index` of a summon kind's list.
    static const engine::Sprite* ItemIcon(SummonType kind, int index);
    static const engine::Sprite* HeroIcons(int heroIndex);
    static const engine::Sprite* HeroSkillIcons(int heroIndex);
    // The eight attribute-upgrade rows, by row.
    static const engine::Sprite* UpgradeIcons(int row);
    static const engine::Sprite* StudyIcons(int index);
    // Feudal lord, gold mine and goblin village keys.
    static const engine::Sprite* KeyIcon(int dungeon);
    // Hoe, drill, bomb, ore, gem and experience crystal.
    static const engine::Sprite* MineRewards(int kind);
    // Gold, gems, hero points, ore, hoes and experience crystals.
    static const engine::Sprite* CostTypeSprs(Lumo::CostType type);

    // The names behind the tables, for the tables' own checks.
    static std::string QualityBgName(int quality);
    static std::string EquipIconName(int index);
    static std::string SkillIconName(int index);
    static std::string PetIconName(int index);
    static std::string HeroIconName(int heroIndex);
    static std::string HeroSkillIconName(int heroIndex);

    BOOST_DESCRIBE_CLASS(TQ_SpriteCtr, (Lumo::PoolBase), (), (), ())
};
