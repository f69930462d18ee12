#pragma once

// What the item pages add to the sprites that every page picks by number (ui/links/Sprites.h): the
// icon of an item of any kind, and the colour of a quality's name.

#include "engine/core/math.h"
#include "game/save/TQ_ConstInfo.h"

namespace engine {
struct Sprite;
}

class TQ_ItemSprites {
public:
    static constexpr int kQualities = 7;

    // The icon of the record at `index` of the kind's list, clamped to the kind's icons.
    static const engine::Sprite* Icon(SummonType kind, int index);
    // The text colour of a quality's name, 1 to 7 (clamped).
    static engine::Color QualityColor(int quality);
};
