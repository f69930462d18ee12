#pragma once
// A long run of the late game's busiest fight on the virtual clock, to show that nothing piles up:
// every game hour it takes the highest count of nodes, timers, tweens, routines, listeners and heap
// bytes seen in that hour, and how far the camera and the background stray from where whole steps put
// them, in screen pixels.
#include <cstddef>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

namespace playtest {

class Driver;

struct SoakHour {
    int hour = 0;
    std::size_t nodes = 0, timers = 0, tweens = 0, routines = 0, listeners = 0;
    double heapMegabytes = 0;      // in use by the allocator, the highest of the hour
    double residentMegabytes = 0;  // at the hour's end
    double cameraPixels = 0;       // camera minus hero, away from the offset it started with
    double backgroundPixels = 0;   // background away from a whole number of its steps
    double heroPixels = 0;         // the standing hero's screen place, away from the first hour's
    int bossFights = 0;
    std::map<std::string, std::size_t> nodesByName;  // at the hour's end
};

struct SoakOptions {
    double hours = 24;
    std::uint64_t seed = 1;
    // How much the heap may stand above the first hour's at the last, for what grows with the play
    // itself (the digits of the balances).
    double heapSlackMegabytes = 0.25;
    // The most a place on the screen may stray, in pixels.
    double mostStrayPixels = 0.01;
};

// Plays `options.hours` game hours on `game` (which must have booted the late game); one entry per
// hour. Every ten minutes it challenges the boss again when the battle screen offers it.
std::vector<SoakHour> Soak(Driver& game, const SoakOptions& options);

// What stands higher in the second half of the run than anywhere in the first (pools fill to the
// busiest moment they meet, a leak keeps growing), with the names of the nodes that came; and any
// hour in which the picture strayed. Empty when nothing did.
std::vector<std::string> SoakGrowth(const std::vector<SoakHour>& hours, const SoakOptions& options);

}  // namespace playtest
