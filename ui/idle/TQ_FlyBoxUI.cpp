/*
 * Prices a caught box, shows the prize and pays it after an advertisement. Show fixes the look and
 * _value and gives the offer a new number in _offer; Watch carries that number into its callback.
 * The callback pays only if that offer is still the latest and is unpaid.
 */
#include "ui/idle/TQ_FlyBoxUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/daily/RewardFlight.h"
#include "ui/links/UiCalls.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_FlyBoxUI);

void TQ_FlyBoxUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*No, "No");
    ui::BindText(*Title, "LookAdTipsTitle");
    AdBtn->onClick.AddListener([this] { Watch(); });
}

void TQ_FlyBoxUI::Show(std::any obj) {
    ViewPage::Show(obj);
    const int* type = std::any_cast<int>(&obj);
    // A missing argument, one that is not an int, or an unknown look gives the gem offer.
    _type = type && *type == kGoldLook ? kGoldLook : kGemLook;
    for (std::size_t i = 0; i < Types.size(); ++i) {
        if (Types[i]) Types[i]->SetActive(static_cast<int>(i) == _type);
    }
    if (_type == kGoldLook) {
        auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>();
        // A highest cost of 500 gives 5000 gold; without the panel the offer is 0. The formatted
        // text goes to the label only, and _value is what gets paid.
        _value = Lumo::GameTool::ProductString(panel ? panel->GetHighestGost() : "0", kGoldTimes);
        Count->SetText(Lumo::GameTool::NumFormat(_value));
    } else {
        _value = std::string(kGems);
        Count->SetText(_value);
    }
    ++_offer;
}

void TQ_FlyBoxUI::Watch() {
    const int offer = _offer;
    if (_paid == offer) return;
    ui::Mgr().LookSucceedVideo("FlyBoxUI", "GetGem", [this, offer] {
        // If box 2 was opened during offer 1's advertisement, _offer is 2 and nothing is paid; a
        // second callback for offer 1 finds _paid at 1.
        if (_paid == offer || _offer != offer) return;
        _paid = offer;
        Hide();
        ui::Mgr().TaskCtr().AddDailyTask_7_Count(TQ_TaskCtr::open_fly_box, 1);
        if (_type == kGoldLook) {
            daily::FlyGold(_value, GetNode());
        } else {
            daily::FlyGemsToCounter(_value, GetNode());
        }
    });
}
