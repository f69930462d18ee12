/*
 * Draws a sprite with its pivot on the node's origin and answers hit tests against the same
 * rectangle, flips included.
 */
#include "engine/render/sprite_renderer.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/draw_context.h"

namespace engine {

namespace {

constexpr double kUnitsPerPixel = 1 / kPixelsPerUnit;

}  // namespace

Rect SpriteRenderer::LocalBounds() const {
    if (!sprite) return {};
    Vec2 size = sprite->Size() * kUnitsPerPixel;
    Vec2 low = -sprite->pivot * size;
    // Mirrors the range about the pivot: a width of 2 with pivot 0.25 spans -0.5 to 1.5, and
    // flipped -1.5 to 0.5.
    if (flipX) low.x = -(low.x + size.x);
    if (flipY) low.y = -(low.y + size.y);
    return {low.x, low.y, size.x, size.y};
}

bool SpriteRenderer::HitTest(Vec3 worldPoint) const {
    if (!sprite) return false;
    Vec3 local = GetNode().InverseTransformPoint(worldPoint);
    return LocalBounds().Contains({local.x, local.y});
}

void SpriteRenderer::Fill(DrawContext& context) {
    if (!sprite) return;
    const Mat4& toWorld = GetNode().LocalToWorld();
    if (!flipX && !flipY) {
        context.AddSprite(*sprite, toWorld, kUnitsPerPixel, color, blend);
        return;
    }
    Mat4 mirrored = toWorld;
    // Negating the x column mirrors about the node's origin, which matches LocalBounds.
    if (flipX) mirrored[0] = -mirrored[0];
    if (flipY) mirrored[1] = -mirrored[1];
    context.AddSprite(*sprite, mirrored, kUnitsPerPixel, color, blend);
}

}  // namespace engine

ENGINE_COMPONENT(engine::SpriteRenderer);
