/*
 * Lays a page rectangle out around its centre and keeps it on the camera. OnCreate fixes its size,
 * OnEnable registers it with the world's renderer, and FollowCamera then moves and scales its
 * node.
 */
#include "engine/render/canvas.h"

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

void Canvas::OnCreate() {
    RectTransform& rect = GetNode().Rect() ? *GetNode().Rect() : GetNode().MakeRect();
    rect.SetAnchors({0.5, 0.5}, {0.5, 0.5});
    rect.SetPivot({0.5, 0.5});
    rect.SetSizeDelta({kCanvasWidth, kCanvasHeight});
}

void Canvas::OnEnable() {
    RenderSystem& renderer = GetWorld().Single<RenderSystem>();
    renderer.AddCanvas(*this);
    // Placed here too, so that it need not wait for the renderer's next call.
    FollowCamera(renderer.View().center);
}

void Canvas::FollowCamera(Vec2 cameraCenter) {
    Node& node = GetNode();
    const Vec3 position(cameraCenter, 0);
    const Vec3 scale(1 / kPixelsPerUnit);
    // Written only on a change: a still camera leaves the node untouched.
    if (node.Position() != position) node.SetPosition(position);
    if (node.LocalScale() != scale) node.SetLocalScale(scale);
}

}  // namespace engine

ENGINE_COMPONENT(engine::Canvas);
ENGINE_COMPONENT(engine::RectMask);
ENGINE_COMPONENT(engine::CanvasGroup);
