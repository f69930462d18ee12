/*
 * Runs the idle popup's draw-and-grant code with another setup and another rule for hiding. The
 * base PoolAwake calls this Init in place of its own, so the button here plays an advertisement.
 * When that succeeds, TakeOffer pays and the idle popup's own button is disabled.
 */
#include "ui/idle/TQ_ExtraAwardUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_ExtraAwardUI);

void TQ_ExtraAwardUI::Init() {
    _count = 10;
    _multiple = Lumo::GameTool::AdditionString("10", TQ_CalculateInfo::CalculateExpendRewardProp(), 1);
    ui::BindText(*Yes, "Yes");
    ui::BindText(*Title, "ExtraAward");
    ui::BindText(*PlacementDes, "Free");
    AdBtn->onClick.AddListener([this] { WatchForExtra(); });
}

// The base Hide calls this, and the base version would drop the offer.
void TQ_ExtraAwardUI::ClearInfo() {}

void TQ_ExtraAwardUI::ClearExtraAwardInfo() {
    DropOffer();
}

// The idle popup's advertisement button goes dead once the extra offer is taken; an advertisement
// that ends after that pays nothing more.
void TQ_ExtraAwardUI::WatchForExtra() {
    auto* idle = Lumo::ViewMgr::GetViewPage<TQ_PlacementUI>();
    if (!HasOffer() || !idle || !idle->AdBtn->IsInteractable()) return;
    ui::Mgr().LookSucceedVideo("ExtraAwardUI", "AdBtn", [this] {
        auto* idle = Lumo::ViewMgr::GetViewPage<TQ_PlacementUI>();
        // Looked up again because the state may have changed during the advertisement; TakeOffer
        // stands last because it pays.
        if (!idle || !idle->AdBtn->IsInteractable() || !TakeOffer()) return;
        idle->AdBtn->SetInteractable(false);
    });
}
