#include "engine/ui/layout_system.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/ui/content_size_fitter.h"
#include "engine/ui/layout.h"

namespace engine {
namespace {

template <class T>
T* Enabled(const Node& node) {
    T* found = node.Get<T>();
    return found && found->Enabled() ? found : nullptr;
}

bool IsLayoutNode(const Node& node) {
    return node.ActiveInHierarchy() && (Enabled<LayoutGroup>(node) || Enabled<ContentSizeFitter>(node));
}

}  // namespace

LayoutSystem::LayoutSystem(World& world) : world_(world) {
    world_.AddSystem(*this, kOrder);
}

LayoutSystem::~LayoutSystem() {
    world_.RemoveSystem(*this);
}

void LayoutSystem::Add(Component& layout) {
    Ref<Component> ref(layout);
    if (std::find(members_.begin(), members_.end(), ref) == members_.end()) members_.push_back(ref);
}

void LayoutSystem::Remove(Component& layout) {
    Ref<Component> ref(layout);
    std::erase_if(members_, [&](const Ref<Component>& member) { return !member || member == ref; });
}

void LayoutSystem::AfterLateUpdate() {
    std::vector<Node*> roots;
    for (const Ref<Component>& member : members_) {
        Component* layout = member.Get();
        if (!layout || !layout->IsActiveAndEnabled()) continue;
        Node& node = layout->GetNode();
        // A layout inside another is rebuilt with it.
        if (node.Parent() && IsLayoutNode(*node.Parent())) continue;
        if (std::find(roots.begin(), roots.end(), &node) == roots.end()) roots.push_back(&node);
    }
    for (Node* root : roots) Rebuild(*root);
}

void LayoutSystem::Rebuild(Node& node) {
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        Node& child = node.Child(i);
        if (IsLayoutNode(child)) Rebuild(child);
    }
    if (auto* fitter = Enabled<ContentSizeFitter>(node)) fitter->Fit();
    if (auto* group = Enabled<LayoutGroup>(node)) group->Arrange();
}

}  // namespace engine
