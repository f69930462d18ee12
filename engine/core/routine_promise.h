#pragma once
// The promise behind Routine. A routine is lazy: the runner starts it, and each wait tells the runner
// which frame, time or condition resumes it. A routine awaited by another shares its runner state and
// hands control back to its parent when it ends.
#include <coroutine>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

namespace detail {

struct RoutineState;

enum class WaitKind { NextFrame, GameTime, RealTime, Until };

// Records the wait on the routine's state and makes `leaf` the frame to resume.
void SuspendRoutine(RoutineState& state, std::coroutine_handle<> leaf, WaitKind kind, double seconds,
                    std::function<bool()> done);
// A routine that threw: the error is logged and the routine ends.
void FailRoutine(RoutineState& state, std::exception_ptr error);
bool RoutineFailed(const RoutineState& state);
void SetRoutineLeaf(RoutineState& state, std::coroutine_handle<> leaf);

struct WaitAwaiter {
    RoutineState* state;
    WaitKind kind;
    double seconds = 0;
    std::function<bool()> done;

    bool await_ready() const noexcept { return false; }
    void await_suspend(std::coroutine_handle<> leaf) {
        SuspendRoutine(*state, leaf, kind, seconds, std::move(done));
    }
    void await_resume() const noexcept {}
};

}  // namespace detail

struct Routine::promise_type {
    detail::RoutineState* state = nullptr;
    std::coroutine_handle<> parent;

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    std::suspend_always initial_suspend() noexcept { return {}; }

    struct FinalAwaiter {
        bool await_ready() const noexcept { return false; }
        std::coroutine_handle<> await_suspend(Handle self) noexcept {
            promise_type& promise = self.promise();
            if (!promise.parent || !promise.state || detail::RoutineFailed(*promise.state)) {
                return std::noop_coroutine();
            }
            detail::SetRoutineLeaf(*promise.state, promise.parent);
            return promise.parent;
        }
        void await_resume() const noexcept {}
    };
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() {}
    void unhandled_exception() {
        if (state) detail::FailRoutine(*state, std::current_exception());
    }

    detail::WaitAwaiter await_transform(Wait wait) {
        return {state, detail::WaitKind::GameTime, wait.seconds, {}};
    }
    detail::WaitAwaiter await_transform(WaitRealtime wait) {
        return {state, detail::WaitKind::RealTime, wait.seconds, {}};
    }
    detail::WaitAwaiter await_transform(NextFrame) { return {state, detail::WaitKind::NextFrame, 0, {}}; }
    detail::WaitAwaiter await_transform(WaitUntil wait) {
        return {state, detail::WaitKind::Until, 0, std::move(wait.done)};
    }
    Routine&& await_transform(Routine&& routine) { return std::move(routine); }
};

inline Routine& Routine::operator=(Routine&& other) noexcept {
    if (this != &other) {
        if (handle_) handle_.destroy();
        handle_ = std::exchange(other.handle_, {});
    }
    return *this;
}

inline Routine::~Routine() {
    if (handle_) handle_.destroy();
}

inline std::coroutine_handle<> Routine::await_suspend(std::coroutine_handle<> awaiting) {
    auto parent = Handle::from_address(awaiting.address());
    promise_type& child = handle_.promise();
    child.state = parent.promise().state;
    child.parent = awaiting;
    if (child.state) detail::SetRoutineLeaf(*child.state, handle_);
    return handle_;
}

}  // namespace engine
