#pragma once
// A sprite: a rectangle of an atlas page, with its pivot and nine-slice borders, sized in canvas
// pixels (72 to a world unit).
#include <array>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct Sprite {
    std::string name;
    std::string atlas;
    TextureId texture = 0;
    int textureWidth = 0, textureHeight = 0;
    // Pixel rectangle in the atlas page, y down.
    int x = 0, y = 0, width = 0, height = 0;
    Vec2 pivot{0.5, 0.5};
    // Nine-slice borders in pixels: left, bottom, right, top; all zero when the sprite has none.
    std::array<double, 4> slice{0, 0, 0, 0};

    Vec2 Size() const { return {double(width), double(height)}; }
    bool HasSlice() const { return slice[0] + slice[1] + slice[2] + slice[3] > 0; }
    // The texture coordinates of a point given as fractions of the sprite (0..1 each way, y up).
    Vec2 Uv(Vec2 fraction) const {
        double tw = textureWidth > 0 ? textureWidth : 1, th = textureHeight > 0 ? textureHeight : 1;
        return {(x + fraction.x * width) / tw, (y + (1 - fraction.y) * height) / th};
    }
};

template <class T>
struct FieldParser;

// Templates name sprites: Image sprite="Cost_Gold". Empty text is no sprite; a name that no atlas
// of the current world's assets has does not parse, so the template reports it.
template <>
struct FieldParser<const Sprite*> {
    static std::optional<const Sprite*> Parse(std::string_view name);
};

}  // namespace engine
