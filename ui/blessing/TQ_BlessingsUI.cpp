/*
 * Shows the blessings, starts them and counts their time down, with the running flags, times and
 * levels held in the save rather than in the page. A free claim and a watched advertisement both
 * end in StartBlessings, which sets the flag and the time and hands over to CheckBlessings. That
 * applies the state through ChangeUI and keeps one repeating CountDown going while a blessing
 * runs. When a time runs out, CountDown clears the flag, advances the record and calls ChangeUI
 * again to take the bonus back.
 */
#include "ui/blessing/TQ_BlessingsUI.h"

#include <array>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/blessing/TQ_AdVIPInfoUI.h"
#include "ui/links/UiCalls.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_BlessingsUI);

namespace {

constexpr int kFirstBlessingId = 1;

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, int index) {
    return index >= 0 && index < static_cast<int>(list.size()) ? list[static_cast<std::size_t>(index)].Get()
                                                               : nullptr;
}

// Records are keyed from 1 while the page counts from 0, so index 0 finds id 1. Using find keeps a
// missing id from being inserted into the save.
TQ_BlessingInfo* Record(int index) {
    auto& records = ui::Save().BlessingInfos;
    const auto found = records.find(kFirstBlessingId + index);
    return found == records.end() ? nullptr : &found->second;
}

void SetText(engine::Text* label, std::string text) {
    if (label) label->SetText(std::move(text));
}

}  // namespace

void TQ_BlessingsUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "Blessings");
    for (int i = 0; i < static_cast<int>(BlessingsText.size()); ++i) {
        if (auto* name = At(BlessingsText, i)) ui::BindText(*name, "Blessings" + std::to_string(i + 1));
    }
    ui::BindText(*SkillCDProp, "SkillCDProp");
    ui::BindText(*AttackProp, "AttackProp");
    ui::BindText(*CoinAdditionProp, "CoinAdditionProp");
    ui::BindText(*BaseAttack, "BaseAttack");
    ui::BindText(*BaseHp, "BaseHp");
    for (const auto& caption : Gets) {
        if (caption) ui::BindText(*caption, "Get");
    }
    VIPBtn->onClick.AddListener([] { Lumo::ViewMgr::ShowViewPage<TQ_AdVIPInfoUI>(); });
    for (int i = 0; i < kBlessings; ++i) {
        // The index is captured by value, so each button keeps its own blessing after the loop has
        // moved on.
        if (auto* free = At(Claim, i)) free->onClick.AddListener([this, i] { StartFree(i); });
        if (auto* ad = At(AdBtn, i)) ad->onClick.AddListener([this, i] { StartByAd(i); });
    }
    RefreshUI();
    RefreshBtnUI();
    RefreshAdVIPInfoUI();
}

// The free start is used once ever; a blessing that runs already cannot be started again.
void TQ_BlessingsUI::StartFree(int index) {
    TQ_SaveInfo& info = ui::Save();
    const auto i = static_cast<std::size_t>(index);
    if (info.BlessingFree[i] || info.IsBlessing[i]) return;
    // The flag must be set before RefreshBtnUI, which reads it to swap the free button for the
    // advertisement one.
    info.BlessingFree[i] = true;
    RefreshBtnUI();
    StartBlessings(index);
}

void TQ_BlessingsUI::StartByAd(int index) {
    if (ui::Save().IsBlessing[static_cast<std::size_t>(index)]) return;
    // The flag is tested again in the callback because the blessing may have started between the
    // tap and the reward, and a second start would reset its time.
    ui::Mgr().LookSucceedVideo("BlessingsUI", "AdBtn" + std::to_string(index), [this, index] {
        if (!ui::Save().IsBlessing[static_cast<std::size_t>(index)]) StartBlessings(index);
    });
}

