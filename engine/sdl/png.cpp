#include "engine/sdl/png.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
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

std::optional<PixelImage> DecodePng(std::span<const std::uint8_t> bytes, std::string* error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    SurfacePtr loaded(stream ? IMG_LoadTyped_RW(stream, 1, "PNG") : nullptr);
    if (!loaded) {
        SetError(error, IMG_GetError());
        return std::nullopt;
    }
    SurfacePtr converted(SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted) {
        SetError(error, SDL_GetError());
        return std::nullopt;
    }
    PixelImage image{converted->w, converted->h, {}};
    image.rgba.resize(std::size_t(image.width) * image.height * kBytesPerPixel);
    SDL_LockSurface(converted.get());
    for (int row = 0; row < image.height; ++row) {
        std::memcpy(image.rgba.data() + std::size_t(row) * image.width * kBytesPerPixel,
                    static_cast<const std::uint8_t*>(converted->pixels) + std::size_t(row) * converted->pitch,
                    std::size_t(image.width) * kBytesPerPixel);
    }
    SDL_UnlockSurface(converted.get());
    return image;
}

}  // namespace engine
