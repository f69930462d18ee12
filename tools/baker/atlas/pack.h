#pragma once
// Packing sprites into atlas pages: each sprite gets a border of its own edge pixels repeated
// outward, so that filtering at its edge never picks up a neighbour.
#include <vector>

#include "rasterise.h"
#include "svg_source.h"

namespace baker {

inline constexpr int kPadding = 2;         // px of extruded edge around each sprite
inline constexpr int kMaxPageSize = 4096;  // px each way
inline constexpr int kMinPageSize = 64;

struct Placed {
    const SvgSource* source;
    int x, y;  // the sprite's own top-left corner in the page, y down
};

struct Page {
    int width = 0, height = 0;
    std::vector<Placed> sprites;
    Image image;
};

struct Sprite {
    const SvgSource* source;
    const Image* image;
};

// As few pages as the sprites fit on, each the smallest power-of-two size that holds its share.
// Throws std::runtime_error when a sprite is larger than a page.
std::vector<Page> Pack(const std::vector<Sprite>& sprites);

}  // namespace baker
