/*
 * Keeps a copy of the pixels of each live texture, so a test can see what was uploaded and whether
 * it was destroyed again.
 */
#pragma once
// A graphics device that keeps the textures it is given and draws nothing.
#include <map>
#include <vector>

#include "engine/render/device.h"

class RecordingDevice final : public engine::GraphicsDevice {
public:
    struct Texture {
        int width, height;
        std::vector<std::uint8_t> rgba;
    };
    std::map<engine::TextureId, Texture> textures;

    engine::TextureId CreateTexture(int width, int height, const std::uint8_t* rgba) override {
        engine::TextureId id = next_++;
        // The pixels are copied, so the caller may free its buffer. The size is widened before
        // multiplying so that it isn't computed in int.
        textures[id] = {width, height,
                        std::vector<std::uint8_t>(rgba, rgba + std::size_t(width) * height * 4)};
        return id;
    }
    // Updates are ignored: a record keeps the pixels it was created with.
    void UpdateTexture(engine::TextureId, int, int, int, int, const std::uint8_t*) override {}
    void DestroyTexture(engine::TextureId texture) override { textures.erase(texture); }
    void Draw(const engine::DrawList&, engine::Color) override {}
    void Present() override {}
    bool ReadPixels(std::vector<std::uint8_t>&, int&, int&) override { return false; }
    engine::Vec2 OutputSize() const override { return {0, 0}; }

private:
    // Ids start at 1 and are not reused, which leaves 0 to mean no texture.
    engine::TextureId next_ = 1;
};
