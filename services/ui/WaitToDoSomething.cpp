/*
 * Starts a separate coroutine for each delayed action, so waits run side by side.
 */
#include "services/ui/WaitToDoSomething.h"

ENGINE_COMPONENT(Ruvo::UI::WaitToDoSomething);

namespace Ruvo::UI {

void WaitToDoSomething::WaitForTimeToDo(double seconds, std::function<void()> action) {
    StartRoutine(WaitForTime(seconds, std::move(action)));
}

// The parameters are taken by value so that the coroutine owns them across the wait; a reference
// could dangle by then.
engine::Routine WaitToDoSomething::WaitForTime(double seconds, std::function<void()> action) {
    co_await engine::Wait{seconds};
    if (action) action();
}

}  // namespace Ruvo::UI
