/*
 * Writes RGBA pixels to a PNG file, either from a caller's buffer or from what the graphics device
 * reads back. SaveScreenshot ends in SavePng, so both report failure through the same optional
 * error string.
 */
#include "engine/sdl/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>
#include <vector>

#include "engine/render/device.h"
#include "engine/sdl/sdl_surface.h"

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

bool SavePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height,
             std::string* error) {
    // The surface borrows the caller's pixels instead of copying them, so rows must be tightly
    // packed: a width of 100 means 400 bytes a row. The cast is only for SDL's signature, as
    // saving reads them.
    SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(rgba), width, height, 32,
                                                          width * kBytesPerPixel, SDL_PIXELFORMAT_RGBA32));
    if (!surface) {
        SetError(error, SDL_GetError());
        return false;
    }
    if (IMG_SavePNG(surface.get(), path.string().c_str()) != 0) {
        SetError(error, path.string() + ": " + IMG_GetError());
        return false;
    }
    return true;
}

bool SaveScreenshot(GraphicsDevice& device, const std::filesystem::path& path, std::string* error) {
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    if (!device.ReadPixels(rgba, width, height)) {
        SetError(error, "The picture cannot be read back");
        return false;
    }
    return SavePng(path, rgba.data(), width, height, error);
}

}  // namespace engine
