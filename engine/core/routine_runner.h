#pragma once
// The world's routines: each running routine, what it waits for, and whose it is.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Component;
class Time;

namespace detail {

struct RoutineState {
    std::uint64_t id = 0;
    ObjectId owner;
    Routine::Handle top;
    std::coroutine_handle<> leaf;  // the innermost routine, resumed when the wait ends
    WaitKind wait = WaitKind::NextFrame;
    double until = 0;  // game or real seconds
    std::function<bool()> done;
    std::uint64_t waitedInFrame = 0;
    bool running = false;
    bool stopped = false;
    bool failed = false;
};

}  // namespace detail

class RoutineRunner {
public:
    explicit RoutineRunner(const Time& time) : time_(&time) {}
    ~RoutineRunner();
    RoutineRunner(const RoutineRunner&) = delete;
    RoutineRunner& operator=(const RoutineRunner&) = delete;

    RoutineHandle Start(Component& owner, Routine routine);
    void Stop(RoutineHandle handle);
    void StopAll(Component& owner);
    std::size_t Count() const { return routines_.size(); }
    const Time& GetTime() const { return *time_; }

    // Resumes every routine whose wait is over.
    void Resume();

private:
    bool Ready(const detail::RoutineState& state) const;
    // Runs the routine until it waits or ends; false when it ended or was stopped.
    bool Step(detail::RoutineState& state);
    void Finish(detail::RoutineState& state);
    void Compact();

    const Time* time_;
    std::vector<std::unique_ptr<detail::RoutineState>> routines_;
    std::uint64_t nextId_ = 1;
    bool resuming_ = false;
};

}  // namespace engine
