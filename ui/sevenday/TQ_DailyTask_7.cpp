/*
 * Builds the seven-day event page, fills it with task rows and pays out tasks and milestone
 * prizes. PoolAwake makes the rows, wires the buttons and then opens the current day's tab.
 * Claims, single or for a whole day, go through ClaimRow, which writes the save; ChangeUI then
 * rereads the rows, reorders them and recomputes _claimableDays, the red dots and the Claim All
 * button. SelectDay reads _claimableDays, so ChangeUI has to run before it. The claim count kept
 * in the save drives both the progress bar and the milestones.
 */
#include "ui/sevenday/TQ_DailyTask_7.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/toggle.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/summon/TQ_SummonCtr.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/daily/RewardFlight.h"
#include "ui/links/UiCalls.h"
#include "ui/sevenday/TQ_DailyTask_7_Item.h"
#include "ui/summon/TQ_SummonResultUI.h"
#include "ui/upgrade/TQ_UpgradeUI.h"

ENGINE_COMPONENT(TQ_DailyTask_7);

namespace {

// Taken off the progress bar until the last task is claimed, so 69 of 70 still leaves a visible
// gap.
constexpr float kBarShortOfFull = 0.05f;
constexpr std::string_view kClaimSprite = "Btn_Green";
constexpr std::string_view kAllKindsBox = "12000110", kMixedBox = "12000111", kRareBox = "12000112";
constexpr int kAllKindsEquip = 15, kAllKindsSkill = 10, kAllKindsPartner = 10;

void SetActive(engine::Node* node, bool active) {
    if (node) node->SetActive(active);
}

// A draw from 1 to `most`, both included; a range with no integer gives its lower end.
int DrawUpTo(int most) {
    // RandomInt leaves out its upper bound, hence most + 1: for most = 44 the call is RandomInt(1,
    // 45), which can give 44.
    return most < 1 ? 1 : engine::RandomInt(1, most + 1);
}

}  // namespace

void TQ_DailyTask_7::PoolAwake() {
    ViewPage::PoolAwake();
    Lumo::ViewMgr::AddText(Lumo::CostType::Gem, *Gem);
    ui::BindText(*Title, "7_DailyTask");
    ui::BindText(*NewTask, "NewTask");
    ui::BindText(*ReceiveAward, "Claim");
    for (std::size_t i = 0; i < DayBtns.size(); ++i) {
        if (!DayBtns[i]) continue;
        if (auto* label = DayBtns[i]->GetNode().FindDeep("Label"); label && label->Get<engine::Text>()) {
            ui::BindText(*label->Get<engine::Text>(), "Day", {std::to_string(i + 1)});
        }
    }
    MakeRows();
    ClaimAll->onClick.AddListener([this] { ClaimAllOfDay(); });
    for (std::size_t i = 0; i < DayBtns.size(); ++i) {
        const int day = static_cast<int>(i);
        DayBtns[i]->onValueChanged.AddListener([this, day](bool on) {
            if (on) SelectDay(day);
        });
    }
    for (std::size_t i = 0; i < AwardBtns.size(); ++i) {
        const int index = static_cast<int>(i);
        AwardBtns[i]->onClick.AddListener([this, index] { ClaimMilestone(index); });
    }
    // Runs after MakeRows and before SelectDay: its ChangeUI call needs the rows and fills
    // _claimableDays, from which SelectDay sets the Claim All button.
    SetDayLock();
    const int today = DayOfEvent();
    if (today < static_cast<int>(DayBtns.size())) {
        DayBtns[static_cast<std::size_t>(today)]->SetIsOn(true);
        SelectDay(today);
    }
}

// The tab of the event's current day, 0 to 6, whatever the clock did to the stored day.
int TQ_DailyTask_7::DayOfEvent() {
    // DayIndex counts from 1: 3 gives tab 2, 0 gives -1 and is raised to 0, and 9 gives 8 and is
    // lowered to 6.
    return std::clamp(ui::Save().DayIndex - 1, 0, kDays - 1);
}

// Tasks run from 1 to 70 and fill the days in tens: p = 10 gives (10 - 1) / 10 = day 0, and p = 11
// gives day 1 with the index 51007011. The loop stops at the first day that has no Content entry,
// and a row the pool does not supply is skipped.
void TQ_DailyTask_7::MakeRows() {
    for (int p = 1; p <= kTaskCount; ++p) {
        const int day = (p - 1) / kTasksPerDay;
        if (day >= static_cast<int>(Content.size())) break;
        auto* row = Lumo::PoolMgr::GetPoolPre<TQ_DailyTask_7_Item>(
            Content[static_cast<std::size_t>(day)].Get(), true);
        if (!row) continue;
        row->Day = day;
        ui::BindText(*row->DailyDes, "7_DailyTask" + std::to_string(p));
        row->Index = kFirstTask + p;
        engine::Ref<TQ_DailyTask_7_Item> ref(row);
        // The whole page is redrawn after a claim, because one claim can also change the day's red
        // dot, the milestones and the row order.
        row->ClaimDel = [this, ref] {
            if (!ref) return;
            ClaimRow(*ref);
            ChangeUI();
        };
        row->Init();
        _dailyTask_7_Items[day].emplace_back(row);
    }
}

