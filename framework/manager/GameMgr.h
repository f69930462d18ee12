#pragma once
// The generic base of the game's one manager, a component of the scene:
//
//     class TQ_Mgr : public Lumo::GameMgr<TQ_Mgr>, public Lumo::GameHost { ... };
//
// Instance() finds the manager in the scene (or makes one) and keeps it. When T is also the
// framework's GameHost, the manager is the world's host from its creation until it goes; a manager
// that overrides OnCreate or OnDestroy calls these first.
#include <boost/describe.hpp>

#include <string>
#include <type_traits>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/manager/GameHost.h"
#include "framework/manager/GameMgrBase.h"

namespace Lumo {

template <class T>
class GameMgr : public GameMgrBase {
public:
    // The scene's manager: the first scene object carrying T, or a new one named after T. Never a
    // second one while one is alive.
    static T* Instance() {
        Shared& shared = engine::Single<Shared>();
        if (!shared.instance) {
            engine::World& world = engine::CurrentWorld();
            T* found = world.SceneRoot().template GetInChildren<T>(true);
            if (!found) found = &world.CreateNode(std::string(engine::TypeNameOf<T>())).template Add<T>();
            shared.instance = found;
        }
        return shared.instance.Get();
    }

    BOOST_DESCRIBE_CLASS(GameMgr, (GameMgrBase), (), (), ())

protected:
    void OnCreate() override {
        if constexpr (std::is_base_of_v<GameHost, T>) SetHost(static_cast<T*>(this));
    }
    void OnDestroy() override {
        if constexpr (std::is_base_of_v<GameHost, T>) {
            if (IsHost(static_cast<T*>(this))) SetHost(nullptr);
        }
    }
    bool TakeFirstStart() override {
        Shared& shared = engine::Single<Shared>();
        if (shared.IsFirst) return false;
        shared.IsFirst = true;
        return true;
    }

private:
    struct Shared {
        engine::Ref<T> instance;
        bool IsFirst = false;
    };
};

}  // namespace Lumo
