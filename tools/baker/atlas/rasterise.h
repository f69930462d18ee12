#pragma once
// SVG to pixels through rsvg-convert.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/sdl/png_image.h"
#include "svg_source.h"

namespace baker {

using Image = engine::RgbaImage;

inline const std::uint8_t* Pixel(const Image& image, int x, int y) {
    return image.pixels.data() + (std::size_t(y) * image.width + x) * 4;
}

// The sprite at its own size in canvas pixels; throws std::runtime_error naming the file.
Image Rasterise(const SvgSource& source, const std::string& rsvgConvert);

}  // namespace baker
