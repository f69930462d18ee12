/*
 * Schedules actions as delayed invokes on a runner component, made on first use and found again
 * through a stored reference.
 */
#include "platform/local/later.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

ENGINE_COMPONENT(platform::LaterRunner);

namespace platform {

void Later::Run(std::function<void()> action, double seconds) {
    Runner().Invoke("Answer", seconds, std::move(action));
}

void Later::CancelAll() {
    // Goes to the reference directly, since Runner() would create a node just to cancel nothing.
    if (LaterRunner* runner = runner_.Get()) runner->CancelAllInvokes();
}

LaterRunner& Later::Runner() {
    if (LaterRunner* runner = runner_.Get()) return *runner;
    engine::Node& node = world_.CreateNode("LocalProviderAnswers");
    LaterRunner& runner = node.Add<LaterRunner>();
    runner_ = runner;
    return runner;
}

}  // namespace platform