// Levels count from 0 and are clamped to the table: with 5 rows, level 7 uses row 4. Null means no
// record or no rows, and callers skip the blessing then.
const TQ_BlessingType* TQ_BlessingsUI::CurrentRow(int index) {
    const TQ_BlessingInfo* record = Record(index);
    if (!record || record->BlessingTypes.empty()) return nullptr;
    const auto level = static_cast<std::size_t>(
        std::clamp(record->Level, 0, static_cast<int>(record->BlessingTypes.size()) - 1));
    return &record->BlessingTypes[level];
}

void TQ_BlessingsUI::RefreshUI() {
    for (int i = 0; i < kBlessings; ++i) {
        const TQ_BlessingInfo* record = Record(i);
        const TQ_BlessingType* row = CurrentRow(i);
        if (!record || !row) continue;
        SetText(At(Values, i), Lumo::GameTool::ToString(row->AttrValue, "p1", false));
        if (auto* time = At(Times, i)) ui::BindText(*time, "minute", {std::to_string(row->Duration)});
        SetText(At(Level, i), "Lv." + std::to_string(record->Level + 1));
        // A count of 0 marks the last level; testing it first also keeps the bar from dividing by
        // zero.
        const bool last = row->Count == 0;
        if (auto* bar = At(Progress, i)) {
            bar->SetFillAmount(last ? 1.0f
                                    : static_cast<float>(record->Progress) / static_cast<float>(row->Count));
        }
        if (auto* text = At(ProgressText, i)) {
            if (last) {
                ui::BindText(*text, "Max");
            } else {
                text->SetText(std::to_string(record->Progress) + "/" + std::to_string(row->Count));
            }
        }
    }
}

void TQ_BlessingsUI::RefreshBtnUI() {
    const TQ_SaveInfo& info = ui::Save();
    for (int i = 0; i < kBlessings; ++i) {
        const bool used = info.BlessingFree[static_cast<std::size_t>(i)];
        if (auto* free = At(Claim, i)) free->GetNode().SetActive(!used);
        if (auto* ad = At(AdBtn, i)) ad->GetNode().SetActive(used);
    }
}

void TQ_BlessingsUI::RefreshAdVIPInfoUI() {
    const TQ_SaveInfo& info = ui::Save();
    const int level = info.AdVIPInfos.Level;
    VIPLevel->SetText(level == 0 ? "VIP" : "VIP " + std::to_string(level));
    Attack->SetText(Lumo::GameTool::ToString(info.TotalAttack.AdVIPInfo, "p0", false));
    Hp->SetText(Lumo::GameTool::ToString(info.TotalHp.AdVIPInfo, "p0", false));
}

// Needs a row for the duration and does nothing without one. Flag and time are set before
// CheckBlessings, which reads both through ChangeUI, and each start adds one to the daily task.
void TQ_BlessingsUI::StartBlessings(int index) {
    const TQ_BlessingType* row = CurrentRow(index);
    if (!row) return;
    TQ_SaveInfo& info = ui::Save();
    const auto i = static_cast<std::size_t>(index);
    info.IsBlessing[i] = true;
    info.BlessingTime[i] = engine::TimeSpan::FromMinutes(row->Duration);
    CheckBlessings();
    ui::Mgr().TaskCtr().AddDailyTask_7_Count(TQ_TaskCtr::receive_blessings, 1);
}

void TQ_BlessingsUI::CheckBlessings() {
    if (!ChangeUI()) return;
    // The old repeat is cancelled first, since starting a second blessing during the first would
    // otherwise leave two countdowns and take the time off twice as fast.
    CancelInvoke(kCountDownCall);
    InvokeRepeating(std::string(kCountDownCall), 0, _seconds.TotalSeconds(), [this] { CountDown(); });
}

// Maps the row's attribute to the string in the save that holds the blessings' share of that
// total. An unknown key gives null, and ChangeUI then leaves the totals alone.
std::string* TQ_BlessingsUI::BlessingPart(const TQ_BlessingType& row) {
    TQ_SaveInfo& info = ui::Save();
    if (row.AttrKey == "AttackProp") return &info.TotalAttack.Blessings;
    if (row.AttrKey == "CoinAdditionProp") return &info.TotalGoldAddition.Blessings;
    if (row.AttrKey == "SkillCDProp") return &info.TotalSkillCDProp.Blessings;
    return nullptr;
}

