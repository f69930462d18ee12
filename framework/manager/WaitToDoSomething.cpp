/*
 * Starts a routine that holds its own copy of the action, waits out the given time and then calls
 * it.
 */
#include "framework/manager/WaitToDoSomething.h"

ENGINE_COMPONENT(Lumo::WaitToDoSomething);

namespace Lumo {

void WaitToDoSomething::WaitForTimeToDo(float time, std::function<void()> del) {
    if (!del) return;
    StartRoutine(WaitForTime(time, std::move(del)));
}

engine::Routine WaitToDoSomething::WaitForTime(float time, std::function<void()> del) {
    co_await engine::Wait{time};
    del();
}

}  // namespace Lumo
