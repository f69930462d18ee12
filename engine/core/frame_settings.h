#pragma once
// What the game asks of the frame loop, as a world singleton that the window reads: how many display
// refreshes to wait per frame (0: none), the frame rate it asks for (a ceiling), and whether the
// screen may dim and sleep while the game runs.
namespace engine {

struct FrameSettings {
    int vSyncCount = 1;
    double targetFrameRate = 60;
    bool neverSleep = false;
};

}  // namespace engine
