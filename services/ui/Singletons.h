#pragma once
// The services layer's three singleton bases. Each keeps its instance in the world, so a restart
// starts without one.
//   SingletonMono<T>   a component on a scene object of its own, named after T, made on first use;
//   Singleton<T>       the first T in the scene, or one made on a new object named after T's full name;
//   SingletonNormal<T> a plain object made on first use, under a lock.
#include <boost/describe.hpp>

#include <memory>
#include <mutex>
#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"

namespace Ruvo::UI {

namespace detail {

template <class T>
struct InstanceSlot {
    engine::Ref<T> instance;
    T* Live() const {
        T* held = instance.Get();
        return held && !held->IsDestroying() ? held : nullptr;
    }
};

inline std::string_view ShortName(std::string_view full) {
    const auto colons = full.rfind("::");
    return colons == std::string_view::npos ? full : full.substr(colons + 2);
}

}  // namespace detail

template <class T>
class SingletonMono : public engine::Component {
public:
    static T& Instance() {
        auto& slot = engine::Single<detail::InstanceSlot<T>>();
        if (T* live = slot.Live()) return *live;
        engine::Node& node =
            engine::CurrentWorld().CreateNode(std::string(detail::ShortName(engine::TypeNameOf<T>())));
        T& made = node.template Add<T>();
        slot.instance = made;
        return made;
    }
    static bool Exists() { return engine::Single<detail::InstanceSlot<T>>().Live() != nullptr; }

    BOOST_DESCRIBE_CLASS(SingletonMono, (engine::Component), (), (), ())
};

template <class T>
class Singleton : public engine::Component {
public:
    static T& Instance() {
        auto& slot = engine::Single<detail::InstanceSlot<T>>();
        if (T* live = slot.Live()) return *live;
        for (T* found : engine::CurrentWorld().SceneRoot().template GetAllInChildren<T>(true)) {
            if (found->IsDestroying()) continue;
            slot.instance = *found;
            return *found;
        }
        engine::Node& node = engine::CurrentWorld().CreateNode(std::string(engine::TypeNameOf<T>()));
        T& made = node.template Add<T>();
        slot.instance = made;
        return made;
    }
    static void RemoveInstance() {
        auto& slot = engine::Single<detail::InstanceSlot<T>>();
        if (T* live = slot.Live()) live->Destroy();
        slot.instance.Reset();
    }
    static bool exists() { return engine::Single<detail::InstanceSlot<T>>().Live() != nullptr; }

    BOOST_DESCRIBE_CLASS(Singleton, (engine::Component), (), (), ())

protected:
    // Takes the place of the instance, or reports that another already holds it.
    bool Claim() {
        auto& slot = engine::Single<detail::InstanceSlot<T>>();
        T* live = slot.Live();
        if (live && live != static_cast<T*>(this)) return false;
        slot.instance = *static_cast<T*>(this);
        return true;
    }
};

template <class T>
class SingletonNormal {
public:
    static T& Instance() {
        Holder& holder = engine::Single<Holder>();
        if (!holder.instance) {
            std::lock_guard lock(holder.locker);
            if (!holder.instance) holder.instance = std::make_unique<T>();
        }
        return *holder.instance;
    }
    static void Des() {
        Holder& holder = engine::Single<Holder>();
        std::lock_guard lock(holder.locker);
        holder.instance.reset();
    }

private:
    struct Holder {
        std::mutex locker;
        std::unique_ptr<T> instance;
    };
};

}  // namespace Ruvo::UI
