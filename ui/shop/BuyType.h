#pragma once
// What a shop bundle holds: one line a kind of item and its count (for a hero, the hero's id).
// Templates write a bundle as "Gem:300;Hoe:20".
#include <boost/describe.hpp>

#include <optional>
#include <string_view>

#include "engine/core/registry.h"

BOOST_DEFINE_ENUM_CLASS(ItemType, Gem, FeudalLord, GoldMine, GoblinVillage, Hoe, Drill, Bomb, ExpCrystal,
                        RemoveAd, Hero)

struct BuyType {
    ItemType type = ItemType::Gem;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(BuyType, (), (type, Count))

template <>
struct engine::FieldParser<BuyType> {
    // "Kind:count", the kind by its ItemType name.
    static std::optional<BuyType> Parse(std::string_view text);
};
