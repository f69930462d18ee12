#pragma once
// The pool of scene objects: one table of templates and one queue of given-back objects per key. A
// key is a pooled class's registered name ("TQ_MainUI", "Lumo::TipsPanel") or one the caller
// chooses. The tables belong to the current world and live as long as it does.
//
//     auto* tips = Lumo::PoolMgr::GetPoolPre<Lumo::Tips>(&panelNode, true);
//     tips->EnqueueSelf();
//
// A non-sole object is taken from the queue (or copied from its template when the queue is empty),
// optionally initialised, and activated; a sole object is made once and never initialised again.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "framework/pool/PoolBase.h"

namespace Lumo {

class PoolMgr {
public:
    // The folder whose templates the pool knows, with its feature folders; Shared and Engine hold no
    // pool templates.
    static constexpr std::string_view kTemplateFolder = "Prefabs";

    // Boot step: registers every template of the folder whose root carries a pooled component under
    // that component's name; the first template of a name wins. False, with the reasons on the
    // console, when a template does not load.
    static bool ReadPoolPre();

    // Take by key. A key with no template gives nullptr and the console line
    // "AllPool No (key) Key!!!!". A sole object taken this way is neither activated nor initialised.
    static PoolBase* GetPoolPre(std::string_view poolName, engine::Node* parent, bool isInit);
    // Take by type. A type with no template gets a fresh scene object named after it, carrying T.
    // A sole object is activated on every take and never initialised. Nullptr when the key holds an
    // object of another class.
    template <class T>
    static T* GetPoolPre(engine::Node* parent, bool isInit) {
        return dynamic_cast<T*>(TakeByType(engine::TypeNameOf<T>(), parent, isInit,
                                           [](engine::Node& node) -> PoolBase& { return node.Add<T>(); }));
    }
    // Take a copy of a plain template under a key of the caller's; a key that is already in the
    // template table gives nullptr and the console line "poolName:key".
    static PoolBase* GetPoolPre(std::string_view poolName, const engine::Node& Pre, bool IsSole,
                                engine::Node* parent);

    // Give back: deactivates the object and queues it once, however often it is given back.
    static void EnqueuePoolPre(std::string_view poolName, PoolBase& target);
    template <class T>
    static void EnqueuePoolPre(T& target) {
        EnqueuePoolPre(engine::TypeNameOf<T>(), target);
    }

    // Puts an object into the template table under the key, replacing what was there.
    static void SetPoolPre(std::string_view poolName, PoolBase& target);
    template <class T>
    static void SetPoolPre(PoolBase& target) {
        SetPoolPre(engine::TypeNameOf<T>(), target);
    }

    // The key's table entry: its live sole object once made, else its template; nullptr for none.
    static PoolBase* Find(std::string_view poolName);
    // Whether the key's entry is a made (live) object; false for a key with no entry.
    static bool PoolIsCreate(std::string_view viewPageName);
    // The page layer of the key's entry, read as a page; -1 when it is no page or there is none.
    static int PoolViewLayout(std::string_view viewPageName);
    // How many objects wait in the key's queue.
    static std::size_t QueuedCount(std::string_view poolName);

    // Destroys every queued object of the key; taken objects stay as they are.
    static void ClearPool(std::string_view poolName);
    template <class T>
    static void ClearPool() {
        ClearPool(engine::TypeNameOf<T>());
    }
    // Writes every non-empty queue to the console, for debugging.
    static void DebugPoolDic(std::string_view test);

private:
    using MakeComponent = std::function<PoolBase&(engine::Node&)>;
    static PoolBase* TakeByType(std::string_view key, engine::Node* parent, bool isInit,
                                const MakeComponent& make);
};

}  // namespace Lumo
