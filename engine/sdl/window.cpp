/*
 * Opens the game's window with its renderer and runs the loop that feeds it. Open builds a Window
 * step by step, and the destructor undoes whatever steps were reached. Run then repeats one order:
 * poll events, report a new size, run the frame, draw and present, sleep off the rest. EventPump
 * stands between SDL and Input, scaling mouse and finger positions to drawable pixels and giving
 * each finger it accepts a fixed pointer number while it is down.
 */
#include "engine/sdl/window.h"

#include <SDL.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/assets/assets.h"
#include "engine/core/input.h"
#include "engine/render/sprite.h"
#include "engine/sdl/driver_allocations.h"
#include "engine/sdl/png_image.h"
#include "engine/sdl/sdl_graphics.h"

namespace engine {

namespace {

constexpr double kPortraitAspect = 9.0 / 16.0;
constexpr int kMinimumWidth = 270, kMinimumHeight = 480;
constexpr int kFallbackRefreshHz = 60;
constexpr std::size_t kMaxFingers = 10;
const Color kDefaultBackground{0.17f, 0.09f, 0.22f, 1};

// The largest 9:16 client area within the given share of the usable desktop.
SDL_Point FitToDesktop(double fraction) {
    // Filled in advance with half the canvas size, which is the answer when SDL cannot tell the
    // display's bounds.
    SDL_Rect usable{0, 0, int(kCanvasWidth / 2), int(kCanvasHeight / 2)};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return {usable.w, usable.h};
    double height = usable.h * fraction;
    double width = height * kPortraitAspect;
    // Height leads and width limits. At 0.9, a usable 1920x1040 gives 526x936; 800x1600 would give
    // 810x1440, wider than the 720 allowed, and so becomes 720x1280.
    if (width > usable.w * fraction) {
        width = usable.w * fraction;
        height = width / kPortraitAspect;
    }
    return {std::max(int(width), kMinimumWidth), std::max(int(height), kMinimumHeight)};
}

SDL_Renderer* MakeRenderer(SDL_Window* window, bool vsync) {
    Uint32 flags = SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0);
    // OpenGL first: the software renderer is several times slower and draws jagged edges.
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "opengl");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    SDL_SetHint(SDL_HINT_RENDER_DRIVER, "");
    if (SDL_Renderer* renderer = SDL_CreateRenderer(window, -1, flags)) return renderer;
    return SDL_CreateRenderer(window, -1, SDL_RENDERER_SOFTWARE);
}

}  // namespace

// Turns SDL's events into the engine's input, in drawable pixels.
class Window::EventPump {
public:
    EventPump(Window& window, const WindowLoop& loop) : window_(window), loop_(loop) {}

    // False once the window is to close.
    bool Poll() {
        SDL_Event event;
        while (SDL_PollEvent(&event)) {
            if (event.type == SDL_QUIT) return false;
            Handle(event);
        }
        return true;
    }
    // Reading clears the flag, so several size changes in one Poll lead to a single resized call.
    bool Resized() { return std::exchange(resized_, false); }

private:
    Vec2 FromWindow(int x, int y) const {
        int ww = 1, wh = 1;
        SDL_GetWindowSize(window_.window_, &ww, &wh);
        Vec2 drawable = window_.DrawableSize();
        // Mouse positions come in window units: in a 540-wide window with a 1080-wide drawable, x
        // 100 becomes 200. The max keeps a zero-sized window from dividing by zero.
        return {x * drawable.x / std::max(ww, 1), y * drawable.y / std::max(wh, 1)};
    }
    Vec2 FromFinger(float x, float y) const {
        Vec2 drawable = window_.DrawableSize();
        return {x * drawable.x, y * drawable.y};
    }
    // Fingers get the lowest pointer number that no other finger holds.
    int PointerOf(SDL_FingerID finger, bool claim) {
        for (std::size_t i = 0; i < fingers_.size(); ++i) {
            if (fingersHeld_[i] && fingers_[i] == finger) return int(i);
        }
        // Only a finger going down may claim a number. Motion or release of one that was turned
        // away, such as an eleventh, gets -1 and is dropped.
        if (!claim) return -1;
        for (std::size_t i = 0; i < fingers_.size(); ++i) {
            if (!fingersHeld_[i]) {
                fingersHeld_[i] = true;
                fingers_[i] = finger;
                return int(i);
            }
        }
        return -1;
    }

    void SetPaused(bool paused) {
        // Reports changes only, so a window restored from being maximised, without having been
        // minimised, raises no call.
        if (paused == paused_) return;
        paused_ = paused;
        if (loop_.paused) loop_.paused(paused);
    }

