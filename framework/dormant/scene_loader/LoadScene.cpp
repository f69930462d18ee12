/*
 * Loads scenes in two stages: each is built with activation held back, then let open. SingleRun
 * opens its scene as soon as it is built, while BatchRun waits until the whole list is built
 * before opening the first.
 */
#include "framework/dormant/scene_loader/LoadScene.h"

#include <algorithm>
#include <cmath>

#include "engine/core/registry.h"
#include "engine/core/world.h"

ENGINE_COMPONENT(Lumo::LoadScene);

namespace Lumo {

namespace {

// Equal within a float's rounding, as progress values are compared.
bool Approximately(float a, float b) {
    // The small fixed floor lets two zeros compare equal, as the strict comparison would fail
    // against a tolerance of zero.
    return std::abs(b - a) < std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 1e-45f * 8);
}

engine::SceneLoad HeldLoad(std::string_view name, engine::LoadSceneMode mode) {
    engine::SceneLoad load = engine::Single<engine::SceneManager>().LoadSceneAsync(name, mode);
    load->allowSceneActivation = false;
    return load;
}

}  // namespace

void LoadScene::LoadingScene(std::string_view sceneName, engine::LoadSceneMode mode) {
    // The routine outlives this call, so it gets its own copy of the name.
    StartRoutine(SingleRun(std::string(sceneName), mode));
}

void LoadScene::LoadingScene(std::vector<std::string> sceneNames) {
    StartRoutine(BatchRun(std::move(sceneNames)));
}

engine::Routine LoadScene::SingleRun(std::string sceneName, engine::LoadSceneMode mode) {
    co_await engine::NextFrame{};
    const engine::SceneLoad load = HeldLoad(sceneName, mode);
    while (!load->isDone) {
        // Scaled so that a load waiting at kHeldProgress already shows as 1.
        SetProgress(std::clamp(load->progress / kHeldProgress, 0.0f, 1.0f));
        if (Approximately(load->progress, kHeldProgress)) load->allowSceneActivation = true;
        co_await engine::NextFrame{};
    }
}

engine::Routine LoadScene::BatchRun(std::vector<std::string> sceneNames) {
    std::vector<engine::SceneLoad> loads;
    for (const std::string& name : sceneNames) {
        loads.push_back(HeldLoad(name, engine::LoadSceneMode::Additive));
        const engine::SceneLoad& load = loads.back();
        while (load->progress < kHeldProgress && !load->isDone) co_await engine::NextFrame{};
    }
    for (const engine::SceneLoad& load : loads) {
        // Waiting here before the next scene is released keeps the opening order that of the list.
        load->allowSceneActivation = true;
        while (!load->isDone) co_await engine::NextFrame{};
    }
}

}  // namespace Lumo
