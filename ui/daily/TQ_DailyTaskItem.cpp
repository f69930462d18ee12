/*
 * Draws one task row from its table record and the save's counters, and tells whether it can be
 * paid. Index must be set before Init, which finds the record, lets CheckType choose the counter
 * and lets ChangeUI draw it. ChangeUI leaves its result in _full, which the buttons follow. Claims
 * are only read here; the page that owns the row writes them.
 */
#include "ui/daily/TQ_DailyTaskItem.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/daily/RewardFlight.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_DailyTaskItem);

namespace {

constexpr std::size_t kGemsAt = 1;  // rewards: the item id, then the amount
constexpr std::string_view kClaimSprite = "Btn_Green";

}  // namespace

void TQ_DailyTaskItem::PoolAwake() {
    ui::BindText(*Claim, "Get");
    ui::BindText(*AdClaim, "Get");
}

void TQ_DailyTaskItem::Init() {
    const auto& tasks = ui::Tables().taskConfigDatas;
    const auto found = tasks.find(Index);
    // Points into the table's own map, so that entry must outlive the row's use of it. After a
    // miss the pointer is null, and the methods that read the record test for that first.
    _taskConfigData = found == tasks.end() ? nullptr : &found->second;
    if (!_taskConfigData) {
        engine::LogError(fmt::format("No task row {} for a task row of the page", Index));
        return;
    }
    // Exactly one of the two buttons is shown, so a task is paid either directly or by
    // advertisement.
    const bool byAd = _taskConfigData->advertising == 1;
    AdBtn->GetNode().SetActive(byAd);
    ClaimBtn->GetNode().SetActive(!byAd);
    GemCount->SetText(Gems());
    // The type comes first because ChangeUI uses it to find the counter.
    CheckType();
    ChangeUI();
}

// A missing record or a rewards list without an amount gives "0", so the result is text that can
// be shown and passed to a flight.
std::string TQ_DailyTaskItem::Gems() const {
    if (!_taskConfigData || _taskConfigData->rewards.size() <= kGemsAt) return "0";
    return std::to_string(_taskConfigData->rewards[kGemsAt]);
}

void TQ_DailyTaskItem::CheckType() {
    if (!_taskConfigData) return;
    const std::string& type = _taskConfigData->typeId;
    if (type == TQ_TaskCtr::kill_enemy_count) {
        _type = DailyTaskType::kill_enemy_count;
    } else if (type == TQ_TaskCtr::challenge_any_chapter_count) {
        _type = DailyTaskType::level_count;
    } else if (type == TQ_TaskCtr::all_summon) {
        _type = DailyTaskType::summon_count;
    } else if (type == TQ_TaskCtr::challenge_copy_chapter_count) {
        // This type covers two counters, so the record's argument_6 decides between boss and gold.
        if (_taskConfigData->argument_6 == TQ_TaskCtr::boss) _type = DailyTaskType::boss_count;
        if (_taskConfigData->argument_6 == TQ_TaskCtr::gold) _type = DailyTaskType::gold_count;
    } else if (type == TQ_TaskCtr::watch_ad_count) {
        _type = DailyTaskType::ad_count;
    } else if (type == TQ_TaskCtr::completed_task_count) {
        _type = DailyTaskType::task_count;
    } else {
        engine::LogError(
            fmt::format("Task row {} has the type {}, which no daily counter counts", Index, type));
    }
}

// A missing entry and an entry set to false both mean unclaimed.
bool TQ_DailyTaskItem::IsEnd() {
    const auto& claimed = ui::Save().FinishDailyTask;
    const auto found = claimed.find(Index);
    return found != claimed.end() && found->second;
}

// A claimed row keeps its bar; an unclaimed one follows its counter, which may pass the target.
bool TQ_DailyTaskItem::ChangeUI() {
    if (!_taskConfigData) return false;
    const auto& counters = ui::Save().DailyTask;
    // The save's key is the enumerator's own name, so renaming a DailyTaskType value also changes
    // which counter is looked up.
    const auto counter = counters.find(boost::describe::enum_to_string(_type, ""));
    // A counter that does not exist yet is drawn as zero, with both marks hidden.
    if (counter == counters.end()) {
        Progress->SetFillAmount(0);
        ProgressText->SetText(fmt::format("0/{}", _taskConfigData->count));
        Finish->SetActive(false);
        End->SetActive(false);
        _full = false;
    } else if (IsEnd()) {
        End->SetActive(true);
    } else {
        End->SetActive(false);
        DrawProgress(counter->second);
    }
    SetButtons(_full);
    return _full;
}

bool TQ_DailyTaskItem::DrawProgress(int value) {
    // The divisor is at least 1 so that a count of 0 cannot divide by zero, while _full compares
    // with the count as stored. With value 7 and count 5 the fill is 1.4, cut to 1, and the
    // figures read 7/5.
    const int target = std::max(_taskConfigData->count, 1);
    _full = value >= _taskConfigData->count;
    Finish->SetActive(_full);
    Progress->SetFillAmount(std::min(1.0f, static_cast<float>(value) / static_cast<float>(target)));
    ProgressText->SetText(fmt::format("{}/{}", value, _taskConfigData->count));
    return _full;
}

// Both buttons are set, though Init shows only one, so this need not know how the task is paid.
void TQ_DailyTaskItem::SetButtons(bool full) {
    daily::SetUsable(*ClaimBtn, full, kClaimSprite);
    daily::SetUsable(*AdBtn, full, kClaimSprite);
}

// Reads the counter again instead of relying on the last drawing, so asking also redraws the row.
// The claim is tested separately because _full speaks only of the bar. The calls are virtual, so a
// derived row can answer from its own progress.
bool TQ_DailyTaskItem::CanClaim() {
    CheckType();
    ChangeUI();
    return _full && !IsEnd();
}
