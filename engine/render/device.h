#pragma once
// The drawing back end a world is handed: the SDL renderer in engine/sdl, or none at all.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

// The pixels of a texture made on first use: RGBA8 rows top to bottom, `pitch` bytes apart (0: packed),
// kept alive by `owner`, such as the decoded picture itself, so that they need not be copied out of
// it. Without rows they cannot be had, and `error` may say why.
struct TextureRows {
    TextureRows() = default;
    TextureRows(std::vector<std::uint8_t> packed);  // NOLINT: a packed buffer is the plain case
    TextureRows(const std::uint8_t* rows, int pitch, std::shared_ptr<const void> owner)
        : rows(rows), pitch(pitch), owner(std::move(owner)) {}
    static TextureRows Failed(std::string error);

    const std::uint8_t* rows = nullptr;
    int pitch = 0;
    std::shared_ptr<const void> owner;
    std::string error;
};

// Asked for the pixels of a texture made on first use. It may run on a thread of its own, beside
// others of its kind, and so must not touch the world.
using TexturePixels = std::function<TextureRows()>;

class GraphicsDevice {
public:
    virtual ~GraphicsDevice() = default;
    // RGBA8, rows top to bottom, not premultiplied.
    virtual TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) = 0;
    // A texture whose pixels are asked for the first time a list draws from it, so that a picture
    // never shown costs neither the time to decode it nor the memory. A device that cannot wait
    // makes it at once.
    virtual TextureId CreateTextureOnUse(int width, int height, TexturePixels pixels);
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
