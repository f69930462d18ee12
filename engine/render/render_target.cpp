#include "engine/render/render_target.h"

#include <algorithm>
#include <cmath>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/render/camera.h"
#include "engine/render/device.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

// One axis of a shifted copy: where it lands and what it samples. Texture coordinates must stay in
// 0..1, so a copy shifted by `shift` (a share of the image) samples the image from the shift on and
// repeats the edge texel over the strip it leaves, as sampling clamped to the edge would.
struct Span {
    float from, to;    // destination pixels
    float uFrom, uTo;  // texture coordinates
};

std::vector<Span> Spans(double shift, float size) {
    const float share = float(std::clamp(std::abs(shift), 0.0, 1.0));
    const float edge = size * (1 - share);
    if (share == 0) return {{0, size, 0, 1}};
    if (shift > 0) return {{0, edge, share, 1}, {edge, size, 1, 1}};
    return {{0, size - edge, 0, 0}, {size - edge, size, 0, 1 - share}};
}

// The whole image, drawn from a texture shifted by `uvShift` (shares of the image), at `alpha`.
void AddCopy(DrawList& list, TextureId texture, int width, int height, Vec2 uvShift, float alpha) {
    const std::uint8_t a = std::uint8_t(std::clamp(alpha, 0.0f, 1.0f) * 255.0f + 0.5f);
    for (const Span& x : Spans(uvShift.x, float(width))) {
        for (const Span& y : Spans(uvShift.y, float(height))) {
            if (x.to <= x.from || y.to <= y.from) continue;
            const Vertex corners[4] = {{x.from, y.to, 255, 255, 255, a, x.uFrom, y.uTo},
                                       {x.from, y.from, 255, 255, 255, a, x.uFrom, y.uFrom},
                                       {x.to, y.from, 255, 255, 255, a, x.uTo, y.uFrom},
                                       {x.to, y.to, 255, 255, 255, a, x.uTo, y.uTo}};
            list.AddQuad(texture, BlendMode::Alpha, std::nullopt, corners);
        }
    }
    list.EndBatch();
}

}  // namespace

ImageTargets::~ImageTargets() {
    if (GraphicsDevice* device = world_.Graphics())
        for (const Held& held : held_) device->DestroyTexture(held.image.texture);
}

bool ImageTargets::Supported() {
    if (!world_.Graphics()) return false;
    RenderImage probe = GetTemporary(1, 1);
    ReleaseTemporary(probe);
    return bool(probe);
}

RenderImage ImageTargets::GetTemporary(int width, int height) {
    GraphicsDevice* device = world_.Graphics();
    if (!device || width <= 0 || height <= 0) return {};
    for (Held& held : held_) {
        if (!held.inUse && held.image.width == width && held.image.height == height) {
            held.inUse = true;
            return held.image;
        }
    }
    const TextureId texture = device->CreateTarget(width, height);
    if (!texture) return {};
    held_.push_back({{texture, width, height}, true});
    return held_.back().image;
}

void ImageTargets::ReleaseTemporary(RenderImage image) {
    for (Held& held : held_)
        if (held.image.texture == image.texture) held.inUse = false;
}

// Copy k of n is laid over the average of the k - 1 before it with weight 1 / k, so that all n end
// with equal weight: the running mean.
void ImageTargets::Blit(RenderImage source, RenderImage destination, std::span<const Vec2> offsets) {
    GraphicsDevice* device = world_.Graphics();
    if (!device || !source || !destination || offsets.empty()) return;
    DrawList list;
    for (std::size_t k = 0; k < offsets.size(); ++k) {
        const Vec2 shift{offsets[k].x / source.width, offsets[k].y / source.height};
        AddCopy(list, source.texture, destination.width, destination.height, shift, 1.0f / float(k + 1));
    }
    device->DrawInto(destination.texture, list, Color{0, 0, 0, 1});
}

ImageEffects::ImageEffects(World& world) : world_(world) {
    world_.AddSystem(*this, kOrder);
}

ImageEffects::~ImageEffects() {
    world_.RemoveSystem(*this);
}

void ImageEffects::Draw(DrawList& list) {
    GraphicsDevice* device = world_.Graphics();
    Camera* camera = world_.Single<RenderSystem>().MainCamera();
    if (!device || !camera) return;
    std::vector<ImageEffect*> effects;
    for (const auto& component : camera->GetNode().Components()) {
        auto* effect = dynamic_cast<ImageEffect*>(component.get());
        if (effect && component->IsActiveAndEnabled()) effects.push_back(effect);
    }
    if (effects.empty()) return;

    ImageTargets& targets = world_.Single<ImageTargets>();
    const Vec2 output = device->OutputSize();
    const int width = int(output.x), height = int(output.y);
    RenderImage picture = targets.GetTemporary(width, height);
    if (!picture) return;
    device->DrawInto(picture.texture, list, world_.background);
    for (ImageEffect* effect : effects) {
        RenderImage next = targets.GetTemporary(width, height);
        if (!next) break;
        effect->OnRenderImage(targets, picture, next);
        targets.ReleaseTemporary(picture);
        picture = next;
    }
    list.Clear();
    AddCopy(list, picture.texture, width, height, {0, 0}, 1);
    targets.ReleaseTemporary(picture);
}

}  // namespace engine