    void Handle(const SDL_Event& event) {
        Input* input = loop_.input;
        switch (event.type) {
            case SDL_WINDOWEVENT:
                if (event.window.event == SDL_WINDOWEVENT_SIZE_CHANGED) resized_ = true;
                if (event.window.event == SDL_WINDOWEVENT_MINIMIZED) SetPaused(true);
                if (event.window.event == SDL_WINDOWEVENT_RESTORED) SetPaused(false);
                break;
            case SDL_KEYDOWN:
                if (!event.key.repeat && input &&
                    (event.key.keysym.sym == SDLK_ESCAPE || event.key.keysym.sym == SDLK_AC_BACK)) {
                    input->BackPressed();
                }
                break;
            case SDL_MOUSEBUTTONDOWN:
            case SDL_MOUSEBUTTONUP:
                if (event.button.which == SDL_TOUCH_MOUSEID || event.button.button != SDL_BUTTON_LEFT ||
                    !input)
                    break;
                // Remembered so that motion without the button held is not passed on as a drag.
                mouseHeld_ = event.type == SDL_MOUSEBUTTONDOWN;
                if (mouseHeld_) {
                    input->Down(0, FromWindow(event.button.x, event.button.y));
                } else {
                    input->Up(0, FromWindow(event.button.x, event.button.y));
                }
                break;
            case SDL_MOUSEMOTION:
                if (event.motion.which != SDL_TOUCH_MOUSEID && mouseHeld_ && input) {
                    input->Move(0, FromWindow(event.motion.x, event.motion.y));
                }
                break;
            case SDL_MOUSEWHEEL:
                if (event.wheel.which != SDL_TOUCH_MOUSEID && input) {
                    int x = 0, y = 0;
                    SDL_GetMouseState(&x, &y);
                    // preciseY keeps the part steps of smooth wheels and touchpads; a flipped
                    // wheel is turned back so the sign keeps one meaning.
                    double steps = event.wheel.preciseY;
                    if (event.wheel.direction == SDL_MOUSEWHEEL_FLIPPED) steps = -steps;
                    input->Wheel(FromWindow(x, y), steps);
                }
                break;
            case SDL_FINGERDOWN:
            case SDL_FINGERMOTION:
            case SDL_FINGERUP: HandleFinger(event.tfinger, event.type); break;
            default: break;
        }
    }

    void HandleFinger(const SDL_TouchFingerEvent& finger, Uint32 type) {
        if (!loop_.input) return;
        int pointer = PointerOf(finger.fingerId, type == SDL_FINGERDOWN);
        if (pointer < 0) return;
        Vec2 at = FromFinger(finger.x, finger.y);
        if (type == SDL_FINGERDOWN) {
            loop_.input->Down(pointer, at);
        } else if (type == SDL_FINGERMOTION) {
            loop_.input->Move(pointer, at);
        } else {
            loop_.input->Up(pointer, at);
            // The number is free again: with 0 lifted and 1 still held, the next finger down
            // becomes 0.
            fingersHeld_[pointer] = false;
        }
    }

    Window& window_;
    const WindowLoop& loop_;
    std::array<SDL_FingerID, kMaxFingers> fingers_{};
    std::array<bool, kMaxFingers> fingersHeld_{};
    bool mouseHeld_ = false;
    bool resized_ = false;
    bool paused_ = false;
};

std::unique_ptr<Window> Window::Open(const WindowOptions& options, std::string* error) {
    const DriverAllocations driver;
    // Touches and clicks arrive once each, not also as each other.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        if (error) *error = std::string("No display: ") + SDL_GetError();
        return nullptr;
    }
    // Made only once SDL is initialised, because the destructor always calls SDL_QuitSubSystem.
    // From here on a failing return drops the half-built window, and the destructor releases what
    // it holds.
    auto window = std::make_unique<Window>(Key{});
    window->options_ = options;
    SDL_Point size{options.width, options.height};
    if (size.x <= 0 || size.y <= 0) size = FitToDesktop(options.displayFraction);
    window->window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED,
                                       size.x, size.y, SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window->window_) {
        if (error) *error = std::string("No display: ") + SDL_GetError();
        return nullptr;
    }
    SDL_SetWindowMinimumSize(window->window_, kMinimumWidth, kMinimumHeight);
    window->renderer_ = MakeRenderer(window->window_, options.vsync);
    if (!window->renderer_) {
        if (error) *error = std::string("No renderer: ") + SDL_GetError();
        return nullptr;
    }
    window->graphics_ = std::make_unique<SdlGraphics>(window->renderer_);
    return window;
}

// Public so that make_unique can reach it, while the private Key lets only Window's own code call
// it.
Window::Window(Key) {}

