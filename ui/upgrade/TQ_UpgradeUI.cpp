/*
 * Runs the upgrade panel: its attribute rows, its shortcuts to other pages, the combat figure and
 * the countdown to the idle reward. PoolAwake fetches the save first, since the shortcuts'
 * visibility and the countdown read it through _info. RefreshUI redraws figures only, while
 * SetLock decides which shortcuts show and starts the countdown once its key is open. The time
 * left is kept in the save itself, and CountDown lowers it there.
 */
#include "ui/upgrade/TQ_UpgradeUI.h"

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/links/LaterWork.h"
#include "ui/links/UiCalls.h"
#include "ui/upgrade/TQ_UpgradeItem.h"

ENGINE_COMPONENT(TQ_UpgradeUI);

namespace {

// A shortcut's caption is the label of that name under its button.
constexpr std::string_view kCaption = "ShortcutTexts";

// Each step may come up empty: a missing button, caption node or text component leaves the caption
// unbound.
void BindCaption(const engine::Ref<engine::Button>& button, std::string_view key) {
    engine::Node* caption = button ? button->GetNode().Find(kCaption) : nullptr;
    if (auto* text = caption ? caption->Get<engine::Text>() : nullptr) ui::BindText(*text, key);
}

void ShowIf(const engine::Ref<engine::Button>& button, bool shown) {
    if (button) button->GetNode().SetActive(shown);
}

void ShowIf(const engine::Ref<engine::Node>& node, bool shown) {
    if (node) node->SetActive(shown);
}

}  // namespace

void TQ_UpgradeUI::PoolAwake() {
    ViewPage::PoolAwake();
    _info = &ui::Save();
    MakeRows();
    PlaceSkillBar();
    BindShortcuts();
    RefreshCombatText();
    RefreshDailyUI();
    SetPlacementTime();
    SetLock();
}

void TQ_UpgradeUI::MakeRows() {
    // Emptied first, so that a repeated call does not list rows twice.
    _items.clear();
    for (int index = 0; index < kRowCount; ++index) {
        auto* item = Lumo::PoolMgr::GetPoolPre<TQ_UpgradeItem>(Content.Get(), true);
        if (!item) continue;
        item->Init(index);
        _items.emplace_back(item);
    }
}

void TQ_UpgradeUI::BindShortcuts() {
    BindCaption(Daily, "Daily");
    BindCaption(DailyTask, "HudTasks");
    BindCaption(DailyTask_7, "HudSevenDay");
    BindCaption(BlessingsBtn, "Blessings");
    BindCaption(ShopBtn, "Shop");
    BindCaption(Collection, "Handbook");
    Daily->onClick.AddListener([] { later::ShowPage(LaterPage::DailyUI, true); });
    DailyTask->onClick.AddListener([] { later::ShowPage(LaterPage::DailyTaskUI); });
    DailyTask_7->onClick.AddListener([] { later::ShowPage(LaterPage::DailyTask_7); });
    BlessingsBtn->onClick.AddListener([] { later::ShowPage(LaterPage::BlessingsUI); });
    ShopBtn->onClick.AddListener([] { later::ShowPage(LaterPage::ShopUI); });
    PlacementBtn->onClick.AddListener([this] { OpenIdleReward(); });
    Collection->onClick.AddListener([] { later::ShowPage(LaterPage::CollectionUI); });
}

void TQ_UpgradeUI::OpenIdleReward() {
    // The reward page opens only when the wait has run out; until then the tap gives a tip.
    if (_info->PlacementTime.TotalSeconds() <= 0) {
        later::ShowPage(LaterPage::PlacementUI);
    } else {
        ui::ShowTip("NotProp");
    }
}

void TQ_UpgradeUI::RefreshUI() {
    RefreshCombatText();
    for (const auto& item : _items) {
        if (item) item->SetChangeUI();
    }
}

void TQ_UpgradeUI::RefreshCombatText() {
    CombatText->SetText(Lumo::GameTool::ToString(TQ_CalculateInfo::CalculateCombat(), "f0", true));
}

