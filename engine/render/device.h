#pragma once
// The drawing back end a world is handed: the SDL renderer in engine/sdl, or none at all.
#include <cstdint>
#include <functional>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// The pixels of a texture made on first use: RGBA8 rows top to bottom, empty when they cannot be had.
using TexturePixels = std::function<std::vector<std::uint8_t>()>;

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    // RGBA8, rows top to bottom, not premultiplied.
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
    // A texture whose pixels are asked for the first time a list draws from it, so that a picture
    // never shown costs neither the time to decode it nor the memory. A device that cannot wait
    // makes it at once.
    virtual TextureId CreateTextureOnUse(int width, int height, TexturePixels pixels) {
        const std::vector<std::uint8_t> rgba = pixels();
        return CreateTexture(width, height, rgba.empty() ? nullptr : rgba.data());
    }
    // Lets a texture made on use give its pixels back until a list draws from it again: for a
    // picture shown once, such as the loading screen's.
    virtual void ReleaseUntilUsed(TextureId /*texture*/) {}
    virtual void UpdateTexture(TextureId texture, int x, int y, int width, int height,
                               const std::uint8_t* rgba) = 0;
    virtual void DestroyTexture(TextureId texture) = 0;
    // Clears to `background` and draws the list into the back buffer.
    virtual void Draw(const DrawList& list, Color background) = 0;
    virtual void Present() = 0;
    // The last drawn picture as RGBA8 rows top to bottom; false when it cannot be read.
    virtual bool ReadPixels(std::vector<std::uint8_t>& rgba, int& width, int& height) = 0;
    virtual Vec2 OutputSize() const = 0;

    // Render targets (engine/render/render_target.h): textures that a list can be drawn into and that
    // later lists draw from. A device without them makes none (0).
    virtual TextureId CreateTarget(int /*width*/, int /*height*/) { return 0; }
    // Clears the target to `clear` and draws the list into it, in the target's pixels.
    virtual void DrawInto(TextureId /*target*/, const DrawList& /*list*/, Color /*clear*/) {}
};

}  // namespace engine