Window::~Window() {
    const DriverAllocations driver;
    // Textures belong to the renderer and the renderer to the window, so they go in that order,
    // before the video subsystem.
    graphics_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    SDL_QuitSubSystem(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
}

GraphicsDevice& Window::Graphics() {
    return *graphics_;
}

bool Window::SetIcon(Assets& assets, std::string_view name) {
    const Sprite* sprite = assets.FindSprite(name);
    if (!sprite) return false;
    const auto bytes = assets.ReadBytes("Atlases/" + sprite->atlas + ".png");
    std::string error;
    const auto page = bytes ? DecodePng(*bytes, error) : std::nullopt;
    if (!page || sprite->x + sprite->width > page->width || sprite->y + sprite->height > page->height)
        return false;
    std::vector<std::uint8_t> pixels(std::size_t(sprite->width) * sprite->height * 4);
    for (int row = 0; row < sprite->height; ++row) {
        // Four bytes to a pixel: for a sprite at x 10, y 20 on a 1024-wide page, row 0 starts at
        // byte (20 * 1024 + 10) * 4 = 81960.
        const auto* from = &page->pixels[(std::size_t(sprite->y + row) * page->width + sprite->x) * 4];
        std::copy(from, from + sprite->width * 4, &pixels[std::size_t(row) * sprite->width * 4]);
    }
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormatFrom(pixels.data(), sprite->width, sprite->height,
                                                              32, sprite->width * 4, SDL_PIXELFORMAT_RGBA32);
    if (!surface) return false;
    // SDL copies the icon here. The surface only borrows the pixels, so it is freed before the
    // vector goes out of scope.
    SDL_SetWindowIcon(window_, surface);
    SDL_FreeSurface(surface);
    return true;
}

Vec2 Window::DrawableSize() const {
    return graphics_->OutputSize();
}

int Window::Run(const WindowLoop& loop) {
    SDL_DisplayMode mode{};
    // A display index of -1, SDL's sign of failure, falls back to display 0, and a rate of 0 means
    // SDL does not know it.
    int refresh = SDL_GetCurrentDisplayMode(std::max(SDL_GetWindowDisplayIndex(window_), 0), &mode) == 0 &&
                          mode.refresh_rate > 0
                      ? mode.refresh_rate
                      : kFallbackRefreshHz;
    // The rate the game asks for is a ceiling; the display's refresh is another.
    bool keptAwake = false;
    auto periodNow = [&] {
        double wanted = options_.maxFramesPerSecond;
        if (loop.settings) {
            const FrameSettings settings = loop.settings();
            wanted = settings.targetFrameRate;
            if (settings.neverSleep != keptAwake) {
                keptAwake = settings.neverSleep;
                keptAwake ? SDL_DisableScreenSaver() : SDL_EnableScreenSaver();
            }
        }
        // 60 wanted on a 144 Hz display gives 1/60 s, 120 on a 60 Hz one also 1/60, and 0 or less
        // runs at the display's rate.
        return 1.0 / (wanted > 0 ? std::min<double>(wanted, refresh) : refresh);
    };
    double period = periodNow();
    const double ticksPerSecond = double(SDL_GetPerformanceFrequency());

    EventPump pump(*this, loop);
    if (loop.resized) loop.resized(DrawableSize());
    Uint64 last = SDL_GetPerformanceCounter();
    // Nothing has been measured yet, so the first frame is told it lasts one nominal period.
    double seconds = period;
    for (;;) {
        Uint64 start = SDL_GetPerformanceCounter();
        if (!pump.Poll()) return 0;
        if (pump.Resized() && loop.resized) loop.resized(DrawableSize());
        if (loop.frame && !loop.frame(seconds)) return 0;
        // Read again after the frame, so a rate the game has just changed applies to this very
        // wait.
        period = periodNow();
        bool minimised = SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN);
        // A minimised window still runs its frames but is not drawn; with no present to wait on,
        // the sleep below is what keeps the loop from spinning.
        if (!minimised && loop.draw) {
            graphics_->Draw(loop.draw(), loop.background ? loop.background() : kDefaultBackground);
            graphics_->Present();
        }
        // Vsync may or may not hold the present back: sleep off what is left of the frame either way.
        double busy = (SDL_GetPerformanceCounter() - start) / ticksPerSecond;
        // Cut to whole milliseconds, so the request errs on the short side: 11.67 ms left asks for
        // 11.
        if (busy < period) SDL_Delay(Uint32((period - busy) * 1000));
        Uint64 now = SDL_GetPerformanceCounter();
        seconds = (now - last) / ticksPerSecond;
        last = now;
    }
}

}  // namespace engine
