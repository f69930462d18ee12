/*
 * Keeps one scene manager component alive across scene loads and drives held loads through it.
 * OnCreate settles which instance holds the slot, and Instance creates one when none is live.
 * LoadScene starts a load that stays closed until ActiveScene releases it, after which a repeating
 * poll runs until the load is done.
 */
#include "framework/dormant/scene_loader/SceneMgr.h"

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

ENGINE_COMPONENT(Lumo::SceneMgr);

namespace Lumo {

namespace {

constexpr const char* kNodeName = "SceneMgr";

struct SceneMgrSlot {
    engine::Ref<SceneMgr> instance;
    bool woken = false;
};

SceneMgrSlot& Slot() {
    return engine::Single<SceneMgrSlot>();
}

engine::SceneManager& Scenes() {
    return engine::Single<engine::SceneManager>();
}

}  // namespace

SceneMgr* SceneMgr::Instance() {
    SceneMgrSlot& slot = Slot();
    if (!slot.instance || slot.instance->IsDestroying())
        engine::CurrentWorld().CreateNode(kNodeName).Add<SceneMgr>();
    // OnCreate fills the slot, so the new component is read from there.
    return slot.instance.Get();
}

bool SceneMgr::IsScene() {
    // Nothing here resets the flag, so it stays true after the manager is destroyed.
    return Slot().woken;
}

// A waking manager takes the place unless a live one holds it, and then outlives scene loads.
void SceneMgr::OnCreate() {
    SceneMgrSlot& slot = Slot();
    if (slot.instance && slot.instance.Get() != this && !slot.instance->IsDestroying()) {
        // The duplicate's whole node goes, along with anything else on it.
        GetNode().Destroy();
        return;
    }
    slot.instance = this;
    slot.woken = true;
    Scenes().KeepAcrossLoads(GetNode());
}

// The listener handles are kept so that OnDestroy can remove exactly these three.
void SceneMgr::Start() {
    engine::SceneManager& scenes = Scenes();
    activeChanged_ = scenes.activeSceneChanged.AddListener(
        [](const std::string&, const std::string&) { engine::Log("活动场景变更了"); });
    loaded_ = scenes.sceneLoaded.AddListener(
        [](const std::string&, engine::LoadSceneMode) { engine::Log("场景被加载了"); });
    unloaded_ = scenes.sceneUnloaded.AddListener([](const std::string&) { engine::Log("场景被卸载了"); });
}

void SceneMgr::OnDestroy() {
    if (engine::SceneManager* scenes = GetWorld().FindSingle<engine::SceneManager>()) {
        scenes->activeSceneChanged.RemoveListener(activeChanged_);
        scenes->sceneLoaded.RemoveListener(loaded_);
        scenes->sceneUnloaded.RemoveListener(unloaded_);
    }
}

std::string SceneMgr::CurAcitveSceneName() const {
    return Scenes().ActiveSceneName();
}

void SceneMgr::LoadScene(std::string_view sceneName) {
    _async = Scenes().LoadSceneAsync(sceneName, engine::LoadSceneMode::Single);
    _async->allowSceneActivation = false;
}

// The name is ignored: whichever load LoadScene started last is opened, and without one nothing
// happens.
void SceneMgr::ActiveScene(std::string_view) {
    if (!_async) return;
    _async->allowSceneActivation = true;
    InvokeRepeating(kPollName, kPollSeconds, kPollSeconds, [this] { IsLoadCompleteScene(); });
}

void SceneMgr::IsLoadCompleteScene() {
    // The poll cancels itself here; _async is kept, so a finished load is still referenced.
    if (_async && _async->isDone) CancelInvoke(kPollName);
}

void SceneMgr::RemoveScene(std::string_view sceneName) {
    Scenes().UnloadSceneAsync(sceneName);
}

}  // namespace Lumo