void TQ_DailyTask_7::SetDayLock() {
    const int reached = ui::Save().DayIndex;
    for (std::size_t i = 0; i < DayBtns.size(); ++i) {
        // DayIndex works as a count of days reached, so 3 opens tabs 0, 1 and 2 and leaves 3 to 6
        // locked.
        const bool open = static_cast<int>(i) < reached;
        if (DayBtns[i]) DayBtns[i]->SetInteractable(open);
        if (i < DayLock.size()) SetActive(DayLock[i].Get(), !open);
    }
    ChangeUI();
}

void TQ_DailyTask_7::ChangeUI() {
    TQ_SaveInfo& info = ui::Save();
    daily::SetUsable(*ClaimAll, false, kClaimSprite);
    _claimableDays.assign(kDays, false);
    bool somethingToClaim = false;
    for (auto& [day, rows] : _dailyTask_7_Items) {
        bool claimable = false;
        for (const auto& row : rows) {
            if (!row) continue;
            // CheckType stores the fresh value that the row's ChangeUI draws, so it has to come
            // first.
            row->CheckType();
            if (!row->ChangeUI()) continue;
            // Claimed rows sink to the bottom and unfinished ones are not moved. Each claimable
            // row jumps to the top, so a later one lands above an earlier one: rows 2 and 5 end up
            // as 5, 2.
            if (row->IsEnd()) {
                row->GetNode().SetAsLastSibling();
            } else {
                row->GetNode().SetAsFirstSibling();
                claimable = true;
            }
        }
        // Rows of a day not reached yet can already be full, but the day shows no red dot until
        // its tab opens.
        const bool shown = claimable && day < info.DayIndex;
        _claimableDays[static_cast<std::size_t>(day)] = shown;
        if (static_cast<std::size_t>(day) < RedDotDay.size()) SetActive(RedDotDay[day].Get(), shown);
        if (shown) somethingToClaim = true;
        if (shown && day == _day) daily::SetUsable(*ClaimAll, true, kClaimSprite);
    }
    const bool milestone = RefreshTaskAward();
    if (auto* panel = Lumo::ViewMgr::GetViewPage<TQ_UpgradeUI>(); panel && panel->RedDotDailyTask_7) {
        panel->RedDotDailyTask_7->SetActive(milestone || somethingToClaim);
    }
}

engine::Node* TQ_DailyTask_7::Child(const engine::Ref<engine::Button>& button, std::string_view name) const {
    return button ? button->GetNode().FindDeep(name) : nullptr;
}

bool TQ_DailyTask_7::RefreshTaskAward() {
    const TQ_SaveInfo& info = ui::Save();
    const int claimed = info.FinishDailyTask_7_Count;
    const float share = static_cast<float>(claimed) / static_cast<float>(kTaskCount);
    // 35 claimed gives 0.5 - 0.05 = 0.45; 3 claimed gives about 0.043 - 0.05, which is raised to
    // 0; 70 gives exactly 1.
    Progress->SetFillAmount(claimed >= kTaskCount ? 1.0f : std::max(0.0f, share - kBarShortOfFull));
    ui::BindText(*TimeRemaining, "TimeRemaining", {std::to_string(info.TimeRemaining)});
    ui::BindText(*TaskProgress, "TaskProgress", {std::to_string(claimed) + "/" + std::to_string(kTaskCount)});
    const auto& milestones = ui::Tables().sevenTaskConfigDatas;
    bool any = false;
    for (std::size_t i = 0; i < AwardBtns.size() && i < milestones.size(); ++i) {
        const auto& button = AwardBtns[i];
        if (!button) continue;
        // The three marks are cleared first so that just one is lit afterwards: Lock below the
        // required count, Finish once paid, RedDot when claimable.
        SetActive(Child(button, "Lock"), false);
        SetActive(Child(button, "Finish"), false);
        SetActive(Child(button, "RedDot"), false);
        if (claimed < milestones[i].taskCount) {
            button->SetInteractable(false);
            SetActive(Child(button, "Lock"), true);
        } else if (i < info.AwardDailyTask_7.size() && info.AwardDailyTask_7[i]) {
            button->SetInteractable(false);
            SetActive(Child(button, "Finish"), true);
        } else {
            button->SetInteractable(true);
            SetActive(Child(button, "RedDot"), true);
            any = true;
        }
    }
    return any;
}

