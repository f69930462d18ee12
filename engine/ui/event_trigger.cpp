/*
 * Lets a trigger take part in the pointer search just for the kinds that have listeners at that
 * moment. The counts are read on every call, so adding or removing a listener needs no
 * registration. The drag target is chosen at the press, so a first drag listener added later
 * misses the drag already under way.
 */
#include "engine/ui/event_trigger.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/event_system.h"

ENGINE_COMPONENT(engine::EventTrigger);

namespace engine {

bool EventTrigger::TakesPointer(PointerKind kind) const {
    switch (kind) {
        case PointerKind::Enter: return onPointerEnter.ListenerCount() > 0;
        case PointerKind::Exit: return onPointerExit.ListenerCount() > 0;
        case PointerKind::Down: return onPointerDown.ListenerCount() > 0;
        case PointerKind::Up: return onPointerUp.ListenerCount() > 0;
        case PointerKind::Click: return onPointerClick.ListenerCount() > 0;
        case PointerKind::PotentialDrag:
        case PointerKind::BeginDrag:
        case PointerKind::Drag:
        case PointerKind::EndDrag:
            // Any drag listener makes this the node that takes the whole drag.
            return onBeginDrag.ListenerCount() + onDrag.ListenerCount() + onEndDrag.ListenerCount() > 0;
        case PointerKind::Scroll: return onScroll.ListenerCount() > 0;
    }
    return false;
}

void EventTrigger::OnEnable() {
    GetWorld().Single<EventSystem>();
}

}  // namespace engine
