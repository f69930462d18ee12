#pragma once
// The graphics device over an SDL renderer (OpenGL where it can be had): textures by id, and each
// batch of the draw list as one SDL_RenderGeometry call with its own clip and blend.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/render/device.h"
#include "engine/sdl/frame_fence.h"

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class SdlGraphics final : public GraphicsDevice {
public:
    // Draws through `renderer`, which stays the caller's.
    explicit SdlGraphics(SDL_Renderer* renderer);
    ~SdlGraphics() override;
    SdlGraphics(const SdlGraphics&) = delete;
    SdlGraphics& operator=(const SdlGraphics&) = delete;

    TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override;
    TextureId CreateTextureOnUse(int width, int height, TexturePixels pixels) override;
    void ReleaseUntilUsed(TextureId texture) override;
    void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                       const std::uint8_t* rgba) override;
    void DestroyTexture(TextureId texture) override;
    void Draw(const DrawList& list, Color background) override;
    void Present() override;
    // Reads the back buffer: call it after Draw and before Present.
    bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) override;
    Vec2 OutputSize() const override;
    TextureId CreateTarget(int width, int height) override;
    void DrawInto(TextureId target, const DrawList& list, Color clear) override;

    // Batches sent in the last Draw.
    int LastDrawCalls() const { return lastDrawCalls_; }

private:
    struct Waiting {
        int width, height;
        TexturePixels pixels;
    };
    SDL_Texture* MakeTexture(int width, int height, const std::uint8_t* rgba, int pitch = 0);
    SDL_Texture* Resolve(TextureId texture);
    SDL_Texture* Upload(TextureId texture, const TextureRows& pixels);
    void MakeWaitingTextures(const DrawList& list);
    void Clear(Color background);
    void DrawBatches(const DrawList& list);

    SDL_Renderer* renderer_;
    FrameFence frameFence_;
    SDL_Texture* white_ = nullptr;  // stands in for "no texture", so plain colour batches blend alike
    std::unordered_map<TextureId, SDL_Texture*> textures_;
    std::unordered_map<TextureId, Waiting> onUse_;  // made on first use, and again after a release
    TextureId nextId_ = 1;
    int lastDrawCalls_ = 0;
};

}  // namespace engine
