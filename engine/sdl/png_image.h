#pragma once
// PNG files through SDL_image: atlas pages, read by the game and written by the baker.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

#include "engine/render/device.h"

namespace engine {

struct RgbaImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> pixels;  // RGBA8, rows top to bottom, not premultiplied
};

// The decoded image, or nullopt with `error` set.
std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error);
// The same, with the rows left in the decoder's own picture: a texture can be made from them with no
// copy of a large page. Safe on any thread.
struct PngRows {
    int width = 0, height = 0;
    TextureRows rows;
};
std::optional<PngRows> DecodePngRows(std::span<const std::uint8_t> bytes, std::string& error);
// Writes the image as a PNG file; false with `error` set when it cannot.
bool WritePng(const RgbaImage& image, const std::string& file, std::string& error);

}  // namespace engine
