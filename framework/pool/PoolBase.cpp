/*
 * Marks pooled objects as created and ties them to the key under which PoolMgr stores and queues
 * them.
 */
#include "framework/pool/PoolBase.h"

#include "engine/core/registry.h"
#include "framework/pool/PoolMgr.h"

ENGINE_COMPONENT(Lumo::PoolBase);
ENGINE_COMPONENT(Lumo::PoolStrBase);

namespace Lumo {

void PoolBase::InitPool(bool b, std::string poolStrValue) {
    if (b == IsCreate) return;
    IsCreate = b;
    // PoolAwake runs before the key is taken, so an override still sees the old PoolKey here,
    // unlike in OnCreate.
    PoolAwake();
    poolStr = std::move(poolStrValue);
}

void PoolBase::EnqueueSelf() {
    PoolMgr::EnqueuePoolPre(poolStr, *this);
}

void PoolBase::OnCreate() {
    if (!IsSole || IsCreate) return;
    IsCreate = true;
    poolStr = std::string(TypeName());
    PoolMgr::SetPoolPre(poolStr, *this);
    PoolAwake();
}

void PoolStrBase::OnCreate() {
    if (!PoolStr.empty()) SetPoolStr(PoolStr);
}

}  // namespace Lumo
