// Starts Drovantil: finds the content beside the executable, takes the data folder for this copy of
// the game, opens the window and the sound, and runs the scene until the window closes.
#include <cstdio>
#include <filesystem>
#include <random>
#include <string>

#include "app/game_app.h"
#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/sdl/audio_device.h"
#include "engine/sdl/window.h"
#include "services/startup/SDK.h"

namespace {

int Fail(const std::string& line) {
    std::fprintf(stderr, "Drovantil: %s\n", line.c_str());
    return 1;
}

}  // namespace

int main() {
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

    const int status = window->Run({.input = &world.GetInput(),
                                    .frame =
                                        [&](double seconds) {
                                            world.Frame(seconds);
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
    if (!prefs->LastError().empty())
        return Fail("the last progress could not be saved: " + prefs->LastError());
    return status;
}
