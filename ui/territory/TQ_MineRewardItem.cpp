/*
 * Restarts the reward label's wait and fade each time it is initialised.
 */
#include "ui/territory/TQ_MineRewardItem.h"

#include "engine/core/registry.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/render/render_tweens.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(TQ_MineRewardItem);

void TQ_MineRewardItem::Initialize() {
    if (!Group) return;
    // A fade left from an earlier take could dim the label and return it too early, so it ends
    // before the alpha is reset.
    engine::tween::KillTweensOf(*Group);
    Group->SetAlpha(1);
    engine::Ref<TQ_MineRewardItem> self = this;
    engine::tween::Fade(*Group, 0, kFadeSeconds)
        .SetDelay(kStaySeconds)
        .SetTarget(Group->Id())
        .OnComplete([self] {
            if (TQ_MineRewardItem* item = self.Get()) item->EnqueueSelf();
        });
}
