#pragma once
// Turns the world's raw pointer input into presses, clicks, drags, hovers and wheel scrolls for the
// page components that handle them (engine/ui/pointer.h). It runs first in every frame, before the
// timers and updates, and handles each pointer on its own, so several fingers may press at once.
// The input of a frame is handled in order: a press and its release in one frame are both delivered.
//
// The engine's widgets make it when they are enabled; where only game components take presses, the
// boot makes it with engine::Single<engine::EventSystem>().
#include <map>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/pointer.h"

namespace engine {

class Graphic;
struct PointerInput;

class EventSystem final : public WorldSystem {
public:
    static constexpr int kOrder = 0;
    // How far a press moves before it becomes a drag, in canvas pixels.
    static constexpr double kDragThreshold = 12;

    explicit EventSystem(World& world);
    ~EventSystem() override;
    EventSystem(const EventSystem&) = delete;
    EventSystem& operator=(const EventSystem&) = delete;

    void BeforeUpdate() override;

    // The topmost page graphic that takes presses at a screen point; nullptr over none.
    Graphic* Raycast(Vec2 screen) const;
    // The world point under a screen point, through the main camera.
    Vec3 ScreenToWorld(Vec2 screen) const;
    bool IsPointerDown(int pointer) const;
    // Whether a pointer that is down went down on a page element.
    bool IsPressOnPage(int pointer) const;
    // Ends every press and drag now, without clicks.
    void CancelAll();

private:
    struct PointerState {
        bool down = false;
        bool dragging = false;
        bool eligibleForClick = false;
        Vec2 pressScreen{0, 0}, lastScreen{0, 0};
        Vec3 pressWorld{0, 0, 0}, lastWorld{0, 0, 0};
        bool seen = false;
        Ref<Node> pressHit;
        Ref<Node> pressTarget;           // took the press: gets the release and perhaps the click
        Ref<Node> dragTarget;            // would take a drag
        std::vector<Ref<Node>> hovered;  // entered, from the hit node up
    };

    void Handle(const PointerInput& input);
    PointerEvent MakeEvent(PointerState& state, int pointer, Vec2 screen) const;
    void Press(PointerState& state, PointerEvent& event);
    void Move(PointerState& state, PointerEvent& event);
    void Release(PointerState& state, PointerEvent& event);
    void Cancel(PointerState& state, PointerEvent& event);
    // Ends a press: its drag ends and the node that took it hears the release. Returns that node.
    Ref<Node> EndPress(PointerState& state, PointerEvent& event);
    void Scroll(PointerEvent& event);
    void Hover(PointerState& state, PointerEvent& event, Node* under);

    World& world_;
    std::map<int, PointerState> pointers_;
};

}  // namespace engine
