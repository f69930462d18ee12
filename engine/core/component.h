#pragma once
// The behaviour attached to a node. Life cycle, driven by the world:
//   OnCreate    the first time the component is active in the scene, after its template's fields
//               are bound (templates themselves get no callbacks);
//   OnEnable    each time it becomes active and enabled;
//   Start       once, just before its first Update;
//   Update, LateUpdate  each frame while active and enabled (only for classes that override them);
//   OnDisable   each time it stops being active and enabled;
//   OnDestroy   when it goes, at the end of the frame it was destroyed in (only if it was created).
// Named calls run in later timer passes and keep running while the node is inactive; routines
// start at once and are stopped when the node goes inactive. Any callback may start, cancel or
// destroy anything, itself included.
#include <cstddef>
#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/object.h"
#include "engine/core/routine.h"

namespace engine {

class Node;

// What a component is to the renderer, which asks it of every component of every node it draws.
enum class DrawRole : std::uint8_t { None, Graphic, Canvas, CanvasGroup, RectMask };

class Component : public Object {
public:
    Node& GetNode() const { return *node_; }
    // A virtual call where a cast would compare type names.
    virtual DrawRole GetDrawRole() const { return DrawRole::None; }
    bool Enabled() const { return enabled_; }
    void SetEnabled(bool enabled);
    bool IsActiveAndEnabled() const;
    // The registered type name ("Lumo::TipsPanel"), or empty for an unregistered class.
    std::string_view TypeName() const;

    // Named calls. A delay of 0 still waits for the next timer pass. A repeating call keeps its
    // rhythm (no drift). Calling again with a name that is pending adds another call of that name.
    void Invoke(std::string name, double delay, std::function<void()> action);
    void InvokeRepeating(std::string name, double delay, double period, std::function<void()> action);
    void CancelInvoke(std::string_view name);
    void CancelAllInvokes();
    bool IsInvoking(std::string_view name) const;

    // Routines run at once up to their first wait. Starting one on an inactive node does nothing
    // and returns an empty handle.
    RoutineHandle StartRoutine(Routine routine);
    void StopRoutine(RoutineHandle handle);
    void StopAllRoutines();

    // Destroys this component at the end of the frame (disabling it at once).
    void Destroy();

protected:
    Component() = default;

    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

private:
    friend class World;
    friend class Node;
    friend class TimerRunner;
    friend class RoutineRunner;
    friend struct ComponentTraits;
    Node* node_ = nullptr;
    int invokes_ = 0;   // pending named calls, so that most components skip the timer list
    int routines_ = 0;  // running routines, likewise
    bool enabled_ = true;
    bool created_ = false;
    bool started_ = false;
    bool live_ = false;  // OnEnable has run without a matching OnDisable
    bool wantsUpdate_ = false;
    bool wantsLateUpdate_ = false;
    std::size_t updateSlot_ = kNoSlot;  // place in the world's update lists
    std::size_t lateUpdateSlot_ = kNoSlot;
    static constexpr std::size_t kNoSlot = ~std::size_t{0};
};

}  // namespace engine
