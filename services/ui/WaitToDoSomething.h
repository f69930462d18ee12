#pragma once
// The services layer's delayed actions: a routine on a persistent object that waits seconds of game
// time and then runs the action.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/routine.h"
#include "services/ui/Singletons.h"

namespace Ruvo::UI {

class WaitToDoSomething : public SingletonMono<WaitToDoSomething> {
public:
    // Runs `action` (when set) after `seconds` of game time.
    void WaitForTimeToDo(double seconds, std::function<void()> action);
    // The routine itself, for callers that start it on their own component.
    static engine::Routine WaitForTime(double seconds, std::function<void()> action);

    BOOST_DESCRIBE_CLASS(WaitToDoSomething, (SingletonMono<WaitToDoSomething>), (), (), ())
};

}  // namespace Ruvo::UI
