#include "engine/sdl/png_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> loaded(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    SDL_RWclose(stream);
    if (!loaded) {
        error = IMG_GetError();
        return std::nullopt;
    }
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> rgba(
        SDL_ConvertSurfaceFormat(loaded.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
    if (!rgba) {
        error = SDL_GetError();
        return std::nullopt;
    }
    RgbaImage image{rgba->w, rgba->h, std::vector<std::uint8_t>(std::size_t(rgba->w) * rgba->h * 4)};
    std::size_t rowBytes = std::size_t(rgba->w) * 4;
    SDL_LockSurface(rgba.get());
    for (int row = 0; row < rgba->h; ++row) {
        std::memcpy(image.pixels.data() + row * rowBytes,
                    static_cast<const std::uint8_t*>(rgba->pixels) + row * rgba->pitch, rowBytes);
    }
    SDL_UnlockSurface(rgba.get());
    return image;
}

bool WritePng(const RgbaImage& image, const std::string& file, std::string& error) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
