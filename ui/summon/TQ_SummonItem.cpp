#include "ui/summon/TQ_SummonItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"

ENGINE_COMPONENT(TQ_SummonItem);

void TQ_SummonItem::PoolAwake() {
    PoolBase::PoolAwake();
    if (Btn) {
        Btn->onClick.AddListener([this] {
            if (Call) Call(Index);
        });
    }
    if (Sweep) Sweep->SetActive(false);
}

void TQ_SummonItem::SetLigjt() {
    if (!Sweep) return;
    engine::Node& sweep = *Sweep;
    engine::tween::KillTweensOf(sweep);
    sweep.SetActive(true);
    sweep.SetLocalScale(1.0);
    sweep.SetLocalPosition(_ligitPos);
    engine::Ref<engine::Node> done(sweep);
    engine::tween::LocalMoveX(sweep, kSweepToX, kSweepSeconds).OnComplete([done] {
        if (done) done->SetActive(false);
    });
}
