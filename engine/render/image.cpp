/*
 * Draws a picture or plain colour over a node's rectangle. Fill takes the rectangle from DrawnRect
 * and picks a nine-slice, a straight cut or a radial cut. Both cuts work in fractions of the
 * rectangle, which give the corner positions and the texture coordinates alike, so a part-filled
 * picture is cropped rather than squeezed.
 */
#include "engine/render/image.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/render/draw_context.h"

namespace engine {

namespace {

// Where each radial origin starts, in degrees counter-clockwise from the right.
constexpr double kRadialStart[4] = {-90, 0, 90, 180};
// The corners of the square that radial fills are measured in.
constexpr double kCornerAngles[4] = {45, 135, 225, 315};

// The point at `degrees` on the edge of the square [-1, 1] x [-1, 1].
Vec2 OnSquareEdge(double degrees) {
    double radians = degrees * std::numbers::pi / 180;
    Vec2 direction{std::cos(radians), std::sin(radians)};
    // Dividing by the longer component pushes the unit vector out to the edge: 45 degrees becomes
    // (1, 1), 0 degrees (1, 0).
    return direction / std::max(std::abs(direction.x), std::abs(direction.y));
}

}  // namespace

void Image::SetFillAmount(float amount) {
    fillAmount = std::clamp(amount, 0.0f, 1.0f);
}

void Image::SetNativeSize() {
    if (!sprite) return;
    RectTransform& rect = GetNode().Rect() ? *GetNode().Rect() : GetNode().MakeRect();
    rect.SetSize(sprite->Size());
}

Rect Image::DrawnRect() const {
    const RectTransform* transform = GetNode().Rect();
    // Without a rectangle the image covers 100 x 100 units centred on the node.
    Rect rect = transform ? transform->LocalRect() : Rect{-50, -50, 100, 100};
    if (!preserveAspect || !sprite || sprite->height == 0 || rect.h <= 0 || type == ImageType::Sliced)
        return rect;
    double aspect = double(sprite->width) / sprite->height;
    // The rectangle is wider than the sprite, so the width gives way and the rest is split evenly:
    // a square sprite in 200 x 100 is drawn 100 wide, moved in by 50.
    if (rect.w / rect.h > aspect) {
        double width = rect.h * aspect;
        rect.x += (rect.w - width) / 2;
        rect.w = width;
    } else {
        double height = rect.w / aspect;
        rect.y += (rect.h - height) / 2;
        rect.h = height;
    }
    return rect;
}

void Image::Fill(DrawContext& context) {
    Rect rect = DrawnRect();
    const Mat4& toWorld = GetNode().LocalToWorld();
    if (type == ImageType::Sliced && sprite) {
        context.AddSlicedSprite(*sprite, toWorld, rect, color);
    } else if (type == ImageType::Filled) {
        // Clamped again because the field is public and can be set without SetFillAmount.
        float amount = std::clamp(fillAmount, 0.0f, 1.0f);
        if (amount <= 0) return;
        if (fillMethod == FillMethod::Radial360) {
            FillRadial(context, rect, amount);
        } else {
            FillLinear(context, rect, amount);
        }
    } else {
        // Also takes a Sliced image that has no sprite, drawn as a plain quad.
        FillLinear(context, rect, 1);
    }
}

void Image::FillLinear(DrawContext& context, const Rect& rect, float amount) {
    // The shown part as fractions of the rectangle: low and high corners.
    Vec2 low{0, 0}, high{1, 1};
    int axis = type == ImageType::Filled && fillMethod == FillMethod::Vertical ? 1 : 0;
    // Filling from the far end moves the low edge instead: 0.25 from the right shows 0.75 to 1.
    // With an amount of 1 both branches give the whole rectangle, so the origin does not matter to
    // callers that want it all.
    if (fillOrigin == 1) {
        low[axis] = 1 - amount;
    } else {
        high[axis] = amount;
    }
    const Vec2 fractions[4] = {{low.x, low.y}, {low.x, high.y}, {high.x, high.y}, {high.x, low.y}};
    Vec2 corners[4], uv[4];
    for (int i = 0; i < 4; ++i) {
        corners[i] = {rect.x + fractions[i].x * rect.w, rect.y + fractions[i].y * rect.h};
        uv[i] = sprite ? sprite->Uv(fractions[i]) : fractions[i];
    }
    context.AddQuad(sprite ? sprite->texture : 0, GetNode().LocalToWorld(), corners, uv, color);
}

void Image::FillRadial(DrawContext& context, const Rect& rect, float amount) {
    if (amount >= 1) {
        FillLinear(context, rect, 1);
        return;
    }
    double start = kRadialStart[std::clamp(fillOrigin, 0, 3)];
    double turn = fillClockwise ? -1 : 1;
    double sweep = amount * 360.0;
    // Centre, the start edge, the corners passed on the way, the end edge: fractions of the square.
    Vec2 square[7];
    std::size_t count = 0;
    square[count++] = {0, 0};
    square[count++] = OnSquareEdge(start);
    double passed[4];
    std::size_t corners = 0;
    for (double corner : kCornerAngles) {
        // Degrees travelled from the start to this corner in the fill's direction. The added 720
        // keeps the dividend positive, since fmod keeps its sign. From the bottom (-90),
        // clockwise, the corner at 225 gives 405, so 45; a fill of 0.25 sweeps 90 and passes that
        // corner alone.
        double along = std::fmod(turn * (corner - start) + 720.0, 360.0);
        if (along > 0 && along < sweep) passed[corners++] = along;
    }
    // At most four corners: sorted in place (std::sort here trips GCC 12's bounds warning at -O2).
    for (std::size_t i = 1; i < corners; ++i)
        for (std::size_t j = i; j > 0 && passed[j - 1] > passed[j]; --j) std::swap(passed[j - 1], passed[j]);
    // Sorted by distance travelled, the points follow the edge in order, as the fan needs.
    for (std::size_t i = 0; i < corners; ++i) square[count++] = OnSquareEdge(start + turn * passed[i]);
    square[count++] = OnSquareEdge(start + turn * sweep);

    Vec2 points[7], uv[7];
    for (std::size_t i = 0; i < count; ++i) {
        Vec2 fraction = (square[i] + 1.0) / 2.0;
        points[i] = {rect.x + fraction.x * rect.w, rect.y + fraction.y * rect.h};
        uv[i] = sprite ? sprite->Uv(fraction) : fraction;
    }
    // Past half a turn the outline is no longer convex, but the fan starts at the centre, which
    // sees every edge point, so its triangles still do not overlap.
    context.AddPolygon(sprite ? sprite->texture : 0, GetNode().LocalToWorld(), points, uv, count, color);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Image);
