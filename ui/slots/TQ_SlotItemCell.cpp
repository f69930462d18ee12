/*
 * Fills a pooled cell from the values a derived class passes to Draw, routes taps to that class's
 * Tapped, and keeps the not-owned state in the lock node alone, where IsLock reads it back.
 */
#include "ui/slots/TQ_SlotItemCell.h"

#include <string>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "ui/slots/PageCalls.h"

bool TQ_SlotItemCell::IsLock() const {
    return Lock && Lock->ActiveSelf();
}

void TQ_SlotItemCell::PoolAwake() {
    PoolBase::PoolAwake();
    Btn->onClick.AddListener([this] { Tapped(); });
    if (auto* mark = EquippedTip->GetInChildren<engine::Text>(true)) page::SetKey(*mark, "Equipped");
}

bool TQ_SlotItemCell::Draw(const Shown& shown) {
    const int need = TQ_RedDotCtr::ChipsNeeded(shown.level);
    Level->SetText("Lv." + std::to_string(shown.level + 1));
    Bar->SetText(std::to_string(shown.chip) + "/" + std::to_string(need));
    BarImg->SetFillAmount(static_cast<float>(shown.chip) / static_cast<float>(need));
    Bg->SetSprite(shown.frame);
    page::SetNative(*Icon, shown.icon);
    // Level 0 alone does not mean not owned: a single chip at level 0 already takes the lock off.
    page::SetShown(Lock.Get(), shown.level == 0 && shown.chip == 0);
    page::SetShown(EquippedTip.Get(), shown.equipped);
    // Meeting the need exactly counts, so 5 chips of 5 give true.
    return shown.chip >= need;
}
