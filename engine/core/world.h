#pragma once
// A World owns the scene, the clocks, the random source and every piece of state that the game
// treats as static or as a singleton. Nothing mutable is global beside the pointer to the current
// world. Destroying a world and making another over the same preferences is a restart.
//
// The window, tests and benchmarks all drive a world the same way:
//     world.Frame(realSeconds);            // input, timers, routines, tweens, updates, destruction
//     const DrawList& list = world.Draw(); // what to put on screen
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/console.h"
#include "engine/core/datetime.h"
#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/core/random.h"

namespace engine {

class Assets;
class AudioDevice;
class DrawList;
class GraphicsDevice;
class Input;
class Prefs;
class PrefsStore;
class TweenRunner;
class TimerRunner;
class RoutineRunner;

// A piece of the engine that takes part in every frame (the event system, the renderer, the
// skeleton and particle players). Systems are world singletons that register themselves when made.
class WorldSystem {
public:
    virtual ~WorldSystem() = default;
    // Before the timers and updates: pointer events are delivered here.
    virtual void BeforeUpdate() {}
    // After the late updates, before destruction at the end of the frame.
    virtual void AfterLateUpdate() {}
    // Adds this system's part of the picture.
    virtual void Draw(DrawList&) {}
};

struct WorldConfig {
    const Clock* clock = nullptr;        // required
    PrefsStore* prefs = nullptr;         // required
    Assets* assets = nullptr;            // required
    GraphicsDevice* graphics = nullptr;  // nullptr: nothing is drawn
    AudioDevice* audio = nullptr;        // nullptr: silence
    std::uint64_t seed = 1;
    Vec2 screenSize{kCanvasWidth / 2, kCanvasHeight / 2};  // the window's drawable size in pixels
};

// Game time advances with the frames, at most kMaxFrameStep a frame; real time is the frames'
// real seconds. Nothing changes the time scale.
class Time {
public:
    static constexpr double kMaxFrameStep = 0.25;
    double Delta() const { return delta_; }
    double Now() const { return now_; }
    double RealDelta() const { return realDelta_; }
    double RealNow() const { return realNow_; }
    std::uint64_t FrameCount() const { return frames_; }

private:
    friend class World;
    double delta_ = 0, now_ = 0, realDelta_ = 0, realNow_ = 0;
    std::uint64_t frames_ = 0;
};

class World {
public:
    explicit World(const WorldConfig& config);
    ~World();
    World(const World&) = delete;
    World& operator=(const World&) = delete;

    // The world that Refs, shortcuts and singletons resolve in: the last one made and not yet destroyed.
    static World* Current();

    // Runs one frame of `realSeconds`.
    void Frame(double realSeconds);
    // Builds and returns the draw list of the current state (cheap when nothing is drawn).
    const DrawList& Draw();
    // Asks the frame function's owner to stop (the window closes, the driver ends its run).
    void Quit() { quitRequested_ = true; }
    bool QuitRequested() const { return quitRequested_; }

    // The scene: its roots are the children of this hidden root.
    Node& SceneRoot() { return *sceneRoot_; }
    // A new node, active, under `parent` or at the scene root.
    Node& CreateNode(std::string name, Node* parent = nullptr);
    // A deep copy of `source` (a template or a live node) under `parent`. Components are copied by
    // their described fields, and Refs that pointed inside the source point inside the copy.
    Node& Instantiate(const Node& source, Node* parent = nullptr);
    // A detached node tree that is not in the scene: templates live here and get no callbacks.
    Node& CreateDetached(std::string name);

    const Time& GetTime() const { return time_; }
    const Clock& GetClock() const { return *config_.clock; }
    DateTime Now() const { return config_.clock->LocalNow(); }
    Random& GetRandom() { return random_; }
    Console& GetConsole() { return console_; }
    Prefs& GetPrefs() { return *prefs_; }
    Assets& GetAssets() { return *config_.assets; }
    GraphicsDevice* Graphics() const { return config_.graphics; }
    AudioDevice* Audio() const { return config_.audio; }
    // Raw pointer input, delivered to the event system at the start of the next frame.
    Input& GetInput() { return *input_; }
    TweenRunner& Tweens() { return *tweens_; }
    TimerRunner& Timers() { return *timers_; }
    RoutineRunner& Routines() { return *routines_; }
    const WorldConfig& Config() const { return config_; }
    Vec2 ScreenSize() const { return config_.screenSize; }
    void SetScreenSize(Vec2 pixels) { config_.screenSize = pixels; }
    // Background colour behind everything drawn.
    Color background{0.17f, 0.09f, 0.22f, 1};

    // Systems run in ascending `order` (input 0, animation 100, rendering 1000).
    void AddSystem(WorldSystem& system, int order);
    void RemoveSystem(WorldSystem& system);

    // The world's one instance of T, made on first use and destroyed with the world. This is where
    // everything the game treats as static lives.
    template <class T>
    T& Single();
    template <class T>
    T* FindSingle() const;

    // The object table behind Refs.
    Object* Find(ObjectId id) const;

private:
    friend class Object;
    friend class Node;
    friend class Component;
    ObjectId Register(Object& object);
    void Unregister(Object& object);
    void QueueDestroy(Node& node);
    void QueueDestroy(Component& component);
    void RunSystems(void (WorldSystem::*pass)());
    void EnterScene(Component& component);
    void LeaveScene(Component& component);
    void JoinUpdates(Component& component);
    void LeaveUpdates(Component& component);
    void RunStarts();
    void RunUpdates(std::vector<Component*>& list, bool late);
    void CompactUpdates(std::vector<Component*>& list, bool late);
    void FlushDestroyed();
    void DestroyNow(Node& node);
    void DestroyNow(Component& component);
    void CallOnDestroy(Node& node);
    void KeepDetached(std::unique_ptr<Node> node);

    struct Slot {
        Object* object = nullptr;
        std::uint32_t generation = 1;
    };

    WorldConfig config_;
    World* previous_ = nullptr;
    std::vector<Slot> slots_;
    std::vector<std::uint32_t> freeSlots_;
    Time time_;
    Random random_;
    Console console_;
    std::unique_ptr<Prefs> prefs_;
    std::unique_ptr<Input> input_;
    std::unique_ptr<TimerRunner> timers_;
    std::unique_ptr<RoutineRunner> routines_;
    std::unique_ptr<TweenRunner> tweens_;
    std::vector<std::pair<int, WorldSystem*>> systems_;
    std::vector<std::pair<int, WorldSystem*>> systemsThisFrame_;
    std::unique_ptr<DrawList> drawList_;
    std::unique_ptr<Node> sceneRoot_;
    std::vector<std::unique_ptr<Node>> detached_;
    std::vector<Component*> updating_, lateUpdating_, starting_;
    bool updatingHoles_ = false, lateUpdatingHoles_ = false;
    std::vector<ObjectId> destroyNodes_;
    std::vector<ObjectId> destroyComponents_;
    std::unordered_map<const void*, std::shared_ptr<void>> singles_;  // by SingleKey
    std::vector<const void*> singleOrder_;                            // destroyed in reverse order of making
    bool quitRequested_ = false;
};

// Shortcuts for the current world.
inline World& CurrentWorld() {
    return *World::Current();
}
template <class T>
T& Single() {
    return World::Current()->Single<T>();
}
double DeltaTime();
double GameTime();
double RealDeltaTime();
double RealTime();
DateTime Now();

}  // namespace engine

#include "engine/core/world_inl.h"
