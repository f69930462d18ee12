#include "engine/sdl/sdl_graphics.h"

#include <SDL.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>

#include "engine/core/console.h"
#include "engine/sdl/driver_allocations.h"

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

std::uint8_t ToByte(float channel) {
    return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer) : renderer_(renderer) {
    const DriverAllocations driver;
    const std::uint8_t white[kBytesPerPixel] = {255, 255, 255, 255};
    TextureId id = CreateTexture(1, 1, white);
    white_ = textures_[id];
    textures_.erase(id);
}

SdlGraphics::~SdlGraphics() {
    const DriverAllocations driver;
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* SdlGraphics::MakeTexture(int width, int height, const std::uint8_t* rgba) {
    const DriverAllocations driver;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError(fmt::format("Cannot make a {}x{} texture: {}", width, height, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    if (rgba) SDL_UpdateTexture(texture, nullptr, rgba, width * kBytesPerPixel);
    return texture;
}

TextureId SdlGraphics::CreateTexture(int width, int height, const std::uint8_t* rgba) {
    SDL_Texture* texture = MakeTexture(width, height, rgba);
    if (!texture) return 0;
    TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

TextureId SdlGraphics::CreateTextureOnUse(int width, int height, TexturePixels pixels) {
    TextureId id = nextId_++;
    onUse_[id] = {width, height, std::move(pixels)};
    return id;
}

void SdlGraphics::ReleaseUntilUsed(TextureId texture) {
    if (!onUse_.contains(texture)) return;
    const DriverAllocations driver;
    auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

void SdlGraphics::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                const std::uint8_t* rgba) {
    Resolve(texture);
    auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    const SDL_Rect area{x, y, width, height};
    SDL_UpdateTexture(found->second, &area, rgba, width * kBytesPerPixel);
}

void SdlGraphics::DestroyTexture(TextureId texture) {
    const DriverAllocations driver;
    onUse_.erase(texture);
    auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

SDL_Texture* SdlGraphics::Resolve(TextureId texture) {
    if (texture == 0) return white_;
    auto found = textures_.find(texture);
    if (found != textures_.end()) return found->second;
    auto waiting = onUse_.find(texture);
    if (waiting == onUse_.end()) return white_;
    const Waiting& made = waiting->second;
    const std::vector<std::uint8_t> rgba = made.pixels ? made.pixels() : std::vector<std::uint8_t>{};
    SDL_Texture* sdl = MakeTexture(made.width, made.height, rgba.empty() ? nullptr : rgba.data());
    if (!sdl) return white_;
    textures_[texture] = sdl;
    return sdl;
}

void SdlGraphics::Clear(Color background) {
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, ToByte(background.r), ToByte(background.g), ToByte(background.b), 255);
    SDL_RenderClear(renderer_);
}

void SdlGraphics::Draw(const DrawList& list, Color background) {
    const DriverAllocations driver;
    Clear(background);
    lastDrawCalls_ = 0;
    DrawBatches(list);
}

void SdlGraphics::DrawBatches(const DrawList& list) {
    const auto& vertices = list.Vertices();
    if (vertices.empty()) return;
    // Vertex has SDL_Vertex's layout: position, colour bytes, texture coordinates.
    const auto* base = reinterpret_cast<const std::uint8_t*>(vertices.data());
    const auto* xy = reinterpret_cast<const float*>(base + offsetof(Vertex, x));
    const auto* rgba = reinterpret_cast<const SDL_Color*>(base + offsetof(Vertex, r));
    const auto* uv = reinterpret_cast<const float*>(base + offsetof(Vertex, u));
    constexpr int stride = sizeof(Vertex);
    for (const DrawBatch& batch : list.Batches()) {
        if (batch.clip) {
            const SDL_Rect clip{batch.clip->x, batch.clip->y, batch.clip->w, batch.clip->h};
            if (clip.w <= 0 || clip.h <= 0) continue;
            SDL_RenderSetClipRect(renderer_, &clip);
        } else {
            SDL_RenderSetClipRect(renderer_, nullptr);
        }
        SDL_Texture* texture = Resolve(batch.texture);
        SDL_SetTextureBlendMode(texture, ToSdl(batch.blend));
        SDL_RenderGeometryRaw(renderer_, texture, xy, stride, rgba, stride, uv, stride, int(vertices.size()),
                              list.Indices().data() + batch.firstIndex, int(batch.indexCount),
                              sizeof(std::uint32_t));
        ++lastDrawCalls_;
    }
    SDL_RenderSetClipRect(renderer_, nullptr);
}

TextureId SdlGraphics::CreateTarget(int width, int height) {
    const DriverAllocations driver;
    if (!SDL_RenderTargetSupported(renderer_) || width <= 0 || height <= 0) return 0;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, width, height);
    if (!texture) {
        LogError(fmt::format("Cannot make a {}x{} render target: {}", width, height, SDL_GetError()));
        return 0;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

void SdlGraphics::DrawInto(TextureId target, const DrawList& list, Color clear) {
    const DriverAllocations driver;
    auto found = textures_.find(target);
    if (found == textures_.end()) return;
    if (SDL_SetRenderTarget(renderer_, found->second) != 0) {
        LogError(fmt::format("Cannot draw into a render target: {}", SDL_GetError()));
        return;
    }
    Clear(clear);
    DrawBatches(list);
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlGraphics::Present() {
    const DriverAllocations driver;
    SDL_RenderPresent(renderer_);
}

bool SdlGraphics::ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) {
    const DriverAllocations driver;
    if (SDL_GetRendererOutputSize(renderer_, &width, &height) != 0) return false;
    rgba.resize(std::size_t(width) * height * kBytesPerPixel);
    return SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_RGBA32, rgba.data(),
                                width * kBytesPerPixel) == 0;
}

Vec2 SdlGraphics::OutputSize() const {
    int width = 0, height = 0;
    SDL_GetRendererOutputSize(renderer_, &width, &height);
    return {double(width), double(height)};
}

}  // namespace engine
