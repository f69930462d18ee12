/*
 * Adds components by type and finds them on a node, below it or above it. The lookups share one
 * rule: components being destroyed are skipped, and a dynamic_cast decides, so asking for a base
 * class also finds derived ones.
 */
#pragma once
// Node's templates.
#include <type_traits>
#include <utility>

#include "engine/core/component.h"
#include "engine/core/component_traits.h"

namespace engine {

template <class T, class... Args>
T& Node::Add(Args&&... args) {
    static_assert(std::is_base_of_v<Component, T>, "only components can be added to a node");
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T& added = *component;
    // The reference stays good because only the owning pointer moves. On a live node the component
    // enters the scene in here, before the caller can set anything on it.
    Attach(std::move(component), ComponentTraits::OverridesUpdate<T>(),
           ComponentTraits::OverridesLateUpdate<T>());
    return added;
}

template <class T>
T* Node::Get() const {
    for (const auto& component : components_) {
        if (component->IsDestroying()) continue;
        if (auto* found = dynamic_cast<T*>(component.get())) return found;
    }
    return nullptr;
}

template <class T>
T* Node::GetInChildren(bool includeInactive) const {
    // An inactive node has no active descendants, so its whole subtree can be skipped.
    if (!includeInactive && !activeInHierarchy_) return nullptr;
    if (T* found = Get<T>()) return found;
    for (const auto& child : children_) {
        if (T* found = child->GetInChildren<T>(includeInactive)) return found;
    }
    return nullptr;
}

template <class T>
std::vector<T*> Node::GetAllInChildren(bool includeInactive) const {
    std::vector<T*> found;
    std::vector<const Node*> pending{this};
    // Depth first in sibling order, as the scene is drawn.
    while (!pending.empty()) {
        const Node* node = pending.back();
        pending.pop_back();
        if (!includeInactive && !node->activeInHierarchy_) continue;
        for (const auto& component : node->components_) {
            if (component->IsDestroying()) continue;
            if (auto* match = dynamic_cast<T*>(component.get())) found.push_back(match);
        }
        // Pushed in reverse so that the first child is popped first, and its subtree is finished
        // before the second child's turn.
        for (auto child = node->children_.rbegin(); child != node->children_.rend(); ++child) {
            pending.push_back(child->get());
        }
    }
    return found;
}

// The search starts at this node itself and ignores activity.
template <class T>
T* Node::GetInParent() const {
    for (const Node* node = this; node; node = node->parent_) {
        if (T* found = node->Get<T>()) return found;
    }
    return nullptr;
}

}  // namespace engine
