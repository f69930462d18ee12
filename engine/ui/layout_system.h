#pragma once
// Runs the layout groups and size fitters of the active pages after the late updates. Each is
// rebuilt from the outermost layout of its branch: the sizes of inner layouts first, then the places.
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"

namespace engine {

class Component;
class Node;

class LayoutSystem final : public WorldSystem {
public:
    // After the late updates, before the renderer places its canvases.
    static constexpr int kOrder = 900;

    explicit LayoutSystem(World& world);
    ~LayoutSystem() override;
    LayoutSystem(const LayoutSystem&) = delete;
    LayoutSystem& operator=(const LayoutSystem&) = delete;

    void AfterLateUpdate() override;
    // Kept by the layout components while they are enabled.
    void Add(Component& layout);
    void Remove(Component& layout);

    // Lays out a node and the layouts below it now.
    static void Rebuild(Node& node);

private:
    // A node with live layout components, found this frame from the members rather than by asking
    // every child of every layout for its components.
    struct Laid {
        Node* node;
        Component* fitter;
        Component* group;
    };
    const Laid* Find(const Node& node) const;
    void RebuildLaid(const Laid& laid);

    World& world_;
    std::vector<Ref<Component>> members_;
    std::vector<Laid> laid_;  // by node address
};

}  // namespace engine
