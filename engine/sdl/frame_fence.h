#pragma once
// Keeps the drawing at most one frame ahead of the graphics driver. A driver that is never made to
// wait (a software one, drawing offscreen, or any with vertical sync off) would otherwise take frame
// after frame and hold each one's copy of its vertices and state until it caught up. Only the OpenGL
// renderer has fences; with another, it does nothing.
struct SDL_Renderer;

namespace engine {

class FrameFence {
public:
    explicit FrameFence(SDL_Renderer* renderer);
    ~FrameFence();
    FrameFence(const FrameFence&) = delete;
    FrameFence& operator=(const FrameFence&) = delete;

    // After each present: waits until the driver has finished the frame before this one, then marks
    // the end of this one.
    void Passed();

private:
    struct Calls;
    Calls* calls_ = nullptr;
    void* last_ = nullptr;
};

}  // namespace engine
