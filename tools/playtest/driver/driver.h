#pragma once
// Plays the real game without a window: the same frame function on a virtual clock and seed, with
// taps, holds and drags that go through the real hit-testing, so a covered or disabled control
// fails the step. Whole-game tests, benchmarks and screenshots all drive the game through this.
//
//     playtest::Driver game({.seed = 7});
//     game.Run(5);                      // five seconds of frames
//     game.Tap("BossBtn");              // false when something covers it
//     game.Restart();                   // the same preferences, a new world
//     game.SavePng("battle.png");
#include <cstdint>
#include <filesystem>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/datetime.h"
#include "engine/core/math.h"

namespace engine {
class Assets;
class Node;
class PrefsStore;
class Window;
class World;
}  // namespace engine

namespace playtest {

struct DriverOptions {
    std::uint64_t seed = 1;
    // Local time when the first world starts.
    engine::DateTime start = engine::DateTime::FromParts(2027, 1, 4, 9, 0, 0);
    // The screen in pixels; the picture of SavePng has this size.
    engine::Vec2 screen{540, 960};
    // Draw through an offscreen window, so that SavePng has a picture (off: nothing is drawn).
    bool pictures = false;
    // Frames per second of game time that Run steps at.
    double framesPerSecond = 30;
    // The content folder; the build's content beside the executable when empty.
    std::filesystem::path content;
    // Opens the scene in a new world; the game's own scene when not given.
    std::function<bool(engine::World&, std::string* error)> openScene;
    // Chooses outside services in each new world before its scene opens (platform::Providers);
    // the local providers stand in for those it leaves unchosen.
    std::function<void(engine::World&, std::uint64_t restarts)> providers;
};

class Driver {
public:
    explicit Driver(DriverOptions options = {});
    ~Driver();
    Driver(const Driver&) = delete;
    Driver& operator=(const Driver&) = delete;

    engine::World& World() { return *world_; }
    engine::PrefsStore& Prefs() { return *prefs_; }
    const engine::ManualClock& Clock() const { return clock_; }
    // Seconds of game time that frames have run, over every world of this driver.
    double PlayedSeconds() const { return played_; }
    std::uint64_t Restarts() const { return restarts_; }
    // Why the scene did not open; empty when it did.
    const std::string& OpenError() const { return openError_; }

    // One frame of `seconds` of real and game time (the clock moves with it).
    void Step(double seconds);
    // Frames at the driver's rate until `seconds` have passed.
    void Run(double seconds);
    // Runs frames until `done` holds or `limit` seconds have passed; whether it held.
    bool RunUntil(const std::function<bool()>& done, double limit);
    // Moves the calendar without running frames (both ways); the next frame sees the new time.
    void JumpClock(engine::TimeSpan span);
    // Ends this world as a stopped game would and starts a new one over the same preferences.
    void Restart();

    // The first active node of that name (or '/'-separated path ending in it), searched depth first.
    engine::Node* Find(std::string_view name) const;
    // Whether a press at the middle of the node lands on it (or something inside it); `why` says what
    // took it otherwise.
    bool IsTappable(std::string_view name, std::string* why = nullptr) const;
    // Presses and releases at the node's middle in one frame, then runs one more frame; false when the
    // node is missing or something else takes the press.
    bool Tap(std::string_view name);
    // Presses, holds for `seconds` (running frames), releases.
    bool Hold(std::string_view name, double seconds);
    // Presses at the node's middle, moves by `canvasDelta` (canvas pixels, y up) over `seconds`, releases.
    bool Drag(std::string_view name, engine::Vec2 canvasDelta, double seconds = 0.3);
    // Presses and releases at a screen point.
    void TapScreen(engine::Vec2 screen);
    // The same for a node found otherwise than by name: false when something else takes the press
    // or a control on the way is disabled.
    bool IsTappable(const engine::Node& node, std::string* why = nullptr) const;
    bool TapNode(const engine::Node& node);
    // Turns the wheel over the node's middle by `steps` (positive scrolls towards the top).
    void Wheel(const engine::Node& node, double steps);
    // Where a press at the node's middle lands on the screen.
    std::optional<engine::Vec2> ScreenCentre(const engine::Node& node) const;
    // The node's names from below the scene root down to it, '/'-separated.
    static std::string PathOf(const engine::Node& node);

    // The text of every visible label, in drawing order.
    std::vector<std::string> VisibleTexts() const;
    bool SeesText(std::string_view text) const;

    // Draws the current state and writes it; false when there is no picture (pictures off).
    bool SavePng(const std::filesystem::path& file, std::string* error = nullptr);

private:
    void MakeWorld();

    DriverOptions options_;
    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    std::unique_ptr<engine::Window> window_;
    std::unique_ptr<engine::Assets> assets_;
    std::unique_ptr<engine::World> world_;
    std::string openError_;
    std::uint64_t restarts_ = 0;
    double played_ = 0;
};

}  // namespace playtest