// The sign-in shortcut goes once the last day is signed, and never comes back while its key is closed.
void TQ_UpgradeUI::RefreshDailyUI() {
    ShowIf(Daily, ui::IsUnlocked("SignIcon") && later::SignInHasDaysLeft());
    ShowIf(RedDotDaily, later::SignInCanSign());
}

// The event shortcuts stay away once their event is over, whatever their keys say.
void TQ_UpgradeUI::SetLock() {
    // For whole levels this means kShopFromLevel or higher.
    ShowIf(ShopBtn, _info->Level > kShopFromLevel - 1);
    ShowIf(Collection, ui::IsUnlocked("ShopPartner"));
    ShowIf(Daily, ui::IsUnlocked("SignIcon") && later::SignInHasDaysLeft());
    ShowIf(DailyTask, ui::IsUnlocked("DailyTaskIcon"));
    ShowIf(DailyTask_7, ui::IsUnlocked("SevenTask") && _info->TimeRemaining > 0);
    ShowIf(Fly, ui::IsUnlocked("FlyingBox"));
    ShowIf(PlacementBtn, ui::IsUnlocked("FlyingBox"));
    ShowIf(BlessingsBtn, ui::IsUnlocked("BlessIcon"));
    // Called here too, so that the countdown can start when the key opens after the panel was
    // made; once started, further calls return at once.
    SetPlacementTime();
}

// Gives null for an index outside the rows, so rows can be asked for only after MakeRows.
TQ_UpgradeItem* TQ_UpgradeUI::GetUpgradeItem(int index) const {
    if (index < 0 || index >= static_cast<int>(_items.size())) return nullptr;
    return _items[static_cast<std::size_t>(index)].Get();
}

std::string TQ_UpgradeUI::GetHighestGost() const {
    // Costs are strings and are compared by GameTool, not as numbers. The search starts from "0",
    // which is also the answer when there are no rows.
    std::string highest = "0";
    for (const auto& item : _items) {
        if (!item) continue;
        std::string cost = item->GetCost();
        if (Lumo::GameTool::IsOrReduceStrings(cost, highest)) highest = std::move(cost);
    }
    return highest;
}

void TQ_UpgradeUI::SetPlacementTime() {
    // The flag lets the start happen once. While the key is closed it stays unset, so a later call
    // can still start the countdown.
    if (!ui::IsUnlocked("FlyingBox") || _isSetPlacementTime) return;
    _isSetPlacementTime = true;
    ShowIf(RedPlacement, false);
    // Time still left in the save is carried on; at zero or below a full wait of
    // kIdleRewardSeconds begins.
    if (_info->PlacementTime.TotalSeconds() <= 0) {
        _info->PlacementTime = engine::TimeSpan::FromSeconds(kIdleRewardSeconds);
    }
    ShowPlacementTime();
    // Cancelling before scheduling keeps a single countdown running; two would use up the time
    // twice as fast. The first tick comes after one second.
    CancelInvoke(kCountDownCall);
    InvokeRepeating(std::string(kCountDownCall), 1, 1, [this] { CountDown(); });
}

void TQ_UpgradeUI::CountDown() {
    _info->PlacementTime = _info->PlacementTime - _second;
    ShowPlacementTime();
    // The tick that reaches zero has already drawn it; it then stops the repetition and lights the
    // red dot.
    if (_info->PlacementTime.TotalSeconds() > 0) return;
    CancelInvoke(kCountDownCall);
    ShowIf(RedPlacement, true);
}

void TQ_UpgradeUI::ShowPlacementTime() {
    // Time below zero is drawn as zero, while the saved value stays as it is.
    const engine::TimeSpan left =
        _info->PlacementTime.TotalSeconds() > 0 ? _info->PlacementTime : engine::TimeSpan{};
    // The first 0 is fixed text and the seconds are padded, so 5 minutes 7 seconds reads 05:07.
    // The pattern fits minutes of one digit, and hours are not shown.
    PlacementTime->SetText(fmt::format("0{}:{:02d}", left.Minutes(), left.Seconds()));
}
