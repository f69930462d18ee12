#pragma once
// Vectors, colours and rectangles. World positions are in double precision: the hero walks right for
// ever, and everything subtracts the camera before it is drawn.
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include <cstdint>
#include <string_view>

namespace engine {

using Vec2 = glm::dvec2;
using Vec3 = glm::dvec3;
using Quat = glm::dquat;
using Mat4 = glm::dmat4;

// World units per canvas pixel, and the canvas that pages are laid out on.
inline constexpr double kPixelsPerUnit = 72.0;
inline constexpr double kCanvasWidth = 1080.0;
inline constexpr double kCanvasHeight = 1920.0;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;

    // "#rgb", "#rrggbb" or "#rrggbbaa"; anything else is opaque white.
    static Color Hex(std::string_view hex);
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    friend Color operator*(Color x, Color y) { return {x.r * y.r, x.g * y.g, x.b * y.b, x.a * y.a}; }
    friend bool operator==(const Color&, const Color&) = default;
};

inline Color Lerp(Color x, Color y, float t) {
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

// An axis-aligned rectangle, y up: (x, y) is the bottom-left corner.
struct Rect {
    double x = 0, y = 0, w = 0, h = 0;

    bool Contains(Vec2 p) const { return p.x >= x && p.x <= x + w && p.y >= y && p.y <= y + h; }
    Vec2 Center() const { return {x + w / 2, y + h / 2}; }
    Rect Intersect(const Rect& o) const;
    friend bool operator==(const Rect&, const Rect&) = default;
};

}  // namespace engine
