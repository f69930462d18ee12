/*
 * Keeps delayed and repeating calls for components and runs the due ones on game time. A call
 * counts in its owner's invokes_ from Add until Drop, which only marks it. Compact erases marked
 * calls, but not during a pass, because Run holds indices into the list.
 */
#include "engine/core/timer_runner.h"

#include <algorithm>
#include <numeric>

#include "engine/core/component.h"
#include "engine/core/world.h"

namespace engine {

void TimerRunner::Add(Component& owner, std::string name, double delay, double period,
                      std::function<void()> action) {
    // The delay counts from the time of the latest Run, and a negative one becomes 0. Storing the
    // frame keeps the call from running in the frame it was made.
    calls_.push_back({owner.Id(), std::move(name), now_ + std::max(delay, 0.0), period, frame_, nextOrder_++,
                      std::move(action)});
    ++owner.invokes_;
}

void TimerRunner::Drop(Call& call) {
    // Keeps a second cancel from lowering the owner's count twice.
    if (call.cancelled) return;
    call.cancelled = true;
    holes_ = true;
    if (auto* owner = static_cast<Component*>(FindObject(call.owner))) --owner->invokes_;
}

void TimerRunner::Cancel(Component& owner, std::string_view name) {
    for (Call& call : calls_) {
        if (call.owner == owner.Id() && call.name == name) Drop(call);
    }
    if (!running_) Compact();
}

void TimerRunner::CancelAll(Component& owner) {
    for (Call& call : calls_) {
        if (call.owner == owner.Id()) Drop(call);
    }
    if (!running_) Compact();
}

bool TimerRunner::IsPending(const Component& owner, std::string_view name) const {
    return std::any_of(calls_.begin(), calls_.end(), [&](const Call& c) {
        return !c.cancelled && c.owner == owner.Id() && c.name == name;
    });
}

void TimerRunner::Compact() {
    if (!holes_) return;
    holes_ = false;
    std::erase_if(calls_, [](const Call& c) { return c.cancelled; });
}

// Calls run in order of due time; an index list keeps the calls themselves in place, since callbacks
// add and cancel calls while the pass runs.
void TimerRunner::Run(const Time& time) {
    frame_ = time.FrameCount();
    now_ = time.Now();
    if (calls_.empty()) return;
    std::vector<std::size_t>& due = due_;
    due.clear();
    for (std::size_t i = 0; i < calls_.size(); ++i) {
        const Call& call = calls_[i];
        if (!call.cancelled && call.madeInFrame < frame_ && call.due <= now_) due.push_back(i);
    }
    // std::sort is not stable, so equal due times are settled by the order of adding.
    std::sort(due.begin(), due.end(), [&](std::size_t a, std::size_t b) {
        return calls_[a].due != calls_[b].due ? calls_[a].due < calls_[b].due
                                              : calls_[a].order < calls_[b].order;
    });
    running_ = true;
    for (std::size_t index : due) {
        // Catches up on missed periods: due at 1.0 with period 0.5 and now 2.25, a call runs three
        // times and is next due at 2.5. Runs beyond the limit are left for the next pass.
        for (int run = 0; run < kMaxRunsPerPass; ++run) {
            Call& call = calls_[index];
            if (call.cancelled || call.due > now_) break;
            auto* owner = static_cast<Component*>(FindObject(call.owner));
            if (!owner || owner->IsDestroying()) {
                Drop(call);
                break;
            }
            // Moved out so that the function stays in place while it runs, even if the list grows.
            std::function<void()> action = std::move(call.action);
            // A negative period means a single run; it is dropped first, so its own callback no
            // longer sees it as pending.
            if (call.period < 0) {
                Drop(call);
            } else {
                call.due += call.period;
            }
            action();
            // The call may have been cancelled, and the list may have grown, meanwhile.
            Call& after = calls_[index];
            if (after.cancelled) break;
            after.action = std::move(action);
            // With period 0 the due time never advances, so this limits the call to one run per
            // pass.
            if (after.period == 0) break;
        }
    }
    running_ = false;
    Compact();
}

}  // namespace engine
