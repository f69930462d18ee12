#pragma once
// What a graphic draws with: the frame's draw list, the camera's mapping from world to screen, and
// what the graphic inherits from above (alpha of canvas groups, the clip of masks).
#include <optional>

#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

struct Sprite;

class DrawContext {
public:
    DrawContext(DrawList& list, const Mat4& worldToScreen) : list_(&list), worldToScreen_(worldToScreen) {}

    // World point to screen pixels (y down).
    Vec2 ToScreen(Vec3 world) const;
    const Mat4& WorldToScreen() const { return worldToScreen_; }

    float alpha = 1;               // multiplied into every colour
    std::optional<ClipRect> clip;  // screen pixels

    // A quad given by its corners in the local space of `localToWorld`, in the order bottom-left,
    // top-left, top-right, bottom-right, with texture coordinates for the same corners.
    void AddQuad(TextureId texture, const Mat4& localToWorld, const Vec2 (&corners)[4], const Vec2 (&uv)[4],
                 Color color, BlendMode blend = BlendMode::Alpha);
    // A whole sprite with its pivot at the local origin, `unitsPerPixel` local units per sprite
    // pixel (1 on a page, 1/72 in the world).
    void AddSprite(const Sprite& sprite, const Mat4& localToWorld, double unitsPerPixel, Color color,
                   BlendMode blend = BlendMode::Alpha);
    // A sprite stretched over a local rectangle, nine-sliced when the sprite has borders.
    void AddSlicedSprite(const Sprite& sprite, const Mat4& localToWorld, const Rect& local, Color color,
                         double borderScale = 1);
    // A convex polygon given by its points in order round the edge, as a fan from the first.
    void AddPolygon(TextureId texture, const Mat4& localToWorld, const Vec2* points, const Vec2* uv,
                    std::size_t count, Color color);
    DrawList& List() { return *list_; }

private:
    // Local to screen for flat points (z = 0): x' = a x + c y + tx, y' = b x + d y + ty.
    struct Flat {
        double a, b, c, d, tx, ty;
        Vertex At(Vec2 local, const std::uint8_t (&rgba)[4], Vec2 uv) const;
    };
    // The graphic being filled usually adds many quads under one matrix: it is worked out once.
    const Flat& ToScreen(const Mat4& localToWorld);
    // Its quads usually share one colour too: that test is made where the quad is built.
    const std::uint8_t (&ColorBytes(Color color))[4] {
        if (color.r != cachedColor_.r || color.g != cachedColor_.g || color.b != cachedColor_.b ||
            color.a != cachedColor_.a) {
            CacheColor(color);
        }
        return cachedBytes_;
    }
    void CacheColor(Color color);

    DrawList* list_;
    Mat4 worldToScreen_;
    Mat4 cachedLocal_{0};
    Flat cachedFlat_{};
    Color cachedColor_{-1, -1, -1, -1};
    std::uint8_t cachedBytes_[4]{};
};

}  // namespace engine