// Brings widgets and bonuses in line with the running flags and returns whether any blessing runs,
// which decides if CheckBlessings starts the countdown. It can be repeated freely, because it sets
// each value outright instead of adding to it.
bool TQ_BlessingsUI::ChangeUI() {
    TQ_SaveInfo& info = ui::Save();
    auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>();
    bool running = false;
    for (int i = 0; i < kBlessings; ++i) {
        const bool on = info.IsBlessing[static_cast<std::size_t>(i)];
        running = running || on;
        // The parent holding the start buttons is switched here, while RefreshBtnUI chooses
        // between the buttons themselves, so the two settings do not overwrite each other.
        if (auto* buttons = At(Claim, i); buttons && buttons->GetNode().Parent()) {
            buttons->GetNode().Parent()->SetActive(!on);
        }
        if (auto* countdown = At(TimeRemaining, i); countdown && countdown->GetNode().Parent()) {
            countdown->GetNode().Parent()->SetActive(on);
            if (on) ShowRemaining(i);
        }
        if (panel) {
            if (auto* lock = At(panel->LockBlessings, i)) lock->SetEnabled(!on);
        }
        const TQ_BlessingType* row = CurrentRow(i);
        if (!row) continue;
        // Writes "0" for a blessing that is not running, which is how its bonus ends.
        if (std::string* part = BlessingPart(*row)) *part = on ? std::string(row->AttrValue) : "0";
    }
    if (panel) {
        panel->RefreshUI();
        // The red dot on the upgrade page shows while no blessing runs at all.
        if (panel->RedDotBlessingsBtn) panel->RedDotBlessingsBtn->SetActive(!running);
    }
    return running;
}

void TQ_BlessingsUI::CountDown() {
    TQ_SaveInfo& info = ui::Save();
    // Assumes the end until a blessing with time left says otherwise, so the repeat is cancelled
    // in the tick where the last one finishes.
    _isCountDownEnd = true;
    for (int i = 0; i < kBlessings; ++i) {
        const auto at = static_cast<std::size_t>(i);
        if (!info.IsBlessing[at]) continue;
        info.BlessingTime[at] = info.BlessingTime[at] - _seconds;
        if (info.BlessingTime[at].TotalSeconds() <= 0) {
            info.IsBlessing[at] = false;
            TQ_BlessingInfo* record = Record(i);
            // The row is taken before the level changes, so the count tested belongs to the level
            // just played.
            const TQ_BlessingType* row = CurrentRow(i);
            if (record && row) {
                // Progress counts finished blessings, not started ones. With a count of 3,
                // progress 2 becomes 3, the level rises by one and progress returns to 0; on the
                // last level, count 0, progress goes on rising without a level.
                ++record->Progress;
                if (row->Count != 0 && record->Progress >= row->Count) {
                    ++record->Level;
                    record->Progress = 0;
                }
            }
            // Both calls follow the changes to flag and record: RefreshUI shows the new level and
            // progress, and ChangeUI clears the bonus and brings the start buttons back.
            RefreshUI();
            ChangeUI();
        } else {
            _isCountDownEnd = false;
            ShowRemaining(i);
        }
    }
    if (_isCountDownEnd) CancelInvoke(kCountDownCall);
}

void TQ_BlessingsUI::ShowRemaining(int index) {
    auto* label = At(TimeRemaining, index);
    if (!label) return;
    const engine::TimeSpan left = ui::Save().BlessingTime[static_cast<std::size_t>(index)];
    // Shows one unit at a time, minutes while that part is not zero and seconds after that: 2
    // minutes 30 seconds reads as 2 minutes.
    if (left.Minutes() != 0) {
        ui::BindText(*label, "minute", {std::to_string(left.Minutes())});
    } else {
        ui::BindText(*label, "second", {std::to_string(left.Seconds())});
    }
}
