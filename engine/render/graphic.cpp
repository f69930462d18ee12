/*
 * Ties a graphic to its world's renderer and gives the default press test.
 */
#include "engine/render/graphic.h"

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"

namespace engine {

Graphic::Graphic() {
    if (World* world = World::Current()) world->Single<RenderSystem>();
}

bool Graphic::HitTest(Vec3 worldPoint) const {
    const RectTransform* rect = GetNode().Rect();
    // A node without a rectangle is never hit unless a subclass overrides this.
    return rect && rect->ContainsWorld(worldPoint);
}

}  // namespace engine
