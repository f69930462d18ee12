/*
 * Checks a component's requests and forwards them to its world's timers, routines and scene
 * handling. SetEnabled and Destroy move the component in or out of the scene, while Invoke and
 * StartRoutine hand work to the runners. The counts invokes_ and routines_ let cancelling and
 * queries skip a runner that holds nothing for this component.
 */
#include "engine/core/component.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/routine_runner.h"
#include "engine/core/timer_runner.h"
#include "engine/core/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (enabled_ == enabled) return;
    enabled_ = enabled;
    // Without a node the flag is only recorded.
    if (!node_) return;
    if (enabled) {
        if (node_->ActiveInHierarchy() && node_->InScene()) GetWorld().EnterScene(*this);
    } else {
        GetWorld().LeaveScene(*this);
    }
}

bool Component::IsActiveAndEnabled() const {
    return enabled_ && !IsDestroying() && node_ && node_->ActiveInHierarchy() && node_->InScene();
}

std::string_view Component::TypeName() const {
    // typeid on the dereferenced pointer gives the derived class, not Component.
    const ComponentType* type = ComponentRegistry::Instance().Find(std::type_index(typeid(*this)));
    return type ? std::string_view(type->name) : std::string_view{};
}

void Component::Invoke(std::string name, double delay, std::function<void()> action) {
    if (IsDestroying()) return;
    // The period of -1 sets a single call apart from a repeating one, whose period InvokeRepeating
    // clamps to 0 or more.
    GetWorld().Timers().Add(*this, std::move(name), delay, -1, std::move(action));
}

void Component::InvokeRepeating(std::string name, double delay, double period, std::function<void()> action) {
    if (IsDestroying()) return;
    GetWorld().Timers().Add(*this, std::move(name), delay, std::max(period, 0.0), std::move(action));
}

void Component::CancelInvoke(std::string_view name) {
    if (invokes_ > 0) GetWorld().Timers().Cancel(*this, name);
}

void Component::CancelAllInvokes() {
    if (invokes_ > 0) GetWorld().Timers().CancelAll(*this);
}

bool Component::IsInvoking(std::string_view name) const {
    return invokes_ > 0 && GetWorld().Timers().IsPending(*this, name);
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (IsDestroying() || !node_ || !node_->ActiveInHierarchy() || !node_->InScene()) return {};
    return GetWorld().Routines().Start(*this, std::move(routine));
}

void Component::StopRoutine(RoutineHandle handle) {
    GetWorld().Routines().Stop(handle);
}

void Component::StopAllRoutines() {
    if (routines_ > 0) GetWorld().Routines().StopAll(*this);
}

void Component::Destroy() {
    if (IsDestroying()) return;
    // Set first, so that a callback run by the steps below cannot destroy this component twice or
    // give it new calls or routines.
    destroying_ = true;
    World& world = GetWorld();
    CancelAllInvokes();
    StopAllRoutines();
    world.LeaveScene(*this);
    world.QueueDestroy(*this);
}

}  // namespace engine
