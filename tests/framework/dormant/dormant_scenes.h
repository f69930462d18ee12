#pragma once
// The sample scenes of the pieces the game carries without calling, played through the driver: the
// scene opens as the game's boot would leave a world (texts in English, the pool's templates known),
// and SHOTS=<folder> in the environment keeps a picture of each step a test names.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "driver/driver.h"
#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/render/render_system.h"
#include "engine/scene/scene_manager.h"
#include "engine/template/template_library.h"
#include "engine/ui/event_system.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"

namespace dormanttest {

inline bool OpenSample(engine::World& world, const std::string& scene, std::string* error) {
    world.GetConsole().SetEcho(std::getenv("DORMANT_ECHO") != nullptr);
    world.Single<engine::EventSystem>();
    world.Single<engine::RenderSystem>();
    if (!Lumo::LoadDataMgr::LoadData() || !Lumo::LanguageMgr::SetLocalizeDatas() ||
        !Lumo::PoolMgr::ReadPoolPre()) {
        if (error) *error = "the boot's tables or templates do not load";
        return false;
    }
    Lumo::LanguageMgr::SetIndex(Lumo::LanguageMgr::kEnglish);
    if (!world.Single<engine::SceneManager>().OpenScene("Dormant/" + scene)) {
        const std::string path = "Scenes/Dormant/" + scene + ".xml";
        if (error) *error = path + " does not open: " + world.Single<engine::TemplateLibrary>().Error(path);
        return false;
    }
    return true;
}

inline playtest::DriverOptions Sample(const std::string& scene, bool pictures = false) {
    playtest::DriverOptions options;
    options.content = CONTENT_DIR;
    options.pictures = pictures || std::getenv("SHOTS") != nullptr;
    options.openScene = [scene](engine::World& world, std::string* error) {
        return OpenSample(world, scene, error);
    };
    return options;
}

// Keeps a picture under $SHOTS, when set.
inline void Shot(playtest::Driver& game, const std::string& name) {
    const char* folder = std::getenv("SHOTS");
    if (!folder) return;
    std::filesystem::create_directories(folder);
    std::string error;
    EXPECT_TRUE(game.SavePng(std::filesystem::path(folder) / (name + ".png"), &error)) << error;
}

inline std::size_t ConsoleErrors(playtest::Driver& game) {
    return game.World().GetConsole().ErrorCount();
}

}  // namespace dormanttest
