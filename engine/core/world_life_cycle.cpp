// The component life cycle as the world drives it: entering and leaving the scene, the start and
// update lists, and destruction at the end of the frame.
#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/routine_runner.h"
#include "engine/core/timer_runner.h"
#include "engine/core/world.h"

namespace engine {

void World::EnterScene(Component& component) {
    if (!component.created_) {
        component.created_ = true;
        component.OnCreate();
    }
    if (component.live_ || !component.IsActiveAndEnabled()) return;
    component.live_ = true;
    component.OnEnable();
    if (!component.live_) return;  // OnEnable turned it off again
    if (component.started_) {
        JoinUpdates(component);
    } else {
        starting_.push_back(&component);
    }
}

void World::LeaveScene(Component& component) {
    if (!component.live_) return;
    component.live_ = false;
    LeaveUpdates(component);
    if (!component.started_) std::erase(starting_, &component);
    component.OnDisable();
}

void World::JoinUpdates(Component& component) {
    if (component.wantsUpdate_ && component.updateSlot_ == Component::kNoSlot) {
        component.updateSlot_ = updating_.size();
        updating_.push_back(&component);
    }
    if (component.wantsLateUpdate_ && component.lateUpdateSlot_ == Component::kNoSlot) {
        component.lateUpdateSlot_ = lateUpdating_.size();
        lateUpdating_.push_back(&component);
    }
}

// Leaves a hole, so that a pass in progress keeps its places; the pass closes the holes after.
void World::LeaveUpdates(Component& component) {
    if (component.updateSlot_ != Component::kNoSlot) {
        updating_[component.updateSlot_] = nullptr;
        component.updateSlot_ = Component::kNoSlot;
        updatingHoles_ = true;
    }
    if (component.lateUpdateSlot_ != Component::kNoSlot) {
        lateUpdating_[component.lateUpdateSlot_] = nullptr;
        component.lateUpdateSlot_ = Component::kNoSlot;
        lateUpdatingHoles_ = true;
    }
}

// Components that entered the scene before this pass start now; those that enter during it start next
// frame. Objects stay allocated until the end of the frame, so the list's pointers hold.
void World::RunStarts() {
    std::vector<Component*> starting = std::exchange(starting_, {});
    for (Component* component : starting) {
        if (component->started_ || !component->live_) continue;
        component->started_ = true;
        component->Start();
        if (component->live_) JoinUpdates(*component);
    }
}

void World::RunUpdates(std::vector<Component*>& list, bool late) {
    const std::size_t count = list.size();
    for (std::size_t i = 0; i < count; ++i) {
        Component* component = list[i];
        if (!component) continue;
        if (late) {
            component->LateUpdate();
        } else {
            component->Update();
        }
    }
    CompactUpdates(list, late);
}

void World::CompactUpdates(std::vector<Component*>& list, bool late) {
    bool& holes = late ? lateUpdatingHoles_ : updatingHoles_;
    if (!holes) return;
    holes = false;
    std::size_t kept = 0;
    for (Component* component : list) {
        if (!component) continue;
        (late ? component->lateUpdateSlot_ : component->updateSlot_) = kept;
        list[kept++] = component;
    }
    list.resize(kept);
}

void World::QueueDestroy(Node& node) {
    destroyNodes_.push_back(node.Id());
}

void World::QueueDestroy(Component& component) {
    destroyComponents_.push_back(component.Id());
}

// OnDestroy may destroy more, which goes in the same flush.
void World::FlushDestroyed() {
    while (!destroyNodes_.empty() || !destroyComponents_.empty()) {
        for (ObjectId id : std::exchange(destroyComponents_, {})) {
            if (auto* component = static_cast<Component*>(Find(id))) DestroyNow(*component);
        }
        for (ObjectId id : std::exchange(destroyNodes_, {})) {
            if (auto* node = static_cast<Node*>(Find(id))) DestroyNow(*node);
        }
    }
    CompactUpdates(updating_, false);
    CompactUpdates(lateUpdating_, true);
}

void World::DestroyNow(Component& component) {
    if (component.created_) {
        component.created_ = false;
        component.OnDestroy();
    }
    auto& owned = component.node_->components_;
    auto found =
        std::find_if(owned.begin(), owned.end(), [&](const auto& c) { return c.get() == &component; });
    if (found == owned.end()) return;
    std::unique_ptr<Component> gone = std::move(*found);
    owned.erase(found);
}

void World::CallOnDestroy(Node& node) {
    for (std::size_t i = 0; i < node.components_.size(); ++i) {
        Component& component = *node.components_[i];
        if (component.created_) {
            component.created_ = false;
            component.OnDestroy();
        }
    }
    for (std::size_t i = 0; i < node.children_.size(); ++i) CallOnDestroy(*node.children_[i]);
}

void World::DestroyNow(Node& node) {
    CallOnDestroy(node);
    std::unique_ptr<Node> gone = node.Detach();
}

}  // namespace engine
