/*
 * Runs coroutines in slices. Start runs a routine at once up to its first wait, SuspendRoutine
 * records what ends that wait, and Resume steps the routines that are ready. The innermost frame
 * is the one resumed, while the outermost is the one destroyed, taking awaited temporaries in it
 * along. A null top marks a finished state, which stays listed until Compact.
 */
#include "engine/core/routine_runner.h"

#include <algorithm>
#include <string>

#include "engine/core/component.h"
#include "engine/core/console.h"
#include "engine/core/world.h"

namespace engine {

namespace detail {

void SuspendRoutine(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                    std::function<bool()> done) {
    // The runner's time is read through the owner's world; routines only run inside one.
    const Time& time = CurrentWorld().GetTime();
    state.leaf = leaf;
    state.wait = kind;
    state.waitedInFrame = time.FrameCount();
    // Wait{0.5} at game time 10 gives 10.5. Ready ignores this value for frame and condition
    // waits.
    state.until = kind == WaitKind::RealTime ? time.RealNow() + seconds : time.Now() + seconds;
    state.done = std::move(done);
}

void FailRoutine(RoutineState& state, std::exception_ptr error) {
    state.failed = true;
    try {
        std::rethrow_exception(error);
    } catch (const std::exception& e) {
        LogError(std::string("A routine failed: ") + e.what());
    } catch (...) {
        LogError("A routine failed.");
    }
}

bool RoutineFailed(const RoutineState& state) {
    return state.failed;
}

void SetRoutineLeaf(RoutineState& state, std::coroutine_handle<> leaf) {
    state.leaf = leaf;
}

}  // namespace detail

RoutineRunner::~RoutineRunner() {
    for (auto& state : routines_) {
        if (state->top) state->top.destroy();
    }
}

RoutineHandle RoutineRunner::Start(Component& owner, Routine routine) {
    Routine::Handle top = routine.Release();
    if (!top) return {};
    auto state = std::make_unique<detail::RoutineState>();
    state->id = nextId_++;
    state->owner = owner.Id();
    state->top = top;
    state->leaf = top;
    top.promise().state = state.get();
    detail::RoutineState& started = *state;
    routines_.push_back(std::move(state));
    ++owner.routines_;
    // Taken before Step, since a routine that ends at once may have its state freed by Compact.
    const RoutineHandle handle{started.id};
    // The list may grow while it runs; the state itself stays put.
    if (!Step(started)) return {};
    return handle;
}

bool RoutineRunner::Step(detail::RoutineState& state) {
    state.running = true;
    state.leaf.resume();
    state.running = false;
    // A failed child ends the whole chain: its final awaiter does not continue the parent, so
    // control returns here.
    if (state.stopped || state.failed || state.top.done()) {
        Finish(state);
        return false;
    }
    return true;
}

void RoutineRunner::Finish(detail::RoutineState& state) {
    // A routine that stops itself is still executing, and a coroutine may only be destroyed while
    // suspended. Step calls Finish again once it is.
    if (state.running) {
        state.stopped = true;  // destroyed once it suspends
        return;
    }
    if (!state.top) return;
    state.top.destroy();
    state.top = {};
    state.stopped = true;
    // The owner may be gone already, so its id is looked up first.
    if (auto* owner = static_cast<Component*>(FindObject(state.owner))) --owner->routines_;
    if (!resuming_) Compact();
}

void RoutineRunner::Stop(RoutineHandle handle) {
    if (!handle) return;
    for (auto& state : routines_) {
        if (state->id == handle.id) {
            // Finish may erase from the list, so the loop must not go on after it.
            Finish(*state);
            return;
        }
    }
}

void RoutineRunner::StopAll(Component& owner) {
    const ObjectId id = owner.Id();
    // Holds off Compact so the indices stay valid. The old value is restored because this may be
    // called from within Resume.
    const bool wasResuming = std::exchange(resuming_, true);
    for (std::size_t i = 0; i < routines_.size(); ++i) {
        if (routines_[i]->owner == id) Finish(*routines_[i]);
    }
    resuming_ = wasResuming;
    if (!resuming_) Compact();
}

bool RoutineRunner::Ready(const detail::RoutineState& state) const {
    // Even Wait{0} costs a frame: suspended in frame 7, it is ready in frame 8 at the earliest.
    if (state.waitedInFrame >= time_->FrameCount()) return false;
    switch (state.wait) {
        case detail::WaitKind::NextFrame: return true;
        case detail::WaitKind::GameTime: return time_->Now() >= state.until;
        case detail::WaitKind::RealTime: return time_->RealNow() >= state.until;
        case detail::WaitKind::Until: return !state.done || state.done();
    }
    return true;
}

void RoutineRunner::Resume() {
    if (routines_.empty()) return;
    resuming_ = true;
    // Routines started during the pass wait at least for the next frame, so the count is fixed here.
    const std::size_t count = routines_.size();
    for (std::size_t i = 0; i < count; ++i) {
        detail::RoutineState& state = *routines_[i];
        if (!state.top || state.stopped) continue;
        if (!FindObject(state.owner)) {
            Finish(state);
            continue;
        }
        if (Ready(state)) Step(state);
    }
    resuming_ = false;
    Compact();
}

void RoutineRunner::Compact() {
    std::erase_if(routines_, [](const auto& state) { return !state->top; });
}

}  // namespace engine
