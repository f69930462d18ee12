/*
 * Sizes and arranges layout nodes after the late updates, working from the innermost outward.
 * AfterLateUpdate turns the registered components into a table with one entry per node, sorted by
 * address, and starts RebuildLaid at the outermost entries; Find looks children up in that table
 * as the walk descends. The static Rebuild makes the same kind of walk at once from a given node,
 * but asks nodes for their components and so needs no table.
 */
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
    // The world must outlive this object, as the destructor unregisters through the same
    // reference.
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
    // Entries whose component is gone are swept out here too.
    std::erase_if(members_, [&](const Ref<Component>& member) { return !member || member == ref; });
}

void LayoutSystem::AfterLateUpdate() {
    laid_.clear();
    for (const Ref<Component>& member : members_) {
        Component* layout = member.Get();
        if (!layout || !layout->IsActiveAndEnabled()) continue;
        const bool isFitter = dynamic_cast<ContentSizeFitter*>(layout) != nullptr;
        // Whatever is not a fitter is kept as a group and cast to LayoutGroup later, so Add must
        // be given no third kind of component.
        laid_.push_back({&layout->GetNode(), isFitter ? layout : nullptr, isFitter ? nullptr : layout});
    }
    std::sort(laid_.begin(), laid_.end(), [](const Laid& a, const Laid& b) { return a.node < b.node; });
    // A node with a fitter and a group is one entry with both.
    std::size_t kept = 0;
    // Merges in place, as kept never passes the entry being read. A fitter and a group on one node
    // plus a group on another, three entries, become two.
    for (const Laid& laid : laid_) {
        if (kept > 0 && laid_[kept - 1].node == laid.node) {
            Laid& both = laid_[kept - 1];
            if (!both.fitter) both.fitter = laid.fitter;
            if (!both.group) both.group = laid.group;
        } else {
            laid_[kept++] = laid;
        }
    }
    laid_.resize(kept);
    // A layout inside another is rebuilt with it; the roots go in the order their members joined.
    std::vector<Node*> roots;
    for (const Ref<Component>& member : members_) {
        Component* layout = member.Get();
        if (!layout || !layout->IsActiveAndEnabled()) continue;
        Node& node = layout->GetNode();
        // Checking the direct parent is enough: a plain node between two layouts breaks the chain,
        // and the inner one becomes a root itself.
        if (node.Parent() && Find(*node.Parent())) continue;
        if (std::find(roots.begin(), roots.end(), &node) == roots.end()) roots.push_back(&node);
    }
    for (Node* root : roots) RebuildLaid(*Find(*root));
}

const LayoutSystem::Laid* LayoutSystem::Find(const Node& node) const {
    auto at = std::lower_bound(laid_.begin(), laid_.end(), &node,
                               [](const Laid& laid, const Node* wanted) { return laid.node < wanted; });
    return at != laid_.end() && at->node == &node ? &*at : nullptr;
}

void LayoutSystem::RebuildLaid(const Laid& laid) {
    Node& node = *laid.node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i) {
        if (const Laid* child = Find(node.Child(i))) RebuildLaid(*child);
    }
    // Fit comes before Arrange so that children are placed after the node's own size is settled.
    if (laid.fitter) static_cast<ContentSizeFitter*>(laid.fitter)->Fit();
    if (laid.group) static_cast<LayoutGroup*>(laid.group)->Arrange();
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
