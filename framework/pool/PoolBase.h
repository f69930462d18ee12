#pragma once
// Base of every scene object that the game makes at run time: fighters, shots, damage numbers, coins,
// toasts, list cells, pages and controllers. Objects are taken from and given back to the pool
// (PoolMgr) under a key, the class's registered name unless the caller names one.
//
// A sole key has at most one live object, which replaces its template in the pool's table once made;
// pages and controllers are sole. IsSole is a template setting, true unless the template says
// otherwise: objects taken several at once (toasts, damage numbers, coins, enemies, cells) must say
// IsSole="false".
#include <boost/describe.hpp>

#include <string>

#include "engine/core/component.h"

namespace Lumo {

class PoolBase : public engine::Component {
public:
    bool IsSole = true;

    // When `b` differs from the created mark: sets it, runs PoolAwake and takes the key.
    void InitPool(bool b, std::string poolStrValue);
    bool GetIsCreate() const { return IsCreate; }
    void SetPoolStr(std::string value) { poolStr = std::move(value); }
    // The key this object goes back under.
    const std::string& PoolKey() const { return poolStr; }

    // Once, when the object is made.
    virtual void PoolAwake() {}
    // On every take that asks for it.
    virtual void Initialize() {}
    // Gives the object back to the queue of its own key.
    virtual void EnqueueSelf();

    BOOST_DESCRIBE_CLASS(PoolBase, (), (IsSole), (), ())

protected:
    // A sole object that wakes in the scene (placed there, or copied from a template) becomes its
    // key's live object at once. Classes that override this call it first.
    void OnCreate() override;

    bool IsCreate = false;

private:
    std::string poolStr;
};

// The component the pool adds to copies of plain templates that carry no pooled class. It never
// registers itself as a sole object; a non-empty PoolStr becomes its key.
class PoolStrBase : public PoolBase {
public:
    std::string PoolStr;

    BOOST_DESCRIBE_CLASS(PoolStrBase, (PoolBase), (PoolStr), (), ())

protected:
    void OnCreate() override;
};

}  // namespace Lumo
