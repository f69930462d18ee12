#include "framework/daily/DailyPanel.h"

#include "engine/ui/button.h"

namespace Lumo {

Lumo_DailyInfo& DailyPanel::Clock() {
    if (!_infoDaily) _infoDaily = std::make_unique<Lumo_DailyInfo>();
    return *_infoDaily;
}

void DailyPanel::PoolAwake() {
    ViewPage::PoolAwake();
    Clock();
    AddListener();
}

void DailyPanel::OnEnable() {
    if (TestOnEnable) Show();
}

void DailyPanel::AddListener() {
    for (std::size_t i = 0; i < DailyBtns.size(); ++i) {
        if (!DailyBtns[i]) continue;
        DailyBtns[i]->onClick.AddListener([this, i] { OnClickDaily(static_cast<int>(i)); });
    }
    if (ClaimBtn) ClaimBtn->onClick.AddListener([this] { OnClickDaily(Clock().GetDay()); });
}

bool DailyPanel::IsDaily() {
    return Clock().IsDaily() || Clock().GetDay() == 0;
}

bool DailyPanel::IsShow() {
    return Clock().GetDay() != Lumo_DailyInfo::kDays;
}

void DailyPanel::Show() {
    ViewPage::Show();
    Layout(true);
}

void DailyPanel::Show(std::any obj) {
    ViewPage::Show(std::move(obj));
    Layout(false);
}

void DailyPanel::SetClickable(const engine::Ref<engine::Button>& button, bool clickable) {
    if (button) button->SetInteractable(clickable);
}

void DailyPanel::Layout(bool hideAllowed) {
    Lumo_DailyInfo& clock = Clock();
    clock.SetTestHours(TestHour);
    const bool can = clock.IsDaily();
    const int signedDays = clock.GetDay();
    // The first day can always be claimed before any sign-in.
    const int day = can ? signedDays : (signedDays == 0 ? 0 : -1);
    if (day < 0 && hideAllowed) Hide();
    for (std::size_t i = 0; i < DailyBtns.size(); ++i) {
        SetClickable(DailyBtns[i], false);
        InitDailyBtns(static_cast<int>(i), static_cast<int>(i) < signedDays);
    }
    const bool known = day >= 0 && day < static_cast<int>(DailyBtns.size());
    if (known) {
        SetClickable(DailyBtns[static_cast<std::size_t>(day)], true);
        SetClickable(ClaimBtn, true);
        CanSign(day);
    } else {
        SetClickable(ClaimBtn, false);
    }
}

void DailyPanel::OnClickDaily(int i) {
    // Only the next day can be signed, and only once the calendar allows it (the first day at once),
    // however the day's button or the claim button was reached.
    const int next = Clock().GetDay();
    if (i < 0 || i >= Lumo_DailyInfo::kDays || i != next) return;
    if (next > 0 && !Clock().IsDaily()) return;
    _finish = nullptr;
    _dayIndex = i + 1;
    Clock().Daily();
    if (i < static_cast<int>(DailyBtns.size())) SetClickable(DailyBtns[static_cast<std::size_t>(i)], false);
    SetClickable(ClaimBtn, false);
    ReceiveAward(i);
}

}  // namespace Lumo
