/*
 * Turns shapes in local space into coloured screen vertices on the draw list. The sprite calls
 * work out corners and texture coordinates; AddQuad, AddPolygon and the nine-slice path then apply
 * the inherited alpha, drop what would be invisible, and map the points through a flattened
 * matrix. That matrix and the colour bytes are each remembered from the last call, so runs of
 * quads alike in both skip the work, and one context cannot serve two threads at once.
 */
#include "engine/render/draw_context.h"

#include <algorithm>
#include <cstring>

#include "engine/render/sprite.h"

namespace engine {

namespace {

std::uint8_t ToByte(float channel) {
    // Clamped first, since converting a float outside the byte's range is undefined; the added
    // half rounds to nearest, so 0.5 gives 128.
    return std::uint8_t(std::clamp(channel, 0.0f, 1.0f) * 255.0f + 0.5f);
}

struct Rgba {
    std::uint8_t bytes[4];
};

Rgba ToRgba(Color color) {
    return {{ToByte(color.r), ToByte(color.g), ToByte(color.b), ToByte(color.a)}};
}

// Texture coordinates of a sprite pixel rectangle's edges: left, right, bottom, top.
struct UvBox {
    double left, right, bottom, top;
};

// Sprite rows count from the top of the texture, so `bottom` is the larger v: y 64 and height 64
// in a texture 256 high give top 0.25 and bottom 0.5. A texture size of 0 counts as 1 to avoid
// dividing by zero.
UvBox SpriteUv(const Sprite& sprite) {
    double tw = std::max(sprite.textureWidth, 1), th = std::max(sprite.textureHeight, 1);
    return {sprite.x / tw, (sprite.x + sprite.width) / tw, (sprite.y + sprite.height) / th, sprite.y / th};
}

}  // namespace

Vertex DrawContext::Flat::At(Vec2 local, const std::uint8_t (&rgba)[4], Vec2 uv) const {
    return {float(a * local.x + c * local.y + tx),
            float(b * local.x + d * local.y + ty),
            rgba[0],
            rgba[1],
            rgba[2],
            rgba[3],
            float(uv.x),
            float(uv.y)};
}

// The result refers to the cache and holds only until a call with another matrix.
const DrawContext::Flat& DrawContext::ToScreen(const Mat4& localToWorld) {
    // The glyphs of a label and the parts of a frame share one matrix: compared as bytes, at once.
    if (std::memcmp(&localToWorld, &cachedLocal_, sizeof(Mat4)) == 0) return cachedFlat_;
    cachedLocal_ = localToWorld;
    const Mat4& w = worldToScreen_;
    const Mat4& l = localToWorld;
    // One element of worldToScreen * localToWorld. Column 2 is never asked for, because flat
    // points have z = 0, and neither is the bottom row: there is no perspective divide, so both
    // matrices must be affine.
    auto at = [&](int column, int row) {
        return w[0][row] * l[column][0] + w[1][row] * l[column][1] + w[2][row] * l[column][2] +
               w[3][row] * l[column][3];
    };
    cachedFlat_ = {at(0, 0), at(0, 1), at(1, 0), at(1, 1), at(3, 0), at(3, 1)};
    return cachedFlat_;
}

// Reached only when the colour differs from the last. Callers have already dropped alpha of 0 or
// less, so the starting value of -1 never passes for a real colour.
void DrawContext::CacheColor(Color color) {
    cachedColor_ = color;
    std::memcpy(cachedBytes_, ToRgba(color).bytes, sizeof(cachedBytes_));
}

Vec2 DrawContext::ToScreen(Vec3 world) const {
    glm::dvec4 p = worldToScreen_ * glm::dvec4(world, 1);
    return {p.x, p.y};
}

void DrawContext::AddQuad(TextureId texture, const Mat4& localToWorld, const Vec2 (&corners)[4],
                          const Vec2 (&uv)[4], Color color, BlendMode blend) {
    // `color` is a copy, so the fade stays out of the caller's value. Callers inside this class
    // must not apply `alpha` beforehand, or it would count twice.
    color.a *= alpha;
    if (color.a <= 0) return;
    const Flat& toScreen = ToScreen(localToWorld);
    // Matrix and colour have separate caches, so this call leaves `toScreen` valid.
    const std::uint8_t(&rgba)[4] = ColorBytes(color);
    Vertex v[4];
    for (int i = 0; i < 4; ++i) v[i] = toScreen.At(corners[i], rgba, uv[i]);
    list_->AddQuad(texture, blend, clip, v);
}

void DrawContext::AddSprite(const Sprite& sprite, const Mat4& localToWorld, double unitsPerPixel, Color color,
                            BlendMode blend) {
    Vec2 size = sprite.Size() * unitsPerPixel;
    // The pivot is a fraction of the size: 100 x 50 with pivot (0.5, 0.5) runs from (-50, -25) to
    // (50, 25).
    Vec2 min = -sprite.pivot * size;
    Vec2 max = min + size;
    UvBox box = SpriteUv(sprite);
    const Vec2 corners[4] = {{min.x, min.y}, {min.x, max.y}, {max.x, max.y}, {max.x, min.y}};
    const Vec2 uv[4] = {
        {box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}};
    AddQuad(sprite.texture, localToWorld, corners, uv, color, blend);
}

void DrawContext::AddSlicedSprite(const Sprite& sprite, const Mat4& localToWorld, const Rect& local,
                                  Color color, double borderScale) {
    UvBox box = SpriteUv(sprite);
    if (!sprite.HasSlice()) {
        const Vec2 corners[4] = {{local.x, local.y},
                                 {local.x, local.y + local.h},
                                 {local.x + local.w, local.y + local.h},
                                 {local.x + local.w, local.y}};
        const Vec2 uv[4] = {
            {box.left, box.bottom}, {box.left, box.top}, {box.right, box.top}, {box.right, box.bottom}};
        // Handed over with its alpha unscaled, as AddQuad scales it.
        AddQuad(sprite.texture, localToWorld, corners, uv, color);
        return;
    }
    color.a *= alpha;
    if (color.a <= 0) return;

    // Borders keep their size unless the rectangle is too small for both, then they share it.
    double left = sprite.slice[0] * borderScale, bottom = sprite.slice[1] * borderScale;
    double right = sprite.slice[2] * borderScale, top = sprite.slice[3] * borderScale;
    // Borders of 30 and 30 over a width of 40 shrink by 40/60 to 20 each, which leaves the middle
    // column no width. The second test keeps the divisor above zero.
    if (left + right > local.w && left + right > 0) {
        double shrink = local.w / (left + right);
        left *= shrink;
        right *= shrink;
    }
    if (bottom + top > local.h && bottom + top > 0) {
        double shrink = local.h / (bottom + top);
        bottom *= shrink;
        top *= shrink;
    }
    double tw = std::max(sprite.textureWidth, 1), th = std::max(sprite.textureHeight, 1);
    const double xs[4] = {local.x, local.x + left, local.x + local.w - right, local.x + local.w};
    const double ys[4] = {local.y, local.y + bottom, local.y + local.h - top, local.y + local.h};
    // Texture borders use the unscaled slice: `borderScale` and shrinking change how large a
    // border is drawn, not which pixels it shows.
    const double us[4] = {box.left, box.left + sprite.slice[0] / tw, box.right - sprite.slice[2] / tw,
                          box.right};
    // Rows run upwards from the bottom while v grows downwards, so the bottom border is subtracted
    // and the top one added.
    const double vs[4] = {box.bottom, box.bottom - sprite.slice[1] / th, box.top + sprite.slice[3] / th,
                          box.top};

    const Flat& toScreen = ToScreen(localToWorld);
    const std::uint8_t(&rgba)[4] = ColorBytes(color);
    // The nine cells share a 4 x 4 grid of vertices, row by row from the bottom left; 9 cells of 2
    // triangles make the 54 indices.
    Vertex vertices[16];
    for (int row = 0; row < 4; ++row) {
        for (int col = 0; col < 4; ++col) {
            vertices[row * 4 + col] = toScreen.At({xs[col], ys[row]}, rgba, {us[col], vs[row]});
        }
    }
    std::uint32_t indices[54];
    int n = 0;
    for (std::uint32_t row = 0; row < 3; ++row) {
        for (std::uint32_t col = 0; col < 3; ++col) {
            // The cell at row 1, column 2 has bl 6, br 7, tl 10 and tr 11.
            std::uint32_t bl = row * 4 + col, tl = bl + 4, tr = tl + 1, br = bl + 1;
            for (std::uint32_t index : {bl, tl, tr, bl, tr, br}) indices[n++] = index;
        }
    }
    list_->AddTriangles(sprite.texture, BlendMode::Alpha, clip, vertices, 16, indices, 54);
}

void DrawContext::AddPolygon(TextureId texture, const Mat4& localToWorld, const Vec2* points, const Vec2* uv,
                             std::size_t count, Color color) {
    // Sizes the stack arrays below; a polygon with more points is not drawn at all.
    constexpr std::size_t kMostPoints = 16;
    color.a *= alpha;
    if (count < 3 || count > kMostPoints || color.a <= 0) return;
    const Flat& toScreen = ToScreen(localToWorld);
    const std::uint8_t(&rgba)[4] = ColorBytes(color);
    Vertex vertices[kMostPoints];
    std::uint32_t indices[(kMostPoints - 2) * 3];
    for (std::size_t i = 0; i < count; ++i) vertices[i] = toScreen.At(points[i], rgba, uv[i]);
    // Five points give the triangles 0 1 2, 0 2 3 and 0 3 4, so always `count` - 2 of them.
    for (std::uint32_t i = 1; i + 1 < count; ++i) {
        indices[(i - 1) * 3] = 0;
        indices[(i - 1) * 3 + 1] = i;
        indices[(i - 1) * 3 + 2] = i + 1;
    }
    list_->AddTriangles(texture, BlendMode::Alpha, clip, vertices, count, indices, (count - 2) * 3);
}

}  // namespace engine
