#pragma once
// The game's window: portrait, resizable, sized to the desktop, with the graphics device that
// draws into it. Run() is the loop that app/main.cpp hands its frame function to:
//
//     auto window = engine::Window::Open({}, &error);
//     engine::World world({..., .graphics = &window->Graphics(), .screenSize = window->DrawableSize()});
//     return window->Run({.input = &world.GetInput(),
//                         .frame = [&](double seconds) { world.Frame(seconds); return !world.QuitRequested();
//                         }, .draw = [&]() -> const engine::DrawList& { return world.Draw(); }, .resized =
//                         [&](engine::Vec2 size) { world.SetScreenSize(size); }});
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/frame_settings.h"
#include "engine/core/math.h"

struct SDL_Window;
struct SDL_Renderer;

namespace engine {

class Assets;
class DrawList;
class GraphicsDevice;
class Input;
class SdlGraphics;

struct WindowOptions {
    std::string title = "Drovantil";
    // Pixels of the window's client area; 0 fits a 9:16 window into the desktop.
    int width = 0, height = 0;
    // Of the usable display height, when fitting.
    double displayFraction = 0.9;
    // The ceiling the game asks for; the display's refresh rate is another.
    double maxFramesPerSecond = 60;
    bool vsync = true;
};

struct WindowLoop {
    Input* input = nullptr;
    // Runs one frame of that many real seconds; false ends the loop.
    std::function<bool(double realSeconds)> frame;
    // The picture of the current state; not asked for while the window is minimised.
    std::function<const DrawList&()> draw;
    // The colour behind the picture; the game's plum when not given.
    std::function<Color()> background;
    // The drawable size in pixels, at the start and after every change.
    std::function<void(Vec2 pixels)> resized;
    // What the game asks of the loop now (its frame rate is a ceiling under the display's, and it may
    // keep the screen awake); the window's options when not given.
    std::function<FrameSettings()> settings;
    // True when the window is minimised (the desktop's way of leaving the game), false when it is back.
    std::function<void(bool paused)> paused;
};

class Window {
    struct Key {
        explicit Key() = default;
    };

public:
    explicit Window(Key);
    // Nullptr with `error` set when there is no display or no renderer.
    static std::unique_ptr<Window> Open(const WindowOptions& options, std::string* error);
    ~Window();
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;

    GraphicsDevice& Graphics();
    Vec2 DrawableSize() const;
    // Shows a packaged sprite as the window's icon; false when it cannot be read.
    bool SetIcon(Assets& assets, std::string_view sprite);
    // Runs until the window is closed, SIGTERM or Ctrl-C arrives, or the frame function says stop;
    // returns the process status (0).
    int Run(const WindowLoop& loop);

private:
    class EventPump;

    WindowOptions options_;
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlGraphics> graphics_;
};

}  // namespace engine
