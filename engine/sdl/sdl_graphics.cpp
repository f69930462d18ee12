/*
 * Keeps SDL textures behind numeric ids and turns a DrawList into SDL_RenderGeometryRaw calls. An
 * id made by CreateTexture or CreateTarget has its texture at once; one made by CreateTextureOnUse
 * waits in onUse_ until Resolve or MakeWaitingTextures uploads it into textures_. Draw and
 * DrawInto share one path: clear, upload what the list is the first to need, then send the batches
 * in order. An id with no texture to show is drawn with white_, so a failed upload does not stop
 * the frame.
 */
#include "engine/sdl/sdl_graphics.h"

#include <SDL.h>
#include <SDL_image.h>
#include <fmt/format.h>

#include <algorithm>
#include <cstddef>
#include <future>

#include "engine/core/console.h"
#include "engine/sdl/driver_allocations.h"

namespace engine {

namespace {

constexpr int kBytesPerPixel = 4;

std::uint8_t ToByte(float channel) {
    // Adding 0.5 rounds to nearest, since the cast drops the fraction: 0.5 gives 127.5 + 0.5 =
    // 128. The clamp holds 1.2 at 255 instead of letting it overflow the byte.
    return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

SDL_BlendMode ToSdl(BlendMode blend) {
    return blend == BlendMode::Additive ? SDL_BLENDMODE_ADD : SDL_BLENDMODE_BLEND;
}

}  // namespace

SdlGraphics::SdlGraphics(SDL_Renderer* renderer) : renderer_(renderer), frameFence_(renderer) {
    const DriverAllocations driver;
    // Ready before any page decodes on a thread of its own: the first decode would otherwise set the
    // decoder up, and two at once would race.
    IMG_Init(IMG_INIT_PNG);
    const std::uint8_t white[kBytesPerPixel] = {255, 255, 255, 255};
    TextureId id = CreateTexture(1, 1, white);
    // White leaves the table because the destructor frees white_ apart from textures_; listed in
    // both, it would be destroyed twice. Making it used up id 1, so callers' ids start at 2.
    white_ = textures_[id];
    textures_.erase(id);
}

SdlGraphics::~SdlGraphics() {
    const DriverAllocations driver;
    for (auto& [id, texture] : textures_) SDL_DestroyTexture(texture);
    if (white_) SDL_DestroyTexture(white_);
}

SDL_Texture* SdlGraphics::MakeTexture(int width, int height, const std::uint8_t* rgba, int pitch) {
    const DriverAllocations driver;
    SDL_Texture* texture =
        SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    if (!texture) {
        LogError(fmt::format("Cannot make a {}x{} texture: {}", width, height, SDL_GetError()));
        return nullptr;
    }
    SDL_SetTextureScaleMode(texture, SDL_ScaleModeLinear);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    // Pitch 0 means tightly packed rows, so a 256-wide image steps 1024 bytes; rows left in a
    // decoder's picture may be longer and bring their own pitch.
    if (rgba) SDL_UpdateTexture(texture, nullptr, rgba, pitch > 0 ? pitch : width * kBytesPerPixel);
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
    // No SDL call is made yet, so a decoding error shows only in the log at first use, whereas
    // CreateTexture returns 0 at once when it fails.
    onUse_[id] = {width, height, std::move(pixels)};
    return id;
}

void SdlGraphics::ReleaseUntilUsed(TextureId texture) {
    // Only a texture with an onUse_ entry can be made again, so others are left alone. The entry
    // stays, and the next use calls its pixels function anew; anything UpdateTexture wrote in the
    // meantime is lost.
    if (!onUse_.contains(texture)) return;
    const DriverAllocations driver;
    auto found = textures_.find(texture);
    if (found == textures_.end()) return;
    SDL_DestroyTexture(found->second);
    textures_.erase(found);
}

void SdlGraphics::UpdateTexture(TextureId texture, int x, int y, int width, int height,
                                const std::uint8_t* rgba) {
    // Resolve brings a waiting texture into being before part of it is overwritten. Its result is
    // ignored because it may be white_, which plain batches share; the lookup after it finds only
    // the id's own texture.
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
    return Upload(texture, waiting->second.pixels ? waiting->second.pixels() : TextureRows{});
}

SDL_Texture* SdlGraphics::Upload(TextureId texture, const TextureRows& pixels) {
    if (!pixels.error.empty()) LogError(pixels.error);
    const Waiting& made = onUse_.at(texture);
    SDL_Texture* sdl = MakeTexture(made.width, made.height, pixels.rows, pixels.pitch);
    // Nothing is stored on failure, so the id stays waiting and the next Resolve tries again.
    if (!sdl) return white_;
    textures_[texture] = sdl;
    return sdl;
}

// The pictures that the list is the first to draw from are decoded side by side: a frame that opens a
// screen waits for the largest of them rather than for all in turn. Each one's decoded pixels are let
// go as soon as the driver has its copy.
void SdlGraphics::MakeWaitingTextures(const DrawList& list) {
    std::vector<TextureId> wanted;
    for (const DrawBatch& batch : list.Batches()) {
        const TextureId texture = batch.texture;
        if (texture == 0 || textures_.contains(texture) || !onUse_.contains(texture)) continue;
        if (std::find(wanted.begin(), wanted.end(), texture) == wanted.end()) wanted.push_back(texture);
    }
    // A single picture gains nothing from a thread of its own: Resolve decodes it here when its
    // batch comes up.
    if (wanted.size() < 2) return;
    std::vector<std::future<TextureRows>> decoding;
    for (TextureId texture : wanted) {
        TexturePixels pixels = onUse_.at(texture).pixels;
        decoding.push_back(std::async(
            std::launch::async, [pixels = std::move(pixels)] { return pixels ? pixels() : TextureRows{}; }));
    }
    // Uploads run on the calling thread, as SDL's renderer is not made for use from several; only
    // the decoding is spread out.
    for (std::size_t i = 0; i < wanted.size(); ++i) Upload(wanted[i], decoding[i].get());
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
    MakeWaitingTextures(list);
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
        // The blend mode is kept by the texture, not by the call, so it is set for every batch:
        // the same page may be additive in one and normal in the next.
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
    // Targets share the id table with ordinary textures, so batches can draw from them and
    // DestroyTexture frees them; having no onUse_ entry, they are passed by in ReleaseUntilUsed.
    TextureId id = nextId_++;
    textures_[id] = texture;
    return id;
}

void SdlGraphics::DrawInto(TextureId target, const DrawList& list, Color clear) {
    const DriverAllocations driver;
    // Looked up directly rather than through Resolve, whose fallback would have the list drawn
    // into white_.
    auto found = textures_.find(target);
    if (found == textures_.end()) return;
    if (SDL_SetRenderTarget(renderer_, found->second) != 0) {
        LogError(fmt::format("Cannot draw into a render target: {}", SDL_GetError()));
        return;
    }
    Clear(clear);
    MakeWaitingTextures(list);
    DrawBatches(list);
    // Hands drawing back to the window, which Draw and ReadPixels count on.
    SDL_SetRenderTarget(renderer_, nullptr);
}

void SdlGraphics::Present() {
    const DriverAllocations driver;
    SDL_RenderPresent(renderer_);
    frameFence_.Passed();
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
