#pragma once
// Singleton bases, generic over the class T that uses them. Each keeps one instance per T in the
// current world, so a restart starts without any.
//
//     class WaitToDoSomething : public SingletonMono<WaitToDoSomething> { ... };
//     WaitToDoSomething::Instance()->WaitForTimeToDo(1, [] { ... });
#include <boost/describe.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace Lumo {

// The registered name of T without its namespace ("WaitToDoSomething").
template <class T>
std::string ShortTypeName() {
    const std::string_view full = engine::TypeNameOf<T>();
    const std::size_t colons = full.rfind("::");
    return std::string(colons == std::string_view::npos ? full : full.substr(colons + 2));
}

// A scene object made on first use, named after T's short name.
template <class T>
class SingletonMono : public engine::Component {
public:
    static T* Instance() {
        Slot& slot = engine::Single<Slot>();
        if (!slot.instance) {
            engine::Node& node = engine::CurrentWorld().CreateNode(ShortTypeName<T>());
            slot.instance = &node.template Add<T>();
        }
        return slot.instance.Get();
    }

    BOOST_DESCRIBE_CLASS(SingletonMono, (), (), (), ())

private:
    struct Slot {
        engine::Ref<T> instance;
    };
};

// The first T in the scene, or a scene object made for it, named after T's full name.
template <class T>
class Singleton : public engine::Component {
public:
    static T* Instance() {
        Slot& slot = engine::Single<Slot>();
        if (!slot.instance) {
            engine::World& world = engine::CurrentWorld();
            T* found = world.SceneRoot().template GetInChildren<T>(true);
            if (!found) found = &world.CreateNode(std::string(engine::TypeNameOf<T>())).template Add<T>();
            slot.instance = found;
        }
        return slot.instance.Get();
    }
    // Destroys the stored component and forgets it.
    static void RemoveInstance() {
        Slot& slot = engine::Single<Slot>();
        if (T* instance = slot.instance.Get()) instance->Destroy();
        slot.instance.Reset();
    }
    // Whether a live instance is stored.
    static bool exists() {
        const Slot* slot = engine::CurrentWorld().template FindSingle<Slot>();
        return slot && slot->instance && !slot->instance->IsDestroying();
    }

    BOOST_DESCRIBE_CLASS(Singleton, (), (), (), ())

private:
    struct Slot {
        engine::Ref<T> instance;
    };
};

// A plain object made with T's parameterless constructor on first use. The lock makes a first lookup
// from two threads make one instance.
template <class T>
class SingletonNormal {
public:
    static T& Instance() {
        Slot& slot = engine::Single<Slot>();
        if (!slot.instance) {
            std::lock_guard lock(Locker());
            if (!slot.instance) slot.instance = std::make_unique<T>();
        }
        return *slot.instance;
    }
    // Forgets the instance; the next lookup makes a new one.
    static void Des() { engine::Single<Slot>().instance.reset(); }

private:
    struct Slot {
        std::unique_ptr<T> instance;
    };
    static std::mutex& Locker() {
        static std::mutex locker;
        return locker;
    }
};

}  // namespace Lumo
