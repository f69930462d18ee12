/*
 * Keeps the ownership tree of nodes and, from it, two cached flags per node: active in the
 * hierarchy and in the scene. Moving, switching and destroying a node all end in RefreshActive,
 * which carries the flags down the tree and tells the world which components enter or leave the
 * live scene. A move passes the owning pointer from one list to another through Detach and Adopt.
 * Destroy marks the whole subtree first, lets it leave the scene, and only then queues it with the
 * world.
 */
#include "engine/core/node.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/routine_runner.h"
#include "engine/core/timer_runner.h"
#include "engine/core/world.h"

namespace engine {

Node::Node(NodeKey) {}

// Left alone, members go in reverse order of declaration, which would free the components first;
// hence the explicit clears.
Node::~Node() {
    // Children before components, so that nothing below outlives what it may point up to.
    children_.clear();
    components_.clear();
}

std::vector<Node*> Node::Children() const {
    std::vector<Node*> children;
    children.reserve(children_.size());
    for (const auto& child : children_) children.push_back(child.get());
    return children;
}

bool Node::IsDescendantOf(const Node& ancestor) const {
    for (const Node* node = parent_; node; node = node->parent_) {
        if (node == &ancestor) return true;
    }
    return false;
}

// A linear search; a node without a parent counts as index 0.
int Node::SiblingIndex() const {
    if (!parent_) return 0;
    const auto& siblings = parent_->children_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == this; });
    return static_cast<int>(found - siblings.begin());
}

// An index out of range is clamped. Rotating keeps the order of the others: in A B C D, moving A
// to 2 gives B C A D, and moving D to 1 gives A D B C.
void Node::SetSiblingIndex(int index) {
    if (!parent_) return;
    auto& siblings = parent_->children_;
    const int last = static_cast<int>(siblings.size()) - 1;
    const int from = SiblingIndex();
    const int to = std::clamp(index, 0, last);
    if (from < to) {
        std::rotate(siblings.begin() + from, siblings.begin() + from + 1, siblings.begin() + to + 1);
    } else if (to < from) {
        std::rotate(siblings.begin() + to, siblings.begin() + from, siblings.begin() + from + 1);
    }
}

void Node::SetAsLastSibling() {
    if (parent_) SetSiblingIndex(static_cast<int>(parent_->children_.size()) - 1);
}

// Takes the first child of each name and does not backtrack: if two children are called "a" and
// only the second holds "b", "a/b" finds nothing. Empty names are skipped, so "a//b" equals "a/b",
// and a path without names gives nullptr rather than this node.
Node* Node::Find(std::string_view path) const {
    const Node* node = this;
    while (node && !path.empty()) {
        const std::size_t slash = path.find('/');
        const std::string_view name = path.substr(0, slash);
        path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
        if (name.empty()) continue;
        const Node* next = nullptr;
        for (const auto& child : node->children_) {
            if (child->name_ == name) {
                next = child.get();
                break;
            }
        }
        node = next;
    }
    return node == this ? nullptr : const_cast<Node*>(node);
}

Node* Node::FindDeep(std::string_view name) const {
    for (const auto& child : children_) {
        if (child->name_ == name) return child.get();
        if (Node* found = child->FindDeep(name)) return found;
    }
    return nullptr;
}

// Also refuses to move the scene root, or to put a living node under one that is being destroyed.
bool Node::SetParent(Node* parent, bool keepWorldPlacement) {
    if (sceneRoot_) return false;
    if (!parent) parent = &GetWorld().SceneRoot();
    if (parent == this || parent->IsDescendantOf(*this)) return false;
    if (parent->IsDestroying() && !IsDestroying()) return false;
    if (!keepWorldPlacement) {
        parent->Adopt(Detach());
        return true;
    }
    // Read before Detach, while the old parent still counts.
    const Vec3 position = Position();
    const Quat rotation = Rotation();
    const Vec3 scale = LossyScale();
    parent->Adopt(Detach());
    const Vec3 parentScale = parent->LossyScale();
    // World scale 6 under a parent of scale 2 becomes local 3; under a parent scale of 0 the world
    // scale is kept as the local one.
    auto safeDivide = [](double a, double b) { return b == 0 ? a : a / b; };
    localScale_ = {safeDivide(scale.x, parentScale.x), safeDivide(scale.y, parentScale.y),
                   safeDivide(scale.z, parentScale.z)};
    localRotation_ = glm::inverse(parent->Rotation()) * rotation;
    // SetPosition returns early if the local position is unchanged, so the scale and rotation
    // written directly above need their own mark.
    Dirty();
    SetPosition(position);
    return true;
}

