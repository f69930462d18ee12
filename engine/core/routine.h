#pragma once
// Routines are C++20 coroutines that a component runs, in game time unless said otherwise:
//
//     engine::Routine TQ_Example::Blink(double seconds) {
//         co_await engine::Wait{seconds};
//         co_await engine::NextFrame{};
//         co_await engine::WaitUntil{[this] { return ready_; }};
//         co_await OtherRoutine();  // runs another routine to its end
//     }
//     StartRoutine(Blink(0.5));
//
// Arguments are copied into the routine's frame; prefer member functions to capturing lambdas.
// A routine is stopped (its frame destroyed) when its node goes inactive or is destroyed.
#include <coroutine>
#include <cstdint>
#include <exception>
#include <functional>
#include <utility>

namespace engine {

struct Wait {
    double seconds;  // of game time
};
struct WaitRealtime {
    double seconds;
};
struct NextFrame {};
struct WaitUntil {
    std::function<bool()> done;  // asked once a frame
};

struct RoutineHandle {
    std::uint64_t id = 0;
    explicit operator bool() const { return id != 0; }
    friend bool operator==(const RoutineHandle&, const RoutineHandle&) = default;
};

class Routine {
public:
    struct promise_type;
    using Handle = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
    Routine& operator=(Routine&& other) noexcept;
    Routine(const Routine&) = delete;
    ~Routine();

    // Awaiting a routine runs it to its end inside the awaiting one.
    bool await_ready() const noexcept { return !handle_; }
    std::coroutine_handle<> await_suspend(std::coroutine_handle<> awaiting);
    void await_resume() const noexcept {}

    Handle Release() { return std::exchange(handle_, {}); }

private:
    explicit Routine(Handle handle) : handle_(handle) {}
    Handle handle_;
};

}  // namespace engine

#include "engine/core/routine_promise.h"
