#pragma once
// Runs an action after a number of seconds of game time, as a routine on one scene object made on
// first use. Waits are independent of each other and cannot be cancelled.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/routine.h"
#include "framework/manager/Singletons.h"

namespace Lumo {

class WaitToDoSomething : public SingletonMono<WaitToDoSomething> {
public:
    // Does nothing when `del` is empty.
    void WaitForTimeToDo(float time, std::function<void()> del);

    BOOST_DESCRIBE_CLASS(WaitToDoSomething, (SingletonMono<WaitToDoSomething>), (), (), ())

private:
    engine::Routine WaitForTime(float time, std::function<void()> del);
};

}  // namespace Lumo
