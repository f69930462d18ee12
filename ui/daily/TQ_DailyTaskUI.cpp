/*
 * Creates the task rows once, when the page wakes, and carries a tap through to payment. A tap
 * reaches ClaimRow directly or after an advertisement; ClaimRow marks the save, starts the gems,
 * raises the completed-task counter and redraws all rows. ChangeUI also orders the rows and sets
 * the upgrade panel's dot.
 */
#include "ui/daily/TQ_DailyTaskUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/daily/RewardFlight.h"
#include "ui/daily/TQ_DailyTaskItem.h"
#include "ui/links/UiCalls.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_DailyTaskUI);

void TQ_DailyTaskUI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "DailyTask");
    Lumo::ViewMgr::AddText(Lumo::CostType::Gem, *Gem);
    for (int n = 1; n <= kTaskCount; ++n) {
        auto* row = Lumo::PoolMgr::GetPoolPre<TQ_DailyTaskItem>(Content.Get(), true);
        // A row the pool does not supply is skipped, so a position in _dailyTaskItems need not
        // match a task number; use the row's Index.
        if (!row) continue;
        ui::BindText(*row->DailyDes, "DailyTask" + std::to_string(n));
        // Set before Init, which looks the record up by it: n = 3 gives 51001003.
        row->Index = kFirstTask + n;
        row->Init();
        _dailyTaskItems.emplace_back(row);
        WireRow(*row);
    }
}

void TQ_DailyTaskUI::WireRow(TQ_DailyTaskItem& row) {
    engine::Ref<TQ_DailyTaskItem> ref(&row);
    row.ClaimBtn->onClick.AddListener([this, ref] {
        if (ref) ClaimRow(*ref);
    });
    row.AdBtn->onClick.AddListener([this, ref] {
        if (ref) ClaimByAd(*ref);
    });
}

// The advertisement is asked for only while the row can be paid, and its success checks again: a
// row is paid once, however its buttons were reached.
void TQ_DailyTaskUI::ClaimByAd(TQ_DailyTaskItem& row) {
    if (!row.CanClaim()) return;
    engine::Ref<TQ_DailyTaskItem> ref(&row);
    ui::Mgr().LookSucceedVideo("DailyTask", "AdGet", [this, ref] {
        if (ref) ClaimRow(*ref);
    });
}

void TQ_DailyTaskUI::ClaimRow(TQ_DailyTaskItem& row) {
    if (!row.CanClaim()) return;
    // Marked before anything else happens, so a second call for the same row stops at CanClaim.
    ui::Save().FinishDailyTask[row.Index] = true;
    daily::FlyGems(row.Gems(), row.GetNode(), GemPos.Get(), GetNode());
    // A claim is itself progress for rows that count completed tasks, so the counter rises before
    // the redraw that may fill them.
    ui::Mgr().TaskCtr().AddDailyTaskCount(DailyTaskType::task_count, 1);
    ChangeUI();
}

void TQ_DailyTaskUI::ChangeUI() {
    bool waiting = false;
    for (const auto& row : _dailyTaskItems) {
        // Rows that are not full keep their place among the others.
        if (!row || !row->ChangeUI()) continue;
        if (row->IsEnd()) {
            row->GetNode().SetAsLastSibling();
        } else {
            // Each full unclaimed row moves to the very front in turn, so the last one visited
            // ends up first: with rows 2 and 5 waiting, 5 stands before 2.
            row->GetNode().SetAsFirstSibling();
            waiting = true;
        }
    }
    if (auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>(); panel && panel->RedDotDailyTask) {
        panel->RedDotDailyTask->SetActive(waiting);
    }
}
