/*
 * Reports taps on a drawn item through a callback and runs a borrowed light across it, returning
 * the light to its pool when the sweep ends.
 */
#include "ui/summon/TQ_SummonItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolMgr.h"
#include "ui/reward/TQ_LightItem.h"

ENGINE_COMPONENT(TQ_SummonItem);

void TQ_SummonItem::PoolAwake() {
    PoolBase::PoolAwake();
    if (Btn) {
        Btn->onClick.AddListener([this] {
            // Index and Call are read at the tap, so a reused cell reports the item it holds now.
            if (Call) Call(Index);
        });
    }
}

void TQ_SummonItem::SetLigjt() {
    auto* light = Lumo::PoolMgr::GetPoolPre<TQ_LightItem>(Mask.Get(), true);
    if (!light) return;
    engine::Node& node = light->GetNode();
    node.SetLocalScale(1.0);
    // A reused light may still stand where its last sweep ended, so it is set back to the start.
    node.SetLocalPosition(_ligitPos);
    engine::Ref<TQ_LightItem> lightRef(light);
    engine::tween::LocalMoveX(node, kSweepToX, kSweepSeconds).OnComplete([lightRef] {
        if (lightRef) lightRef->EnqueueSelf();
    });
}
