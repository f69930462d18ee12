/*
 * Turns the frame's queued pointer input into a polled list of touches and a mouse-like state for
 * pointer 0. BeforeUpdate first drops touches that ended last frame and resets the rest, then
 * feeds each queued input through Apply, so what is read stays the same until the next pass. It
 * only reads the queue, and must run before the event system takes it.
 */
#include "engine/touch/touches.h"

#include <algorithm>

#include "engine/core/input.h"
#include "engine/ui/event_system.h"

namespace engine {

// The event system takes the input every frame, so none of it is seen twice.
Touches::Touches(World& world) : world_(world) {
    world_.AddSystem(*this, kOrder);
    world_.Single<EventSystem>();
}

Touches::~Touches() {
    world_.RemoveSystem(*this);
}

Touch* Touches::Find(int finger) {
    // The pointer is into the vector, so it doesn't outlive a push_back or an erase.
    for (Touch& touch : touches_)
        if (touch.fingerId == finger) return &touch;
    return nullptr;
}

void Touches::BeforeUpdate() {
    // Runs before the reset below, which would otherwise turn ended touches into stationary ones
    // that stay in the list.
    std::erase_if(touches_, [](const Touch& touch) {
        return touch.phase == TouchPhase::Ended || touch.phase == TouchPhase::Canceled;
    });
    for (Touch& touch : touches_) {
        touch.phase = TouchPhase::Stationary;
        touch.deltaPosition = {0, 0};
    }
    // The touch may have been cancelled after it was listed and so be gone by now, hence the null
    // check.
    for (int finger : std::exchange(endsNextFrame_, {}))
        if (Touch* touch = Find(finger)) touch->phase = TouchPhase::Ended;
    buttonDown_ = buttonUp_ = false;
    for (const PointerInput& input : world_.GetInput().Queued()) Apply(input);
}

void Touches::Apply(const PointerInput& input) {
    if (input.action == PointerAction::Wheel) return;
    // A cancel leaves the pointer where it was last seen.
    if (input.pointer == 0 && input.action != PointerAction::Cancel) pointer_ = input.screen;
    Touch* touch = Find(input.pointer);
    switch (input.action) {
        case PointerAction::Down:
            if (input.pointer == 0) buttonDown_ = button_ = true;
            // A touch still listed for this finger is overwritten in place, so no finger has two
            // entries.
            if (touch) {
                *touch = {input.pointer, input.screen, {0, 0}, TouchPhase::Began};
            } else {
                touches_.push_back({input.pointer, input.screen, {0, 0}, TouchPhase::Began});
            }
            break;
        case PointerAction::Move:
            // A mouse moving with no button held has no touch; only the pointer position follows
            // it.
            if (!touch) break;
            // Sums all moves of the frame: from x 10 to 14 to 19 gives 4 + 5 = 9.
            touch->deltaPosition += input.screen - touch->position;
            touch->position = input.screen;
            // A finger that lands and moves within one frame still reads as Began, so pollers
            // don't miss the press.
            if (touch->phase != TouchPhase::Began) touch->phase = TouchPhase::Moved;
            break;
        case PointerAction::Up:
            // Needs a press seen before, so a stray release is not reported.
            if (input.pointer == 0 && button_) buttonUp_ = true, button_ = false;
            if (!touch) break;
            touch->position = input.screen;
            if (touch->phase == TouchPhase::Began) {
                endsNextFrame_.push_back(input.pointer);
            } else {
                touch->phase = TouchPhase::Ended;
            }
            break;
        case PointerAction::Cancel:
            // The button is let go without ButtonUp, so a cancelled press doesn't look like a
            // click.
            if (input.pointer == 0) button_ = false;
            if (touch) touch->phase = TouchPhase::Canceled;
            break;
        case PointerAction::Wheel: break;
    }
}

}  // namespace engine
