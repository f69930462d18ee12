#pragma once
// An orthographic camera in world units. The first enabled camera is the main one; without any,
// a camera at the origin stands in. The 1080 x 1920 canvas fills its view at 72 pixels a unit, and
// a window of another shape gets bars (letterboxing).
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/render/draw_list.h"

namespace engine {

class Camera : public Component {
public:
    // Half the view's height in world units.
    double orthographicSize = kCanvasHeight / kPixelsPerUnit / 2;

    // The first enabled camera in the current world, or nullptr.
    static Camera* Main();

    BOOST_DESCRIBE_CLASS(Camera, (), (orthographicSize), (), ())

protected:
    void OnEnable() override;
};

// How world units reach the screen for a camera placement and a screen size.
struct ViewMapping {
    Vec2 center{0, 0};         // the world point at the middle of the view
    double pixelsPerUnit = 1;  // screen pixels per world unit
    Vec2 screenSize{0, 0};
    // The 9:16 picture's rectangle on the screen, in pixels, y down.
    ClipRect viewport{0, 0, 0, 0};

    static ViewMapping For(Vec2 center, double orthographicSize, Vec2 screenSize);
    Mat4 WorldToScreen() const;
    Vec2 ToScreen(Vec3 world) const;
    Vec3 ToWorld(Vec2 screen) const;
    // Whether the window is wider or taller than the picture.
    bool Letterboxed() const;
};

}  // namespace engine
