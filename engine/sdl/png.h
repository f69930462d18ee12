#pragma once
// PNG files through SDL_image: screenshots out, atlas pages and pictures in. Pixels are RGBA8,
// rows top to bottom, not premultiplied.
#include <cstdint>
#include <filesystem>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace engine {

struct PixelImage {
    int width = 0, height = 0;
    std::vector<std::uint8_t> rgba;
};

// False with `error` set when the file cannot be written.
bool SavePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height,
             std::string* error = nullptr);
// Decodes a PNG held in memory; nullopt with `error` set when it is not one.
std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> bytes, std::string* error = nullptr);

}  // namespace engine
