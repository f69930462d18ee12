/*
 * Draws an offer of gold and chip prizes, keeps it while it stands and grants it once. Show fixes
 * the gold in _value; the summon controller lists the prizes through CreateSummonItem and returns
 * the function that pays the chips, kept in _addChip. ClaimIdleReward pays both through TakeOffer.
 * _offered guards the cycle: Show draws only while it is false, TakeOffer pays only while it is
 * true, and DropOffer clears it. TQ_ExtraAwardUI shares this code but replaces Init and ClearInfo.
 */
#include "ui/idle/TQ_PlacementUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolBase.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/daily/RewardFlight.h"
#include "ui/idle/TQ_ExtraAwardUI.h"
#include "ui/links/UiCalls.h"
#include "ui/summon/TQ_SummonItem.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_PlacementUI);

namespace {

constexpr int kHighQuality = 3;  // above it a prize glows

}  // namespace

void TQ_PlacementUI::PoolAwake() {
    ViewPage::PoolAwake();
    Init();
}

void TQ_PlacementUI::Init() {
    _count = 3;
    // Worked out when the page awakes, not at each Show, so later offers keep using this multiple.
    _multiple = Lumo::GameTool::AdditionString("2", TQ_CalculateInfo::CalculateExpendRewardProp(), 1);
    ui::BindText(*Yes, "Yes");
    ui::BindText(*Title, "Placement");
    ui::BindText(*PlacementDes, "PlacementDes");
    YesBtn->onClick.AddListener([this] { ClaimIdleReward(); });
    AdBtn->onClick.AddListener([] { Lumo::ViewMgr::ShowViewPage<TQ_ExtraAwardUI>(); });
}

void TQ_PlacementUI::Show() {
    ViewPage::Show();
    if (_offered) return;
    _offered = true;
    AdBtn->SetInteractable(true);
    auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>();
    // A highest cost of 500 and a multiple of 2 give 1000 gold; without the panel the gold is 0.
    _value = Lumo::GameTool::ProductString(panel ? panel->GetHighestGost() : "0", _multiple);
    Count->SetText(Lumo::GameTool::NumFormat(_value));
    _addChip = ui::Mgr().SummonCtr().PlacementAward(
        _count, [this](int index, int quality, const engine::Sprite* icon, std::function<void(int)> call) {
            CreateSummonItem(index, quality, icon, std::move(call));
        });
}

void TQ_PlacementUI::CreateSummonItem(int index, int quality, const engine::Sprite* icon,
                                      std::function<void(int)> call) {
    auto* cell = Lumo::PoolMgr::GetPoolPre<TQ_SummonItem>(Content.Get(), true);
    if (!cell) return;
    engine::Node& node = cell->GetNode();
    // A reused cell may sit anywhere among its siblings; moving each to the end keeps the row in
    // the order drawn.
    node.SetAsLastSibling();
    cell->Quality = quality;
    if (cell->Bg) cell->Bg->SetSprite(TQ_SpriteCtr::QualityBg(quality));
    if (cell->Light) cell->Light->SetActive(quality > kHighQuality);
    if (cell->Icon) ui::SetSpriteNative(*cell->Icon, icon);
    cell->Index = index;
    cell->Call = std::move(call);
    node.SetLocalScale(1);
    node.SetActive(true);
    _items.emplace_back(cell);
}

std::vector<int> TQ_PlacementUI::PrizeIndexes() const {
    std::vector<int> indexes;
    for (const auto& cell : _items) {
        if (cell) indexes.push_back(cell->Index);
    }
    return indexes;
}

void TQ_PlacementUI::Hide() {
    ViewPage::Hide();
    // This throws the offer away here but not in the extra popup, whose ClearInfo is empty.
    ClearInfo();
}

void TQ_PlacementUI::ClearInfo() {
    DropOffer();
    if (auto* extra = Lumo::ViewMgr::GetViewPage<TQ_ExtraAwardUI>()) extra->ClearExtraAwardInfo();
}

void TQ_PlacementUI::DropOffer() {
    for (const auto& cell : _items) {
        if (cell) cell->EnqueueSelf();
    }
    _items.clear();
    _offered = false;
}

// The offer is taken out before the page hides, so that it is granted once however the popup closes.
bool TQ_PlacementUI::TakeOffer() {
    if (!_offered) return false;
    std::function<void()> grant = std::move(_addChip);
    // A moved-from std::function is left in an unspecified state, so it is emptied explicitly.
    _addChip = {};
    const std::string gold = _value;
    Hide();
    // For the idle popup Hide has already dropped the offer, and a second drop finds an empty
    // list. For TQ_ExtraAwardUI Hide keeps it, so without this call _offered would stay true and
    // the offer could be taken again.
    DropOffer();
    if (grant) grant();
    daily::FlyGold(gold, GetNode());
    return true;
}

void TQ_PlacementUI::ClaimIdleReward() {
    // The time is tested first, so a tap before the countdown ends leaves the offer standing.
    if (ui::Save().PlacementTime.TotalSeconds() > 0 || !TakeOffer()) return;
    if (auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>()) {
        panel->SetIsPlacementTime();
        panel->SetPlacementTime();
    }
    ui::Mgr().TaskCtr().AddDailyTask_7_Count(TQ_TaskCtr::earn_placement_rewards, 1);
}
