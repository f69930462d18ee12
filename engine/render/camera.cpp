/*
 * Maps between world units and screen pixels for a view of fixed shape centred in a window of any
 * shape. ViewMapping::For works out scale and picture rectangle once, and the conversions use the
 * stored result. Cameras register with the current world's render system, which also answers which
 * one is the main camera.
 */
#include "engine/render/camera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

namespace {

constexpr double kCanvasAspect = kCanvasWidth / kCanvasHeight;

}  // namespace

Camera* Camera::Main() {
    World* world = World::Current();
    return world ? world->Single<RenderSystem>().MainCamera() : nullptr;
}

void Camera::OnEnable() {
    GetWorld().Single<RenderSystem>().AddCamera(*this);
}

ViewMapping ViewMapping::For(Vec2 center, double orthographicSize, Vec2 screenSize) {
    ViewMapping view;
    view.center = center;
    view.screenSize = screenSize;
    // Keeps a zero or negative size from causing a division by zero below.
    double viewHeight = std::max(2 * orthographicSize, 1e-6);
    double viewWidth = viewHeight * kCanvasAspect;
    // The smaller scale lets the whole view fit. A view 15 units wide and 26.67 high on a 1440 x
    // 1920 screen allows 96 or 72, so 72 is used; the picture is 1080 wide with bars of 180 at
    // each side.
    view.pixelsPerUnit = std::min(screenSize.x / viewWidth, screenSize.y / viewHeight);
    double width = viewWidth * view.pixelsPerUnit, height = viewHeight * view.pixelsPerUnit;
    int left = int(std::lround((screenSize.x - width) / 2)),
        top = int(std::lround((screenSize.y - height) / 2));
    view.viewport = {left, top, int(std::lround(width)), int(std::lround(height))};
    return view;
}

// The same mapping as ToScreen in matrix form, so the two must change together. World y points up
// and screen y down, hence the minus.
Mat4 ViewMapping::WorldToScreen() const {
    Mat4 m(1);
    m[0][0] = pixelsPerUnit;
    m[1][1] = -pixelsPerUnit;
    m[3][0] = screenSize.x / 2 - center.x * pixelsPerUnit;
    m[3][1] = screenSize.y / 2 + center.y * pixelsPerUnit;
    return m;
}

Vec2 ViewMapping::ToScreen(Vec3 world) const {
    return {screenSize.x / 2 + (world.x - center.x) * pixelsPerUnit,
            screenSize.y / 2 - (world.y - center.y) * pixelsPerUnit};
}

// Inverse of ToScreen for x and y; z is lost there and returns as 0. Needs a non-zero scale.
Vec3 ViewMapping::ToWorld(Vec2 screen) const {
    return {center.x + (screen.x - screenSize.x / 2) / pixelsPerUnit,
            center.y - (screen.y - screenSize.y / 2) / pixelsPerUnit, 0};
}

bool ViewMapping::Letterboxed() const {
    // One pixel of slack keeps rounding from passing as a bar.
    return viewport.x > 0 || viewport.y > 0 || viewport.w < screenSize.x - 1 || viewport.h < screenSize.y - 1;
}

}  // namespace engine

ENGINE_COMPONENT(engine::Camera);
