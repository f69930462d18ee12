/*
 * Makes and tears down a world, gives its objects ids that can be looked up, and runs each frame
 * in a fixed order. Construction makes the world current, since an Object registers with whichever
 * world is current when it is built. Frame first moves the clocks, then runs systems, timers,
 * routines, tweens, starts and updates, and leaves destruction and the preferences commit to the
 * end. Draw is a separate step that gathers the picture from the same ordered list of systems.
 */
#include "engine/core/world.h"

#include <algorithm>

#include "engine/core/component.h"
#include "engine/core/input.h"
#include "engine/core/registry.h"
#include "engine/core/routine_runner.h"
#include "engine/core/timer_runner.h"
#include "engine/prefs/prefs.h"
#include "engine/render/draw_list.h"
#include "engine/tween/tween_runner.h"

namespace engine {

namespace {
World* current = nullptr;
}

Object::Object() : world_(World::Current()) {
    if (world_) id_ = world_->Register(*this);
}

Object::~Object() {
    if (world_) world_->Unregister(*this);
}

Object* FindObject(ObjectId id) {
    return current ? current->Find(id) : nullptr;
}

World* World::Current() {
    return current;
}

// previous_ takes the old current world before the body replaces it. Slot 0 is filled with an
// empty entry, so no object gets index 0 and Find can treat that index as "none". config.prefs is
// dereferenced here and must not be null.
World::World(const WorldConfig& config)
    : config_(config),
      previous_(current),
      slots_(1, Slot{nullptr, 0}),
      random_(config.seed),
      prefs_(std::make_unique<Prefs>(*config.prefs)),
      input_(std::make_unique<Input>()),
      timers_(std::make_unique<TimerRunner>()),
      routines_(std::make_unique<RoutineRunner>(time_)),
      tweens_(std::make_unique<TweenRunner>()),
      drawList_(std::make_unique<DrawList>()) {
    // Must come before the root node is made, or the root would register in the previous world or
    // in none.
    current = this;
    sceneRoot_ = std::make_unique<Node>(NodeKey{});
    sceneRoot_->sceneRoot_ = true;
    sceneRoot_->activeInHierarchy_ = true;
    sceneRoot_->inScene_ = true;
}

World::~World() {
    World* outer = current;
    // OnDestroy callbacks and destructors below may look up the current world, so it has to be
    // this one, even when a newer world is alive.
    current = this;
    for (Node* root : sceneRoot_->Children()) root->Destroy();
    FlushDestroyed();
    detached_.clear();
    while (!singleOrder_.empty()) {
        singles_.erase(singleOrder_.back());
        singleOrder_.pop_back();
    }
    routines_.reset();
    tweens_.reset();
    timers_.reset();
    // Nodes unregister as they die, so this happens while slots_ still exists.
    sceneRoot_.reset();
    // Worlds may go in any order; the current one is the most recent still alive.
    if (outer == this) {
        current = previous_;
    } else {
        current = outer;
        // With worlds A, B and C made in that order, destroying B makes C's previous_ point at A,
        // so that destroying C later hands over to A.
        for (World* world = outer; world; world = world->previous_) {
            if (world->previous_ == this) {
                world->previous_ = previous_;
                break;
            }
        }
    }
}

ObjectId World::Register(Object& object) {
    std::uint32_t index;
    if (!freeSlots_.empty()) {
        index = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        index = static_cast<std::uint32_t>(slots_.size());
        slots_.push_back({});
    }
    slots_[index].object = &object;
    return {index, slots_[index].generation};
}

void World::Unregister(Object& object) {
    Slot& slot = slots_[object.id_.index];
    if (slot.object != &object) return;
    slot.object = nullptr;
    // Makes old ids stale: after {5, 1} is unregistered, the slot's next object gets {5, 2}, and
    // Find({5, 1}) returns null.
    ++slot.generation;
    freeSlots_.push_back(object.id_.index);
}

Object* World::Find(ObjectId id) const {
    if (id.index == 0 || id.index >= slots_.size()) return nullptr;
    const Slot& slot = slots_[id.index];
    return slot.generation == id.generation ? slot.object : nullptr;
}

void World::Frame(double realSeconds) {
    realSeconds = std::max(realSeconds, 0.0);
    time_.realDelta_ = realSeconds;
    time_.realNow_ += realSeconds;
    // A frame of 0.4 s moves game time by 0.25 and real time by 0.4.
    time_.delta_ = std::min(realSeconds, Time::kMaxFrameStep);
    time_.now_ += time_.delta_;
    ++time_.frames_;

    RunSystems(&WorldSystem::BeforeUpdate);
    timers_->Run(time_);
    routines_->Resume();
    tweens_->Update(time_.delta_, time_.realDelta_);
    // Starts come before updates, so a component started here gets its first Update in the same
    // frame.
    RunStarts();
    RunUpdates(updating_, false);
    RunUpdates(lateUpdating_, true);
    RunSystems(&WorldSystem::AfterLateUpdate);
    FlushDestroyed();
    config_.prefs->Commit();
}

// A system may add or remove systems as it runs: the pass goes through the list it began with, less
// those removed meanwhile.
void World::RunSystems(void (WorldSystem::*pass)()) {
    systemsThisFrame_ = systems_;
    for (auto& [order, system] : systemsThisFrame_) {
        const bool stillThere = std::any_of(systems_.begin(), systems_.end(),
                                            [&](const auto& entry) { return entry.second == system; });
        if (stillThere) (system->*pass)();
    }
}

const DrawList& World::Draw() {
    drawList_->Clear();
    // Walks systems_ itself and not a copy, so a Draw must not add or remove systems.
    for (auto& [order, system] : systems_) system->Draw(*drawList_);
    return *drawList_;
}

void World::AddSystem(WorldSystem& system, int order) {
    // Adding a system again moves it to the new order instead of listing it twice. Among equal
    // orders the newcomer goes last.
    RemoveSystem(system);
    auto at =
        std::upper_bound(systems_.begin(), systems_.end(), order,
                         [](int o, const std::pair<int, WorldSystem*>& entry) { return o < entry.first; });
    systems_.insert(at, {order, &system});
}

void World::RemoveSystem(WorldSystem& system) {
    std::erase_if(systems_, [&](const auto& entry) { return entry.second == &system; });
}

Node& World::CreateNode(std::string name, Node* parent) {
    auto node = std::make_unique<Node>(NodeKey{});
    node->SetName(std::move(name));
    Node& made = *node;
    (parent ? *parent : *sceneRoot_).Adopt(std::move(node));
    return made;
}

Node& World::CreateDetached(std::string name) {
    auto node = std::make_unique<Node>(NodeKey{});
    node->SetName(std::move(name));
    Node& made = *node;
    KeepDetached(std::move(node));
    return made;
}

void World::KeepDetached(std::unique_ptr<Node> node) {
    // Cleared first, so that RefreshActive works on a node without a parent.
    node->parent_ = nullptr;
    node->RefreshActive();
    detached_.push_back(std::move(node));
}

}  // namespace engine
