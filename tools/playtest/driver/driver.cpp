/*
 * Plays the game one frame at a time on a clock that moves on request, and turns calls such as a
 * tap into pointer input at a screen point. A named press goes through Find, IsTappable and
 * ScreenCentre to the world's input, and Step then lets the game act on it; a refused press runs
 * no frame. The preferences, the clock and the played time carry over a restart, but the world
 * does not, so a node pointer must not be kept across one.
 */
#include "driver/driver.h"

#include <algorithm>
#include <cmath>

#include "app/game_app.h"
#include "engine/assets/assets.h"
#include "engine/core/input.h"
#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/device.h"
#include "engine/render/graphic.h"
#include "engine/render/render_system.h"
#include "engine/render/text.h"
#include "engine/sdl/png.h"
#include "engine/sdl/window.h"
#include "engine/ui/event_system.h"
#include "engine/ui/selectable.h"

namespace playtest {
namespace {

// A tap that presses and releases within one frame, as a quick finger does.
constexpr double kTapFrame = 1.0 / 30;

engine::Node* FindActive(engine::Node& node, std::string_view name) {
    if (!node.ActiveInHierarchy()) return nullptr;
    if (node.Name() == name) return &node;
    for (std::size_t i = 0; i < node.ChildCount(); ++i)
        if (engine::Node* found = FindActive(node.Child(i), name)) return found;
    return nullptr;
}

}  // namespace

std::string Driver::PathOf(const engine::Node& node) {
    std::string path = node.Name();
    for (const engine::Node* up = node.Parent(); up && up->Parent(); up = up->Parent())
        path = up->Name() + "/" + path;
    return path;
}

// options_ is declared before clock_, so it is filled first; the clock reads it because the
// parameter has been moved from by then.
Driver::Driver(DriverOptions options) : options_(std::move(options)), clock_(options_.start) {
    prefs_ = engine::MemoryPrefs();
    if (options_.content.empty()) options_.content = engine::Assets::BesideExecutable().value_or("content");
    if (options_.pictures) {
        std::string error;
        window_ = engine::Window::Open(
            {.width = int(options_.screen.x), .height = int(options_.screen.y), .vsync = false}, &error);
        if (!window_) openError_ = "no offscreen picture: " + error;
    }
    // Without a window the assets and the world get a null graphics device, and the game still
    // runs.
    assets_ = std::make_unique<engine::Assets>(options_.content, window_ ? &window_->Graphics() : nullptr);
    MakeWorld();
}

Driver::~Driver() {
    // The world was given pointers to the assets and the graphics, and the assets one to the
    // graphics, so each goes before what it was given.
    world_.reset();
    assets_.reset();
    window_.reset();
}

// Each world gets its own seed: a driver with seed 7 plays the world after its first restart with
// 8. A failure sets openError_ and a success does not clear it, so a window's error survives a
// scene that opens.
void Driver::MakeWorld() {
    world_ = std::make_unique<engine::World>(engine::WorldConfig{
        .clock = &clock_,
        .prefs = prefs_.get(),
        .assets = assets_.get(),
        .graphics = window_ ? &window_->Graphics() : nullptr,
        .audio = nullptr,
        .seed = options_.seed + restarts_,
        .screenSize = options_.screen,
    });
    if (options_.providers) options_.providers(*world_, restarts_);
    std::string error;
    const bool opened =
        options_.openScene ? options_.openScene(*world_, &error) : app::OpenScene(*world_, &error);
    if (!opened) openError_ = error;
}

void Driver::Step(double seconds) {
    clock_.Advance(engine::TimeSpan::FromSeconds(seconds));
    world_->Frame(seconds);
    played_ += seconds;
}

void Driver::Run(double seconds) {
    const double frame = 1.0 / options_.framesPerSecond;
    // The last frame is cut to end on the asked time: 0.05 s at 30 frames per second is one frame
    // of 1/30 s and one of 1/60 s. The 1e-9 absorbs rounding in the repeated sum, which could
    // otherwise add a sliver of a frame.
    for (double done = 0; done + 1e-9 < seconds; done += frame) Step(std::min(frame, seconds - done));
}

bool Driver::RunUntil(const std::function<bool()>& done, double limit) {
    const double frame = 1.0 / options_.framesPerSecond;
    // The test comes before each frame, so a condition that already holds costs no game time.
    // Frames are not shortened here: a limit of 0.05 s at 30 a second can run two full ones.
    for (double passed = 0; passed < limit; passed += frame) {
        if (done()) return true;
        Step(frame);
    }
    return done();
}

void Driver::JumpClock(engine::TimeSpan span) {
    clock_.Advance(span);
}

void Driver::Restart() {
    // The old world goes first, so anything it stores while ending is there for the flush and for
    // the next world.
    world_.reset();
    prefs_->Flush();
    ++restarts_;
    MakeWorld();
}

engine::Node* Driver::Find(std::string_view name) const {
    const auto slash = name.rfind('/');
    if (slash == std::string_view::npos) return FindActive(world_->SceneRoot(), name);
    // A path: the last name, whose own path ends with the whole of it.
    std::vector<engine::Node*> stack{&world_->SceneRoot()};
    while (!stack.empty()) {
        engine::Node* node = stack.back();
        stack.pop_back();
        if (!node->ActiveInHierarchy()) continue;
        const std::string path = PathOf(*node);
        // The match must start at a name's beginning: "Page/Btn" finds "Main/Page/Btn" but not
        // "Main/HomePage/Btn".
        if (path.size() >= name.size() && path.compare(path.size() - name.size(), name.size(), name) == 0 &&
            (path.size() == name.size() || path[path.size() - name.size() - 1] == '/'))
            return node;
        // Pushed last child first, so they are popped in order and a path search meets duplicates
        // in the same order as FindActive.
        for (std::size_t i = node->ChildCount(); i-- > 0;) stack.push_back(&node->Child(i));
    }
    return nullptr;
}

std::optional<engine::Vec2> Driver::ScreenCentre(const engine::Node& node) const {
    const engine::ViewMapping view = world_->Single<engine::RenderSystem>().View();
    if (const engine::RectTransform* rect = node.Rect()) {
        engine::Vec3 corners[4];
        rect->WorldCorners(corners);
        return view.ToScreen((corners[0] + corners[2]) / 2.0);
    }
    return view.ToScreen(node.Position());
}

bool Driver::IsTappable(std::string_view name, std::string* why) const {
    engine::Node* node = Find(name);
    if (!node) {
        if (why) *why = "no visible node named " + std::string(name);
        return false;
    }
    return IsTappable(*node, why);
}

bool Driver::IsTappable(const engine::Node& node, std::string* why) const {
    if (!node.ActiveInHierarchy()) {
        if (why) *why = PathOf(node) + " is hidden";
        return false;
    }
    const auto centre = ScreenCentre(node);
    engine::Graphic* hit = world_->Single<engine::EventSystem>().Raycast(*centre);
    if (!hit || !(&hit->GetNode() == &node || hit->GetNode().IsDescendantOf(node))) {
        if (why)
            *why = PathOf(node) + " is covered by " +
                   (hit ? PathOf(hit->GetNode()) : "nothing that takes presses");
        return false;
    }
    // The climb starts at the graphic that was hit and may pass the node itself. The nearest
    // Selectable alone decides, so a label inside a disabled button is refused; with none on the
    // way up, the press counts.
    for (const engine::Node* up = &hit->GetNode(); up; up = up->Parent()) {
        if (const auto* control = up->Get<engine::Selectable>()) {
            if (!control->IsInteractable()) {
                if (why) *why = PathOf(*up) + " is disabled";
                return false;
            }
            break;
        }
    }
    return true;
}

bool Driver::TapNode(const engine::Node& node) {
    if (!IsTappable(node)) return false;
    TapScreen(*ScreenCentre(node));
    return true;
}

void Driver::Wheel(const engine::Node& node, double steps) {
    world_->GetInput().Wheel(*ScreenCentre(node), steps);
    Step(kTapFrame);
}

bool Driver::Tap(std::string_view name) {
    if (!IsTappable(name)) return false;
    TapScreen(*ScreenCentre(*Find(name)));
    return true;
}

void Driver::TapScreen(engine::Vec2 screen) {
    // No frame runs between press and release, so the first Step has to deal with both.
    world_->GetInput().Down(0, screen);
    world_->GetInput().Up(0, screen);
    Step(kTapFrame);
    Step(kTapFrame);
}

bool Driver::Hold(std::string_view name, double seconds) {
    if (!IsTappable(name)) return false;
    // The point is taken once: if the node moves during the hold, the release still comes where
    // the press was.
    const engine::Vec2 at = *ScreenCentre(*Find(name));
    world_->GetInput().Down(0, at);
    Run(seconds);
    world_->GetInput().Up(0, at);
    Step(kTapFrame);
    return true;
}

bool Driver::Drag(std::string_view name, engine::Vec2 canvasDelta, double seconds) {
    if (!IsTappable(name)) return false;
    const engine::Vec2 from = *ScreenCentre(*Find(name));
    const engine::ViewMapping view = world_->Single<engine::RenderSystem>().View();
    // Canvas pixels to screen pixels: the canvas fills the view's height; screen y runs down.
    const double scale = view.viewport.h / engine::kCanvasHeight;
    // At a scale of 0.5, a canvas drag of (100, 40) becomes (50, -20) on the screen.
    const engine::Vec2 delta{canvasDelta.x * scale, -canvasDelta.y * scale};
    // The default 0.3 s at 30 frames per second makes 9 moves of 1/30 s; a very short drag still
    // gets two. The press and the release each add a frame of their own.
    const int steps = std::max(2, int(std::ceil(seconds * options_.framesPerSecond)));
    world_->GetInput().Down(0, from);
    Step(kTapFrame);
    for (int i = 1; i <= steps; ++i) {
        // Each point is worked out from the start, not from the last point, so rounding does not
        // pile up and the last move lands where the release comes.
        world_->GetInput().Move(0, from + delta * (double(i) / steps));
        Step(seconds / steps);
    }
    world_->GetInput().Up(0, from + delta);
    Step(kTapFrame);
    return true;
}

std::vector<std::string> Driver::VisibleTexts() const {
    std::vector<std::string> texts;
    world_->Draw();  // the labels of the picture as it stands now
    for (const engine::DrawnGraphic& drawn : world_->Single<engine::RenderSystem>().PageGraphics()) {
        const auto* text = dynamic_cast<const engine::Text*>(drawn.graphic.Get());
        if (text && drawn.alpha > 0 && text->color.a > 0 && !text->text.empty()) texts.push_back(text->text);
    }
    return texts;
}

bool Driver::SeesText(std::string_view wanted) const {
    const auto texts = VisibleTexts();
    // Labels are searched one by one, so a phrase split over two of them is not found.
    return std::any_of(texts.begin(), texts.end(),
                       [&](const std::string& text) { return text.find(wanted) != std::string::npos; });
}

bool Driver::SavePng(const std::filesystem::path& file, std::string* error) {
    if (!window_) {
        if (error) *error = "this driver draws no pictures";
        return false;
    }
    engine::GraphicsDevice& device = window_->Graphics();
    // Draws without a Step, so taking a picture passes no game time.
    device.Draw(world_->Draw(), world_->background);
    std::vector<std::uint8_t> rgba;
    int width = 0, height = 0;
    if (!device.ReadPixels(rgba, width, height)) {
        if (error) *error = "the picture could not be read back";
        return false;
    }
    device.Present();
    return engine::SavePng(file, rgba.data(), width, height, error);
}

}  // namespace playtest
