#pragma once
// Raw pointer input as the window or the driver reports it, in screen pixels (y down). The event
// system turns it into presses, clicks and drags at the start of the next frame. A press and its
// release within one frame are both delivered, in order.
#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace engine {

enum class PointerAction { Down, Move, Up, Wheel, Cancel };

struct PointerInput {
    PointerAction action;
    int pointer;       // 0 the mouse or first finger; further fingers count up
    Vec2 screen;       // pixels, y down
    double wheel = 0;  // for Wheel: steps, positive away from the user
};

class Input {
public:
    void Down(int pointer, Vec2 screen) { queue_.push_back({PointerAction::Down, pointer, screen}); }
    void Move(int pointer, Vec2 screen) { queue_.push_back({PointerAction::Move, pointer, screen}); }
    void Up(int pointer, Vec2 screen) { queue_.push_back({PointerAction::Up, pointer, screen}); }
    void Cancel(int pointer) { queue_.push_back({PointerAction::Cancel, pointer, {}}); }
    void Wheel(Vec2 screen, double steps) { queue_.push_back({PointerAction::Wheel, 0, screen, steps}); }
    // A key the game listens to: only "Back" (Escape) for now.
    void BackPressed() { ++backPresses_; }

    // What is waiting for the next frame, for systems that watch the pointers before the event
    // system takes them (engine/touch).
    const std::vector<PointerInput>& Queued() const { return queue_; }
    // Taken by the event system once a frame.
    std::vector<PointerInput> TakeQueued() { return std::exchange(queue_, {}); }
    int TakeBackPresses() { return std::exchange(backPresses_, 0); }

private:
    std::vector<PointerInput> queue_;
    int backPresses_ = 0;
};

}  // namespace engine
