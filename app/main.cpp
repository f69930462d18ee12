// Starts Drovantil: finds the content beside the executable, takes the data folder for this copy of
// the game, opens the window and the sound, and runs the scene until the window closes.
//
// With DROVANTIL_TIMINGS set, it says on stdout how long the start took, from the process's start to
// the first frame in which the battle screen takes taps, and how much memory it holds then and at the
// end.
#include <malloc.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>

#include "app/game_app.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/sdl/audio_device.h"
#include "engine/sdl/window.h"
#include "game/mgr/TQ_Mgr.h"
#include "services/startup/SDK.h"

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "Drovantil: %s\n", line.c_str());
    return 1;
}

// Seconds since the kernel started this process (to its clock tick, a hundredth of a second).
double SecondsSinceProcessStart() {
    std::ifstream file("/proc/self/stat");
    std::string stat((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
    // The fields after the command name, which is in parentheses and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    constexpr int kStartTimeField = 20;  // counting from the state, the third field of the line
    for (int i = 0; i < kStartTimeField && fields >> field;) ++i;
    const double startTicks = std::atof(field.c_str());
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    return double(now.tv_sec) + now.tv_nsec / 1e9 - startTicks / double(sysconf(_SC_CLK_TCK));
}

// A line of /proc/self/status in megabytes ("VmRSS", "VmHWM").
double StatusMegabytes(std::string_view name) {
    std::ifstream file("/proc/self/status");
    for (std::string line; std::getline(file, line);) {
        if (line.starts_with(name) && line.size() > name.size() && line[name.size()] == ':')
            return std::atof(line.c_str() + name.size() + 1) / 1024;
    }
    return 0;
}

// The boot waits after each of its five load steps and after showing the toast page.
constexpr double kBootWaits = 6 * Lumo::GameMgrBase::kStepSeconds;

// Tells once how long the start took, when the boot has finished and the battle screen takes taps.
class StartReport {
public:
    StartReport()
        : wanted_(std::getenv("DROVANTIL_TIMINGS") != nullptr), atMain_(SecondsSinceProcessStart()) {}

    void SceneOpened() { atScene_ = SecondsSinceProcessStart(); }

    void AfterFrame(engine::World& world) {
        if (told_) return;
        const auto* manager = world.SceneRoot().GetInChildren<TQ_Mgr>(true);
        if (!manager || !manager->BootFinished()) return;
        told_ = true;
        malloc_trim(0);
        if (!wanted_) return;
        const double now = SecondsSinceProcessStart();
        std::printf(
            "playable after %.2f s from the process start: %.2f s to main, %.2f s to open the window "
            "and the scene, %.2f s of boot, of which %.2f s its own waits; %.0f MB resident\n",
            now, atMain_, atScene_ - atMain_, now - atScene_, kBootWaits, StatusMegabytes("VmRSS"));
        std::fflush(stdout);
    }

    void AtEnd() const {
        if (!wanted_) return;
        std::printf("at the end: %.0f MB resident, %.0f MB at most\n", StatusMegabytes("VmRSS"),
                    StatusMegabytes("VmHWM"));
        std::fflush(stdout);
    }

private:
    bool wanted_;
    double atMain_;
    double atScene_ = 0;
    bool told_ = false;
};

}  // namespace

int main() {
    // Pictures are decoded into large buffers that are freed once drawn: a fixed threshold keeps them
    // in mappings of their own that go back to the system, rather than letting the allocator raise it
    // and keep their pages in the heap.
    constexpr int kOwnMappingBytes = 1 << 20;
    mallopt(M_MMAP_THRESHOLD, kOwnMappingBytes);
    StartReport startReport;
    const auto content = engine::Assets::BesideExecutable();
    if (!content) return Fail("the content folder beside the executable is missing; build the game again");

    const std::filesystem::path dataFolder = engine::UserDataFolder();
    std::error_code made;
    std::filesystem::create_directories(dataFolder, made);
    const auto lock = engine::InstanceLock::Acquire(dataFolder);
    if (!lock) return Fail("another copy of the game is already running on " + dataFolder.string());

    std::string notice, error;
    const auto prefs = engine::OpenSqlitePrefs(dataFolder, &notice, &error);
    if (!prefs) return Fail("cannot keep the game's progress in " + dataFolder.string() + ": " + error);
    if (!notice.empty()) std::fprintf(stderr, "Drovantil: %s\n", notice.c_str());

    const auto window = engine::Window::Open({}, &error);
    if (!window) return Fail("cannot open a window: " + error);

    engine::Assets assets(*content, &window->Graphics());
    window->SetIcon(assets, "AppIcon");
    const auto audio = engine::OpenAudioDevice();  // none: the game plays silently
    const engine::SystemClock clock;
    engine::World world({.clock = &clock,
                         .prefs = prefs.get(),
                         .assets = &assets,
                         .graphics = &window->Graphics(),
                         .audio = audio.get(),
                         .seed = std::random_device{}(),
                         .screenSize = window->DrawableSize()});
    if (!app::OpenScene(world, &error)) return Fail(error);
    startReport.SceneOpened();

    const int status = window->Run({.input = &world.GetInput(),
                                    .frame =
                                        [&](double seconds) {
                                            world.Frame(seconds);
                                            startReport.AfterFrame(world);
                                            return !world.QuitRequested();
                                        },
                                    .draw = [&]() -> const engine::DrawList& { return world.Draw(); },
                                    .background = [&] { return world.background; },
                                    .resized = [&](engine::Vec2 size) { world.SetScreenSize(size); },
                                    .settings = [&] { return world.Single<engine::FrameSettings>(); },
                                    .paused =
                                        [&](bool paused) {
                                            if (auto* sdk = world.SceneRoot().GetInChildren<Ruvo::SDK>(true))
                                                sdk->OnApplicationPause(paused);
                                        }});
    prefs->Flush();
    startReport.AtEnd();
    if (!prefs->LastError().empty())
        return Fail("the last progress could not be saved: " + prefs->LastError());
    return status;
}
