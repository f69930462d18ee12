#pragma once
// How the local providers answer on a later frame: a hidden scene object whose named calls keep
// running whatever the game does, so that no answer ever comes inside the request that caused it.
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class World;
}

namespace platform {

class LaterRunner : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(LaterRunner, (), (), (), ())
};

class Later {
public:
    explicit Later(engine::World& world) : world_(world) {}
    ~Later() { CancelAll(); }
    Later(const Later&) = delete;
    Later& operator=(const Later&) = delete;
    // Runs `action` in a later timer pass, after `seconds` of game time (0: the next pass).
    void Run(std::function<void()> action, double seconds = 0);
    // Drops every pending answer: a provider that goes away answers nothing more.
    void CancelAll();

private:
    LaterRunner& Runner();
    engine::World& world_;
    engine::Ref<LaterRunner> runner_;
};

}  // namespace platform
