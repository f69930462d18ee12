/*
 * Decodes PNG bytes held in memory and writes images back out as PNG. DecodePngRows hands out rows
 * that live in the decoded surface, and DecodePng builds on it to return a tightly packed copy.
 */
#include "engine/sdl/png_image.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstring>
#include <memory>

namespace engine {

std::optional<PngRows> DecodePngRows(std::span<const std::uint8_t> bytes, std::string& error) {
    SDL_RWops* stream = SDL_RWFromConstMem(bytes.data(), int(bytes.size()));
    std::shared_ptr<SDL_Surface> picture(IMG_LoadPNG_RW(stream), SDL_FreeSurface);
    // The loader leaves the stream open whether or not it succeeds, so it is closed before the
    // result is checked.
    SDL_RWclose(stream);
    if (!picture) {
        error = IMG_GetError();
        return std::nullopt;
    }
    // Pages with alpha decode as RGBA already; anything else is converted once.
    if (picture->format->format != SDL_PIXELFORMAT_RGBA32 || SDL_MUSTLOCK(picture.get())) {
        // The conversion reads the old surface before reset releases it.
        picture.reset(SDL_ConvertSurfaceFormat(picture.get(), SDL_PIXELFORMAT_RGBA32, 0), SDL_FreeSurface);
        if (!picture) {
            error = SDL_GetError();
            return std::nullopt;
        }
    }
    const auto* rows = static_cast<const std::uint8_t*>(picture->pixels);
    // The shared picture goes along with the row pointer, because the rows point into its pixels.
    return PngRows{picture->w, picture->h, TextureRows(rows, picture->pitch, picture)};
}

std::optional<RgbaImage> DecodePng(std::span<const std::uint8_t> bytes, std::string& error) {
    auto decoded = DecodePngRows(bytes, error);
    if (!decoded) return std::nullopt;
    RgbaImage image{decoded->width, decoded->height,
                    std::vector<std::uint8_t>(std::size_t(decoded->width) * decoded->height * 4)};
    const std::size_t rowBytes = std::size_t(decoded->width) * 4;
    // Copied row by row since the surface's pitch may exceed the row's own bytes: a row 3 pixels
    // wide holds 12, whatever the pitch.
    for (int row = 0; row < decoded->height; ++row) {
        std::memcpy(image.pixels.data() + row * rowBytes, decoded->rows.rows + row * decoded->rows.pitch,
                    rowBytes);
    }
    return image;
}

bool WritePng(const RgbaImage& image, const std::string& file, std::string& error) {
    std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(image.pixels.data()), image.width,
                                           image.height, 32, image.width * 4, SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    if (!surface || IMG_SavePNG(surface.get(), file.c_str()) != 0) {
        // SDL_image shares SDL's error text, so this also covers a surface that could not be
        // created.
        error = IMG_GetError();
        return false;
    }
    return true;
}

}  // namespace engine
