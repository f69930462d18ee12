/*
 * Prepares a pooled bonus cell: its highlight starts hidden, and click actions add up on the
 * button until they are cleared, so a reused cell needs ClearListeners before AddListener.
 */
#include "ui/hero/TQ_HeroSkillItem.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"

ENGINE_COMPONENT(TQ_HeroSkillItem);

void TQ_HeroSkillItem::PoolAwake() {
    PoolBase::PoolAwake();
    OnClick->SetActive(false);
}

void TQ_HeroSkillItem::AddListener(std::function<void()> action) {
    Btn->onClick.AddListener(std::move(action));
}

void TQ_HeroSkillItem::ClearListeners() {
    Btn->onClick.RemoveAllListeners();
}
