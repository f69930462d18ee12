/*
 * Turns scene templates into live node trees, either in one call through OpenScene or over several
 * frames through a queue. The async calls only append to pending_ and hand back a shared
 * operation; BeforeUpdate then moves each queued entry on by a step and keeps the unfinished ones.
 * Both ways of opening end alike: a single load closes what is open, the new root joins open_, the
 * active name is settled and sceneLoaded runs last. Close and SetActive raise their own events, so
 * listeners also hear from them in the middle of a single load.
 */
#include "engine/scene/scene_manager.h"

#include <algorithm>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/template/template_library.h"

namespace engine {

SceneManager::SceneManager(World& world) : world_(world) {
    world_.AddSystem(*this, kOrder);
}

SceneManager::~SceneManager() {
    world_.RemoveSystem(*this);
}

// "Hall" and "Hall.xml" both give "Scenes/Hall.xml", but open_ keeps the name as the caller wrote
// it, so later lookups need the same spelling.
std::string SceneManager::PathOf(std::string_view name) {
    std::string path = std::string(kFolder) + std::string(name);
    if (!path.ends_with(".xml")) path += ".xml";
    return path;
}

Node* SceneManager::OpenScene(std::string_view name, LoadSceneMode mode) {
    TemplateLibrary& templates = world_.Single<TemplateLibrary>();
    // Loading comes before any closing, so a scene that fails leaves the open scenes and the
    // active name as they were.
    const Node* source = templates.Load(PathOf(name));
    if (!source) {
        world_.GetConsole().Error("The scene " + std::string(name) +
                                  " does not load: " + templates.Error(PathOf(name)));
        return nullptr;
    }
    if (mode == LoadSceneMode::Single) {
        while (!open_.empty()) Close(open_.size() - 1);
    }
    Node& root = world_.Instantiate(*source);
    open_.push_back({std::string(name), root});
    if (mode == LoadSceneMode::Single || active_.empty()) SetActive(std::string(name));
    sceneLoaded.Invoke(std::string(name), mode);
    return &root;
}

SceneLoad SceneManager::LoadSceneAsync(std::string_view name, LoadSceneMode mode) {
    auto operation = std::make_shared<AsyncOperation>();
    pending_.push_back({std::string(name), mode, operation});
    return operation;
}

SceneLoad SceneManager::UnloadSceneAsync(std::string_view name) {
    auto operation = std::make_shared<AsyncOperation>();
    // StepUnload does not read the mode; the trailing true is what routes this entry to it.
    pending_.push_back({std::string(name), LoadSceneMode::Single, operation, true});
    return operation;
}

void SceneManager::KeepAcrossLoads(Node& node) {
    node.SetParent(nullptr);
}

std::vector<std::string> SceneManager::OpenSceneNames() const {
    std::vector<std::string> names;
    for (const Open& scene : open_)
        if (scene.root) names.push_back(scene.name);
    return names;
}

Node* SceneManager::SceneRootOf(std::string_view name) const {
    for (const Open& scene : open_)
        if (scene.name == name && scene.root) return scene.root.Get();
    return nullptr;
}

// Each operation moves on by one step a frame, in the order they were asked for; one that waits for
// its activation lets the later ones build meanwhile.
void SceneManager::BeforeUpdate() {
    std::erase_if(open_, [](const Open& scene) { return !scene.root; });
    // Taking the queue out first lets a listener append to pending_ during a step without
    // disturbing the vector being walked.
    std::vector<Pending> working = std::exchange(pending_, {});
    std::vector<Pending> unfinished;
    for (Pending& pending : working) {
        if (!Step(pending)) unfinished.push_back(std::move(pending));
    }
    // Operations asked for by the steps themselves (a listener that loads another scene) come after.
    for (Pending& later : pending_) unfinished.push_back(std::move(later));
    pending_ = std::move(unfinished);
}

bool SceneManager::Step(Pending& pending) {
    return pending.unload ? StepUnload(pending) : StepLoad(pending);
}

bool SceneManager::StepLoad(Pending& pending) {
    AsyncOperation& operation = *pending.operation;
    TemplateLibrary& templates = world_.Single<TemplateLibrary>();
    const std::string path = PathOf(pending.name);
    const Node* source = templates.Load(path);
    if (!source) {
        // A failure counts as finished: returning true drops the entry, no open scene is closed
        // and sceneLoaded does not run.
        operation.error = "the scene " + pending.name + " does not load: " + templates.Error(path);
        world_.GetConsole().Error(operation.error);
        operation.isDone = true;
        operation.progress = 1;
        return true;
    }
    // A plain root with four children takes six steps: the first makes the empty root, the next
    // four bring progress to 0.225, 0.45, 0.675 and 0.9, and the sixth activates it. A root copied
    // whole is built in its first step and, if allowed, activates in that same step.
    if (!pending.started) {
        pending.started = true;
        // A root with components of its own is copied whole; a plain one child by child.
        const bool whole = !source->Components().empty() || source->ChildCount() == 0;
        if (whole) {
            Node& holder = world_.CreateDetached("Staging");
            pending.holder = holder;
            pending.staged = world_.Instantiate(*source, &holder);
        } else {
            pending.staged = world_.CreateDetached(source->Name());
        }
        pending.total = whole ? 1 : source->ChildCount();
        pending.built = whole ? 1 : 0;
        operation.progress = kHeldProgress * float(pending.built) / float(pending.total);
        if (pending.built < pending.total) return false;
    } else if (pending.built < pending.total) {
        if (Node* staged = pending.staged.Get()) {
            if (pending.built < source->ChildCount())
                world_.Instantiate(source->Child(pending.built), staged);
        }
        ++pending.built;
        operation.progress = pending.built == pending.total
                                 ? kHeldProgress
                                 : kHeldProgress * float(pending.built) / float(pending.total);
        return false;
    }
    if (!operation.allowSceneActivation) return false;
    Activate(pending);
    return true;
}

void SceneManager::Activate(Pending& pending) {
    AsyncOperation& operation = *pending.operation;
    Node* root = pending.staged.Get();
    // The old scenes must go before the new root joins open_, because this loop empties the whole
    // list.
    if (pending.mode == LoadSceneMode::Single) {
        while (!open_.empty()) Close(open_.size() - 1);
    }
    if (root) {
        root->SetParent(nullptr, false);
        open_.push_back({pending.name, root});
    }
    // The root has to leave the holder before the holder is destroyed.
    if (Node* holder = pending.holder.Get()) holder->Destroy();
    operation.progress = 1;
    operation.isDone = true;
    if (pending.mode == LoadSceneMode::Single || active_.empty()) SetActive(pending.name);
    sceneLoaded.Invoke(pending.name, pending.mode);
}

bool SceneManager::StepUnload(Pending& pending) {
    AsyncOperation& operation = *pending.operation;
    // When the same name is open twice, one unload closes the earlier entry only.
    const auto found = std::find_if(open_.begin(), open_.end(), [&](const Open& scene) {
        return scene.name == pending.name && scene.root;
    });
    if (found == open_.end()) {
        operation.error = "the scene " + pending.name + " is not open";
        world_.GetConsole().Error(operation.error);
    } else {
        Close(std::size_t(found - open_.begin()));
    }
    operation.progress = 1;
    operation.isDone = true;
    return true;
}

void SceneManager::Close(std::size_t index) {
    // A copy, since the erase destroys the entry while the event and the active check still need
    // its name.
    const std::string name = open_[index].name;
    if (Node* root = open_[index].root.Get()) root->Destroy();
    open_.erase(open_.begin() + std::ptrdiff_t(index));
    sceneUnloaded.Invoke(name);
    // With A and B open and B active, closing B makes A active, and closing A then leaves the
    // active name empty. A single load of the only open scene therefore reports two changes, to
    // empty and back.
    if (active_ == name) SetActive(open_.empty() ? std::string() : open_.back().name);
}

void SceneManager::SetActive(std::string name) {
    if (name == active_) return;
    std::string old = std::exchange(active_, std::move(name));
    activeSceneChanged.Invoke(old, active_);
}

}  // namespace engine
