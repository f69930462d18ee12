#pragma once
// The fingers on the screen as a list to poll once a frame, for code that steers by touch rather
// than pressing page controls: each touch with its phase this frame, in the order the fingers went
// down. Pointer 0 is also the mouse, with its primary button. It watches the same input as the
// event system, before the event system takes it, so presses still reach the pages.
//
//     for (const engine::Touch& touch : engine::Single<engine::Touches>().Current()) ...
//
// A finger that goes down and up within one frame is seen as Began that frame and Ended the next.
#include <vector>

#include "engine/core/math.h"
#include "engine/core/world.h"

namespace engine {

enum class TouchPhase { Began, Moved, Stationary, Ended, Canceled };

struct Touch {
    int fingerId = 0;
    Vec2 position{0, 0};  // screen pixels, y down
    Vec2 deltaPosition{0, 0};
    TouchPhase phase = TouchPhase::Began;
};

class Touches final : public WorldSystem {
public:
    // Before the event system (0), which takes the input.
    static constexpr int kOrder = -10;

    explicit Touches(World& world);
    ~Touches() override;
    Touches(const Touches&) = delete;
    Touches& operator=(const Touches&) = delete;

    void BeforeUpdate() override;

    const std::vector<Touch>& Current() const { return touches_; }
    std::size_t Count() const { return touches_.size(); }

    // Pointer 0 as a mouse: pressed or released this frame, held now, and where it is.
    bool ButtonDown() const { return buttonDown_; }
    bool ButtonUp() const { return buttonUp_; }
    bool Button() const { return button_; }
    Vec2 PointerPosition() const { return pointer_; }

private:
    Touch* Find(int finger);
    void Apply(const struct PointerInput& input);

    World& world_;
    std::vector<Touch> touches_;
    std::vector<int> endsNextFrame_;  // fingers that went down and up within one frame
    bool buttonDown_ = false, buttonUp_ = false, button_ = false;
    Vec2 pointer_{0, 0};
};

}  // namespace engine
