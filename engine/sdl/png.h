#pragma once
// Screenshots as PNG files through SDL_image. Pixels are RGBA8, rows top to bottom, not premultiplied.
#include <cstdint>
#include <filesystem>
#include <string>

namespace engine {

class GraphicsDevice;

// False with `error` set when the file cannot be written.
bool SavePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height,
             std::string* error = nullptr);
// The device's last drawn picture (after Draw, before Present) as a PNG file.
bool SaveScreenshot(GraphicsDevice& device, const std::filesystem::path& path, std::string* error = nullptr);

}  // namespace engine
