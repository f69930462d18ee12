/*
 * The tap handler reads Call and Index when it runs, so a reused cell needs no new listener.
 */
#include "ui/dungeon/TQ_RewardItem.h"

#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

ENGINE_COMPONENT(TQ_RewardItem);

void TQ_RewardItem::PoolAwake() {
    if (Btn)
        Btn->onClick.AddListener([this] {
            if (Call) Call(Index);
        });
}
