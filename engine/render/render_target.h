#pragma once
// Image effects on the camera's picture: the picture is drawn into a render target, each effect on
// the main camera's node draws from one image into the next, and the last one is what the screen
// shows. Effects borrow temporary images of any size and give them back when done:
//
//     class Grey : public engine::Component, public engine::ImageEffect {
//         void OnRenderImage(engine::ImageTargets& targets, engine::RenderImage source,
//                            engine::RenderImage destination) override {
//             targets.Blit(source, destination, {{0, 0}});
//         }
//     };
//
// Without a device that has render targets (no window, or one that cannot), no effect runs and the
// picture is shown as it is.
#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"
#include "engine/render/draw_list.h"

namespace engine {

class GraphicsDevice;

// A render target and its size in pixels; texture 0 is none.
struct RenderImage {
    TextureId texture = 0;
    int width = 0, height = 0;
    explicit operator bool() const { return texture != 0; }
};

// The world's temporary images, kept for reuse between frames.
class ImageTargets {
public:
    explicit ImageTargets(World& world) : world_(world) {}
    ~ImageTargets();
    ImageTargets(const ImageTargets&) = delete;
    ImageTargets& operator=(const ImageTargets&) = delete;

    // Whether the world's device can draw into images at all.
    bool Supported();
    // An image of that size, made or reused; none when the device cannot.
    RenderImage GetTemporary(int width, int height);
    void ReleaseTemporary(RenderImage image);
    // Draws `source` over the whole of `destination` once for each offset (in source pixels), each
    // copy weighted equally: four offsets around a point make a four-tap average.
    void Blit(RenderImage source, RenderImage destination, std::span<const Vec2> offsets);
    std::size_t HeldCount() const { return held_.size(); }

private:
    struct Held {
        RenderImage image;
        bool inUse = false;
    };
    World& world_;
    std::vector<Held> held_;
};

// A component on the main camera's node that changes the picture. Effects run in component order.
class ImageEffect {
public:
    virtual ~ImageEffect() = default;
    virtual void OnRenderImage(ImageTargets& targets, RenderImage source, RenderImage destination) = 0;
};

// Runs the main camera's effects after everything else has been drawn.
class ImageEffects final : public WorldSystem {
public:
    static constexpr int kOrder = 1100;

    explicit ImageEffects(World& world);
    ~ImageEffects() override;
    ImageEffects(const ImageEffects&) = delete;
    ImageEffects& operator=(const ImageEffects&) = delete;

    void Draw(DrawList& list) override;

private:
    World& world_;
};

}  // namespace engine
