#include "engine/sdl/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <memory>

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

void SetError(std::string* error, const std::string& text) {
    if (error) *error = text;
}

}  // namespace

bool SavePng(const std::filesystem::path& path, const std::uint8_t* rgba, int width, int height,
             std::string* error) {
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

}  // namespace engine
