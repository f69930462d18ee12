#pragma once
// Scenes opened and closed while the game runs: a scene is a template under "Scenes/" ("Dormant/Hall"
// is Scenes/Dormant/Hall.xml), built in the background a step a frame and opened when its activation
// is allowed. A held load stops at a progress of 0.9 until then:
//
//     engine::SceneLoad load = engine::Single<engine::SceneManager>().LoadSceneAsync("Hall",
//     engine::LoadSceneMode::Single); load->allowSceneActivation = false;   // ... progress climbs to 0.9 and
//     waits load->allowSceneActivation = true;    // the next step opens it; isDone then
//
// A single load closes every open scene first; an additive one joins them. Nodes that code makes at
// the scene root belong to no scene, and KeepAcrossLoads takes a node out of its scene, so neither
// goes when scenes close. The first scene opened becomes the active one, as does a single load.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/world.h"
#include "engine/ui/event.h"

namespace engine {

class Node;

enum class LoadSceneMode { Single, Additive };

struct AsyncOperation {
    // 0 to 0.9 while building, 0.9 while held, 1 once done.
    float progress = 0;
    bool isDone = false;
    // False holds the scene at 0.9, built but not open.
    bool allowSceneActivation = true;
    // Set when the scene does not exist or does not load; the operation is then done.
    std::string error;
};
using SceneLoad = std::shared_ptr<AsyncOperation>;

class SceneManager final : public WorldSystem {
public:
    static constexpr int kOrder = 50;
    static constexpr std::string_view kFolder = "Scenes/";
    static constexpr float kHeldProgress = 0.9f;

    explicit SceneManager(World& world);
    ~SceneManager() override;
    SceneManager(const SceneManager&) = delete;
    SceneManager& operator=(const SceneManager&) = delete;

    // Opens a scene at once, as the first scene of a game is opened; nullptr when it does not load.
    Node* OpenScene(std::string_view name, LoadSceneMode mode = LoadSceneMode::Single);
    // Starts building; the first step comes in the next frame.
    SceneLoad LoadSceneAsync(std::string_view name, LoadSceneMode mode);
    // Closes an open scene in the next frame; an operation with an error for one that is not open.
    SceneLoad UnloadSceneAsync(std::string_view name);
    void KeepAcrossLoads(Node& node);

    const std::string& ActiveSceneName() const { return active_; }
    std::vector<std::string> OpenSceneNames() const;
    Node* SceneRootOf(std::string_view name) const;

    Event<const std::string&, LoadSceneMode> sceneLoaded;
    Event<const std::string&> sceneUnloaded;
    Event<const std::string&, const std::string&> activeSceneChanged;  // the old name, the new

    void BeforeUpdate() override;

private:
    struct Open {
        std::string name;
        Ref<Node> root;
    };
    struct Pending {
        std::string name;
        LoadSceneMode mode;
        SceneLoad operation;
        bool unload = false;
        Ref<Node> staged;  // the scene's root, built so far, outside the scene
        Ref<Node> holder;  // what a root copied whole waits under
        std::size_t built = 0, total = 0;
        bool started = false;
    };
    // Moves one operation on; true when it has finished.
    bool Step(Pending& pending);
    bool StepLoad(Pending& pending);
    bool StepUnload(Pending& pending);
    void Activate(Pending& pending);
    void Close(std::size_t index);
    void SetActive(std::string name);
    static std::string PathOf(std::string_view name);

    World& world_;
    std::vector<Open> open_;
    std::vector<Pending> pending_;
    std::string active_;
};

}  // namespace engine
