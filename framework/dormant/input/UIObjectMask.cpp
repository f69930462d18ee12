/*
 * Keeps a shared list of the nodes that carry the mask component and tells whether a screen point
 * falls on a graphic at or beneath one of them. OnCreate and OnDestroy add and remove the node,
 * while CheckGuiRaycastObjects turns the point into world space, walks each listed subtree and
 * logs the name of each hit.
 */
#include "framework/dormant/input/UIObjectMask.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/graphic.h"
#include "engine/touch/touches.h"
#include "engine/ui/event_system.h"

ENGINE_COMPONENT(Lumo::UIObjectMask);
ENGINE_COMPONENT(Lumo::CleanMissingScript);

namespace Lumo {

namespace {

struct Raycasters {
    std::vector<engine::Ref<engine::Node>> nodes;
};

// Adds a node's own graphics before those of its children. An inactive node ends the walk for its
// whole subtree.
void CollectHits(engine::Node& node, engine::Vec3 world, std::vector<engine::Graphic*>& hits) {
    if (!node.ActiveInHierarchy()) return;
    for (const auto& component : node.Components()) {
        auto* graphic = dynamic_cast<engine::Graphic*>(component.get());
        if (graphic && graphic->IsActiveAndEnabled() && graphic->raycastTarget && graphic->HitTest(world))
            hits.push_back(graphic);
    }
    for (std::size_t i = 0; i < node.ChildCount(); ++i) CollectHits(node.Child(i), world, hits);
}

}  // namespace

std::vector<engine::Ref<engine::Node>>& UIObjectMask::GraphicRaycasters() {
    auto& nodes = engine::Single<Raycasters>().nodes;
    // Nodes that have gone are dropped at each request. The caller gets the shared list itself and
    // not a copy, so OnCreate can add to it directly.
    std::erase_if(nodes, [](const engine::Ref<engine::Node>& node) { return !node; });
    return nodes;
}

void UIObjectMask::OnCreate() {
    auto& nodes = GraphicRaycasters();
    const engine::Ref<engine::Node> own = GetNode();
    // A node entered twice would have its subtree walked twice and its hits logged twice.
    if (std::find(nodes.begin(), nodes.end(), own) == nodes.end()) nodes.push_back(own);
}

void UIObjectMask::OnDestroy() {
    std::erase(engine::Single<Raycasters>().nodes, engine::Ref<engine::Node>(GetNode()));
}

bool CheckClickUIObj::CheckGuiRaycastObjects() {
    return CheckGuiRaycastObjects(engine::Single<engine::Touches>().PointerPosition());
}

bool CheckClickUIObj::CheckGuiRaycastObjects(engine::Vec2 screen) {
    const engine::Vec3 at = engine::Single<engine::EventSystem>().ScreenToWorld(screen);
    std::vector<engine::Graphic*> results;
    for (const auto& node : UIObjectMask::GraphicRaycasters())
        if (node) CollectHits(*node, at, results);
    for (engine::Graphic* hit : results) engine::Log(hit->GetNode().Name());
    return !results.empty();
}

}  // namespace Lumo