// The parent link and the list entry come before RefreshActive, which reads the new parent's flags
// and may run callbacks.
void Node::Adopt(std::unique_ptr<Node> child) {
    child->parent_ = this;
    Node& adopted = *child;
    children_.push_back(std::move(child));
    adopted.Dirty();
    adopted.RefreshActive();
}

// Flags and cached matrices keep their old values until Adopt. The result is null if the node is
// in neither list.
std::unique_ptr<Node> Node::Detach() {
    std::unique_ptr<Node> self;
    auto& siblings = parent_ ? parent_->children_ : GetWorld().detached_;
    auto found =
        std::find_if(siblings.begin(), siblings.end(), [&](const auto& n) { return n.get() == this; });
    if (found != siblings.end()) {
        self = std::move(*found);
        siblings.erase(found);
    }
    parent_ = nullptr;
    return self;
}

bool Node::ParentActive() const {
    return parent_ ? parent_->activeInHierarchy_ : true;
}

// Without a parent only the scene root counts as in the scene, so components in a template are not
// entered, though its nodes may be active.
bool Node::ParentInScene() const {
    return parent_ ? parent_->inScene_ : sceneRoot_;
}

void Node::SetActive(bool active) {
    if (activeSelf_ == active) return;
    activeSelf_ = active;
    RefreshActive();
}

// Callbacks may change the tree as it is walked; each child reads its parent's state when its turn
// comes, and nothing is freed before the end of the frame.
void Node::RefreshActive() {
    const bool wasLive = Live();
    const bool wasActive = activeInHierarchy_, wasInScene = inScene_;
    activeInHierarchy_ = activeSelf_ && ParentActive();
    inScene_ = ParentInScene() && !IsDestroying();
    // Children depend on nothing else, so an unchanged node leaves its subtree alone.
    if (activeInHierarchy_ == wasActive && inScene_ == wasInScene) return;
    // The flags are already new when callbacks run: a component added by one is entered by Attach
    // and is missing from the copy below, so it is not entered twice.
    const bool live = Live();
    if (live != wasLive) {
        World& world = GetWorld();
        // A copy, because a callback that adds a component may reallocate the list.
        const std::vector<Component*> components = [&] {
            std::vector<Component*> list;
            for (const auto& component : components_) list.push_back(component.get());
            return list;
        }();
        for (Component* component : components) {
            if (component->node_ != this) continue;
            if (live) {
                if (!component->IsDestroying()) world.EnterScene(*component);
            } else {
                if (component->routines_ > 0) world.Routines().StopAll(*component);
                world.LeaveScene(*component);
            }
        }
    }
    // A child moved away by a callback was already refreshed by its new parent's Adopt.
    for (Node* child : Children()) {
        if (child->parent_ == this) child->RefreshActive();
    }
}

// On a node that is not live the component waits for RefreshActive to enter it.
Component& Node::Attach(std::unique_ptr<Component> component, bool wantsUpdate, bool wantsLateUpdate) {
    Component& attached = *component;
    attached.node_ = this;
    attached.wantsUpdate_ = wantsUpdate;
    attached.wantsLateUpdate_ = wantsLateUpdate;
    components_.push_back(std::move(component));
    if (Live()) GetWorld().EnterScene(attached);
    return attached;
}

Component* Node::Add(std::string_view typeName) {
    const ComponentType* type = ComponentRegistry::Instance().Find(typeName);
    if (!type || !type->make) return nullptr;
    return &Attach(type->make(), type->wantsUpdate, type->wantsLateUpdate);
}

// Compares the exact type name, so unlike the template it does not find a derived type by its
// base.
Component* Node::Get(std::string_view typeName) const {
    for (const auto& component : components_) {
        if (!component->IsDestroying() && component->TypeName() == typeName) return component.get();
    }
    return nullptr;
}

// Timers are cancelled here because RefreshActive stops only routines when a node goes inactive.
void Node::MarkDestroying() {
    destroying_ = true;
    for (auto& component : components_) {
        component->destroying_ = true;
        if (component->invokes_ > 0) GetWorld().Timers().CancelAll(*component);
    }
    for (auto& child : children_) child->MarkDestroying();
}

// Marking comes first, since RefreshActive takes a node out of the scene by its destroying flag. A
// second call does nothing.
void Node::Destroy() {
    if (IsDestroying() || sceneRoot_) return;
    MarkDestroying();
    RefreshActive();
    GetWorld().QueueDestroy(*this);
}

}  // namespace engine
