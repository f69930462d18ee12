// The hoe recharge of TQ_MineCtr: one hoe each period while fewer than the limit are held, and on
// start-up what came due while the game was closed.
#include <algorithm>
#include <cmath>

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/render/text.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mine/TQ_MineCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/territory/TQ_MineUI.h"

namespace {

TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

}  // namespace

void TQ_MineCtr::StartHoeRecharge() {
    TQ_SaveInfo& save = Save();
    if (save.IsHoeTime || save.HoeCount >= TQ_CalculateInfo::CalculatePickaxeLimit()) return;
    save.IsHoeTime = true;
    save.HoeTime = GetWorld().Now().AddMinutes(TQ_CalculateInfo::CalculatePickaxeChargeSpeed());
    StartCountDown();
}

void TQ_MineCtr::StartCountDown() {
    if (_mineUI && _mineUI->hoeTime) _mineUI->hoeTime->GetNode().SetActive(true);
    CancelInvoke(kCountDownCall);
    InvokeRepeating(std::string(kCountDownCall), 0, kCountDownPeriod, [this] { CountDown(); });
}

void TQ_MineCtr::StopHoeRecharge() {
    CancelInvoke(kCountDownCall);
    Save().IsHoeTime = false;
    if (_mineUI && _mineUI->hoeTime) _mineUI->hoeTime->GetNode().SetActive(false);
}

void TQ_MineCtr::CountDown() {
    TQ_SaveInfo& save = Save();
    const engine::DateTime now = GetWorld().Now();
    const engine::TimeSpan left = save.HoeTime - now;
    if (left.Ticks() > 0) {
        if (_mineUI && _mineUI->hoeTime)
            _mineUI->hoeTime->SetText(fmt::format("{:02}:{:02}", left.Minutes(), left.Seconds()));
        return;
    }
    TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Hoe, 1, false);
    if (_mineUI) _mineUI->RefreshHoeText();
    if (save.HoeCount < TQ_CalculateInfo::CalculatePickaxeLimit()) {
        save.HoeTime = now.AddMinutes(TQ_CalculateInfo::CalculatePickaxeChargeSpeed());
    } else {
        StopHoeRecharge();
    }
}

void TQ_MineCtr::CheckHoeCount() {
    if (Save().HoeCount >= TQ_CalculateInfo::CalculatePickaxeLimit()) StopHoeRecharge();
}

void TQ_MineCtr::RestoreHoeRecharge() {
    TQ_SaveInfo& save = Save();
    if (!save.IsHoeTime) {
        StopHoeRecharge();
        return;
    }
    const engine::DateTime now = GetWorld().Now();
    if (save.HoeTime > now) {
        StartCountDown();
        return;
    }
    // One hoe for the due time that passed, and one for every whole period since; the recharge fills
    // up to the limit and never takes away hoes that rewards or purchases brought above it.
    const double period = TQ_CalculateInfo::CalculatePickaxeChargeSpeed();
    const int limit = TQ_CalculateInfo::CalculatePickaxeLimit();
    const double minutes = std::floor((now - save.HoeTime).TotalMinutes());
    const double earned = 1 + std::floor(minutes / period);
    const double room = std::max(0, limit - save.HoeCount);
    const int gain = static_cast<int>(std::min(earned, room));
    if (gain > 0) TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Hoe, gain, false);
    Lumo::ViewMgr::RefreshText(Lumo::CostType::Hoe);
    if (_mineUI) _mineUI->RefreshHoeText();
    if (save.HoeCount >= limit) {
        StopHoeRecharge();
        return;
    }
    save.HoeTime = now.AddMinutes(std::floor(period - std::fmod(minutes, period)));
    StartCountDown();
}
