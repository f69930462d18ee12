#pragma once
// The sprites the pages pick by number, under the names that the art, the tables and the templates
// share. An index outside its family is clamped to the family's ends.
namespace engine {
struct Sprite;
}

namespace ui {

// Lumo::CostType order: gold, gems, hero points, ore, hoes, experience crystals.
const engine::Sprite* CostSprite(int costType);
// The eight attribute rows, by row index.
const engine::Sprite* UpgradeIcon(int index);
// Feudal lord, gold mine and goblin village keys.
const engine::Sprite* KeyIcon(int index);
// Items by record index.
const engine::Sprite* EquipIcon(int index);
const engine::Sprite* SkillIcon(int index);
const engine::Sprite* PetIcon(int index);
// Item frames by quality 1 to 7.
const engine::Sprite* QualityFrame(int quality);
const engine::Sprite* PetQualityFrame(int quality);

}  // namespace ui