// A task pays once: a row that is not full or was claimed already pays nothing, however it was reached.
void TQ_DailyTask_7::ClaimRow(TQ_DailyTask_7_Item& row) {
    if (row.Day >= ui::Save().DayIndex || !row.CanClaim()) return;
    TQ_SaveInfo& info = ui::Save();
    // Flag and count change together: the count decides the milestones, so it must go up just once
    // for a task.
    info.FinishDailyTask_7[row.Index] = true;
    ++info.FinishDailyTask_7_Count;
    daily::FlyGems(row.Gems(), row.GetNode(), GemPos.Get(), GetNode());
}

void TQ_DailyTask_7::ClaimAllOfDay() {
    const auto found = _dailyTask_7_Items.find(_day);
    if (found == _dailyTask_7_Items.end()) return;
    // ClaimRow checks each row again, and the redraw waits until the loop is done, so one ChangeUI
    // serves all the claims.
    for (const auto& row : found->second) {
        if (row && row->ClaimBtn->IsInteractable() && !row->IsEnd()) ClaimRow(*row);
    }
    ChangeUI();
    daily::SetUsable(*ClaimAll, false, kClaimSprite);
}

void TQ_DailyTask_7::SelectDay(int day) {
    _day = std::clamp(day, 0, kDays - 1);
    for (std::size_t d = 0; d < Content.size(); ++d) {
        // What is shown or hidden is the node two levels above Content; SetActive ignores a
        // missing one.
        engine::Node* view = Content[d] && Content[d]->Parent() ? Content[d]->Parent()->Parent() : nullptr;
        SetActive(view, static_cast<int>(d) == _day);
    }
    daily::SetUsable(*ClaimAll,
                     static_cast<std::size_t>(_day) < _claimableDays.size() &&
                         _claimableDays[static_cast<std::size_t>(_day)],
                     kClaimSprite);
}

// A milestone pays once: it is marked before it pays, and a button reached while its prize is not
// due pays nothing.
void TQ_DailyTask_7::ClaimMilestone(int index) {
    TQ_SaveInfo& info = ui::Save();
    const auto& milestones = ui::Tables().sevenTaskConfigDatas;
    const auto i = static_cast<std::size_t>(index);
    if (index < 0 || i >= milestones.size() || i >= info.AwardDailyTask_7.size()) return;
    if (info.AwardDailyTask_7[i] || info.FinishDailyTask_7_Count < milestones[i].taskCount) return;
    AwardBtns[i]->SetInteractable(false);
    // Marked before ChangeUI, which would otherwise find the prize still due and light its button
    // again.
    info.AwardDailyTask_7[i] = true;
    SetActive(Child(AwardBtns[i], "RedDot"), false);
    ChangeUI();
    if (milestones[i].isBox == 0) {
        daily::FlyGems(milestones[i].count, AwardBtns[i]->GetNode(), GemPos.Get(), GetNode());
        return;
    }
    OpenBox(milestones[i].itemId);
}

// With 60 equipment, skills are drawn from 1 to 44; with 10 skills, partners are drawn from 1 to
// 94. At 104 or 105 equipment the skill range is empty and gives 1.
std::array<int, 3> TQ_DailyTask_7::MixedBoxCounts() {
    const int equip = DrawUpTo(kMixedBoxMost);
    const int skill = DrawUpTo(kMixedBoxRest - equip);
    const int partner = DrawUpTo(kMixedBoxRest - skill);
    return {equip, skill, partner};
}

// The last summon of a box plays the reveal, which lists the prizes and offers no summon after them.
void TQ_DailyTask_7::OpenBox(std::string_view itemId) {
    TQ_SummonCtr& summons = ui::Mgr().SummonCtr();
    if (itemId == kAllKindsBox) {
        summons.Summon(SummonType::equip, kAllKindsEquip, false);
        summons.Summon(SummonType::skill, kAllKindsSkill, false);
        summons.Summon(SummonType::partner, kAllKindsPartner, true);
    } else if (itemId == kMixedBox) {
        const auto [equip, skill, partner] = MixedBoxCounts();
        summons.Summon(SummonType::equip, equip, false);
        summons.Summon(SummonType::skill, skill, false);
        summons.Summon(SummonType::partner, partner, true);
    } else if (itemId == kRareBox) {
        const TQ_SummonCtr::QualityCounts counts{{kRareBoxQuality, kRareBoxCount}};
        summons.SummonQuality(counts, SummonType::equip, false);
        summons.SummonQuality(counts, SummonType::skill, false);
        summons.SummonQuality(counts, SummonType::partner, true);
    } else {
        // An unknown box id summons nothing and leaves the reveal page as it was.
        return;
    }
    if (auto* reveal = Lumo::ViewMgr::GetViewPage<TQ_SummonResultUI>()) reveal->IsShowSummonBtn = false;
}
