#pragma once
// The world's named calls. Each timer pass runs the calls that fell due, in order of due time. A call
// made during a pass (or with delay 0) waits for a later pass. A repeating call is due again one
// period after its previous due time, so it keeps its rhythm; a pass runs it at most twice (once and
// one catch-up), and a rhythm faster than the frames falls behind rather than looping.
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"

namespace engine {

class Component;
class Time;

class TimerRunner {
public:
    static constexpr int kMaxRunsPerPass = 2;

    void Add(Component& owner, std::string name, double delay, double period, std::function<void()> action);
    void Cancel(Component& owner, std::string_view name);
    void CancelAll(Component& owner);
    bool IsPending(const Component& owner, std::string_view name) const;
    std::size_t Count() const { return calls_.size(); }

    void Run(const Time& time);

private:
    struct Call {
        ObjectId owner;
        std::string name;
        double due;
        double period;  // below 0: once
        std::uint64_t madeInFrame;
        std::uint64_t order;
        std::function<void()> action;
        bool cancelled = false;
    };
    void Drop(Call& call);
    void Compact();

    std::vector<Call> calls_;
    std::vector<std::size_t> due_;  // kept between passes, so that a pass allocates nothing
    std::uint64_t frame_ = 0;
    std::uint64_t nextOrder_ = 0;
    double now_ = 0;
    bool running_ = false;
    bool holes_ = false;
};

}  // namespace engine
