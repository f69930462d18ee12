/*
 * Runs the main task chain and feeds the daily and seven-day counters, all kept in the save
 * record. CheckTask finds the current row by the saved index, picks the saved value that measures
 * its type and passes it to IsTaskFinish, which updates the bar and may enable the claim.
 * ClaimRewards pays, advances the index and evaluates the next task. The claim flag latches:
 * progress only turns it on, and it goes off in Init, after a claim or at the chain's end.
 */
#include "game/task/TQ_TaskCtr.h"

#include <algorithm>
#include <array>
#include <limits>
#include <utility>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/save/TableText.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/unlock/TQ_UnlockCtr.h"

ENGINE_COMPONENT(TQ_TaskCtr);

namespace {

// Stands for no value, no target and the index that CheckTask ignores, so a real progress of -1
// could not be shown.
constexpr int kNoValue = -1;
constexpr int kEventDays = 7;
constexpr int kDungeonsWithKeys = 3;

TQ_Seams& Seams() {
    return engine::Single<TQ_Seams>();
}
// Dereferenced without a test, so the save record must exist before the first task is evaluated.
TQ_SaveInfo& Info() {
    return *TQ_Mgr::Instance().Info;
}

// The upgrade row that an attribute task names, or -1.
int UpgradeRow(std::string_view key) {
    // A name's position is used as the index into the saved UpgradeInfos, so the order here must
    // match that list.
    static constexpr std::array<std::string_view, TQ_ConstInfo::UpgradeCount> kRows{
        TQ_ConstInfo::AttackProp,      TQ_ConstInfo::HpProp,         TQ_ConstInfo::RecoverProp,
        TQ_ConstInfo::CritProp,        TQ_ConstInfo::CritDmgProp,    TQ_ConstInfo::AttackSpeedProp,
        TQ_ConstInfo::DoubleShotsProp, TQ_ConstInfo::TripleShotsProp};
    auto found = std::find(kRows.begin(), kRows.end(), key);
    return found == kRows.end() ? -1 : static_cast<int>(found - kRows.begin());
}

void AddCapped(int& counter, int count) {
    // The 0LL widens the sum before it is clamped, so a counter 1 below the int maximum that gains
    // 5 stops at the maximum instead of overflowing.
    counter = static_cast<int>(std::clamp<long long>(0LL + counter + count, std::numeric_limits<int>::min(),
                                                     std::numeric_limits<int>::max()));
}

bool Contains(const std::vector<std::string>& list, std::string_view value) {
    return std::find(list.begin(), list.end(), value) != list.end();
}

void LogUnknown(const TaskConfigData& task) {
    engine::Log(fmt::format("Main task {} has a type or argument the bar cannot follow: {} {}", task.ID,
                            task.typeId, task.argument_6));
}

}  // namespace

// Any id absent from the table ends the chain, so a gap in the main task ids stops it there. The
// pointer leads into the table's own map and must not be kept across a reload.
const TaskConfigData* TQ_TaskCtr::CurrentTask() {
    const auto& tasks = engine::Single<TQ_ReadJsonMgr>().taskConfigDatas;
    auto found = tasks.find(TQ_ConstInfo::TaskIndex + Info().TaskIndex);
    return found == tasks.end() ? nullptr : &found->second;
}

void TQ_TaskCtr::Init() {
    CallSeam(Seams().showTaskBar);
    // The claim goes off before the check, because CheckTask turns it on for a finished task but
    // does not turn it off for an unfinished one.
    SetTaskBtn(false);
    CheckTask(kNoValue);
}

void TQ_TaskCtr::SetTaskBtn(bool enabled) {
    _claimEnabled = enabled;
    CallSeam(Seams().setTaskButton, enabled);
}

void TQ_TaskCtr::RefreshBar(std::string progress) {
    _progressText = std::move(progress);
    CallSeam(Seams().refreshTaskBar, _progressText);
}

void TQ_TaskCtr::CheckTask(int) {
    const TaskConfigData* task = CurrentTask();
    _chainDone = task == nullptr;
    if (_chainDone) {
        SetTaskBtn(false);
        _progressText.clear();
        CallSeam(Seams().showAllTasksDone);
        return;
    }
    const TQ_SaveInfo& info = Info();
    const std::string_view type = task->typeId, argument = task->argument_6;
    if (type == kill_enemy_count || type == strengthen_slm_level) {
        IsTaskFinish(info.TaskCount, kNoValue);
    } else if (type == strengthen_base_attr_level) {
        const int row = UpgradeRow(argument);
        // Tests the row against the saved list as well, whose length need not match the names.
        if (row < 0 || row >= static_cast<int>(info.UpgradeInfos.size())) return LogUnknown(*task);
        IsTaskFinish(info.UpgradeInfos[row].Level, kNoValue);
    } else if (type == challenge_any_chapte || type == challenge_designated_chapter_level) {
        // Chapter tasks have no count to show: this call only blanks the progress text, and the
        // claim depends on argument_1 being among the beaten bosses.
        IsTaskFinish(kNoValue, kNoValue);
        if (Contains(info.BossFinish, task->argument_1)) SetTaskBtn(true);
    } else if (type == all_summon) {
        // ClaimRewards doesn't reset the summon counts, so summons made before the task came up
        // count towards it.
        if (argument == equip) {
            IsTaskFinish(info.SummonEquipCount, kNoValue);
        } else if (argument == skill) {
            IsTaskFinish(info.SummonSkillCount, kNoValue);
        } else if (argument == partner) {
            IsTaskFinish(info.SummonPetCount, kNoValue);
        } else {
            LogUnknown(*task);
        }
    } else if (type == challenge_copy_chapter) {
        // The order gives the index into DungeonLevel. The target is argument_1, not the row's
        // count: for gold with "5" and a saved level of 3, the bar reads "(3/5)".
        static constexpr std::array<std::string_view, kDungeonsWithKeys> kDungeons{boss, gold, village};
        auto dungeon = std::find(kDungeons.begin(), kDungeons.end(), argument);
        if (dungeon == kDungeons.end()) return LogUnknown(*task);
        IsTaskFinish(info.DungeonLevel[dungeon - kDungeons.begin()], table_text::ToInt(task->argument_1));
    } else {
        LogUnknown(*task);
    }
}

void TQ_TaskCtr::IsTaskFinish(int value, int target) {
    if (value == kNoValue) {
        RefreshBar({});
        return;
    }
    if (target == kNoValue) {
        const TaskConfigData* task = CurrentTask();
        target = task ? task->count : 0;
    }
    // The value is not cut to the target, so 7 of 5 enables the claim and shows "(7/5)".
    if (value >= target) SetTaskBtn(true);
    RefreshBar(fmt::format("({}/{})", value, target));
}

void TQ_TaskCtr::AddTaskCount(std::string_view key) {
    const TaskConfigData* task = CurrentTask();
    // Progress counts only while a task of that kind is current; kills reported during another
    // task are dropped, not saved up.
    if (!task || key != task->typeId) return;
    // Only these two types are measured by TaskCount; CheckTask reads the others from their own
    // saved values.
    if (key != strengthen_slm_level && key != kill_enemy_count) return;
    AddCapped(Info().TaskCount, 1);
    IsTaskFinish(Info().TaskCount, kNoValue);
}

bool TQ_TaskCtr::ClaimRewards() {
    const TaskConfigData* task = CurrentTask();
    if (!task || !_claimEnabled) return false;
    PayReward(*task);
    TQ_SaveInfo& info = Info();
    ++info.TaskIndex;
    info.TaskCount = 0;
    // Must precede CheckTask, which may enable the claim again at once when the next task is
    // already met.
    SetTaskBtn(false);
    CheckTask(kNoValue);
    CallSeam(Seams().refreshLocks);
    CallSeam(Seams().chargeGuide, 0);
    return true;
}

void TQ_TaskCtr::PayReward(const TaskConfigData& task) {
    // The list is an item id followed by an amount. A shorter one pays nothing, yet ClaimRewards
    // still moves on.
    if (task.rewards.size() < 2) return;
    const int item = task.rewards[0], amount = task.rewards[1];
    if (item == kGemItem) {
        if (Seams().flyTaskReward) {
            // When set, this handler takes over the payment; otherwise the credit is begun and
            // landed in one go.
            Seams().flyTaskReward(Lumo::CostType::Gem, std::to_string(amount));
        } else {
            TQ_Mgr& manager = TQ_Mgr::Instance();
            manager.LandCredit(manager.BeginCredit(Lumo::CostType::Gem, std::to_string(amount)));
        }
    } else if (item >= kFirstKeyItem && item < kFirstKeyItem + kDungeonsWithKeys) {
        // Key items are numbered in KeyCount order: 11021002 gives index 1.
        AddCapped(Info().KeyCount[item - kFirstKeyItem], 1);
        CallSeam(Seams().refreshDungeons);
    }
}

void TQ_TaskCtr::AddDailyTaskCount(DailyTaskType type, int count) {
    if (!TQ_Mgr::Instance().UnlockCtr().GetIsUnlock(TQ_ConstInfo::DailyTaskIcon)) return;
    // The enumerator's name is the saved key, so renaming one would orphan its stored count.
    AddCapped(Info().DailyTask[boost::describe::enum_to_string(type, "")], count);
    CallSeam(Seams().refreshDailyTasks);
}

void TQ_TaskCtr::AddDailyTask_7_Count(std::string_view key, int count) {
    if (!TQ_Mgr::Instance().UnlockCtr().GetIsUnlock(TQ_ConstInfo::SevenTask)) return;
    TQ_SaveInfo& info = Info();
    // Progress goes to every day reached so far, at most seven. On day index 3, "week_sign" raises
    // "week_sign0", "week_sign1" and "week_sign2"; at 0 nothing is counted.
    const int days = std::min(info.DayIndex, kEventDays);
    for (int day = 0; day < days; ++day) AddCapped(info.DailyTask_7[fmt::format("{}{}", key, day)], count);
    CallSeam(Seams().refreshSevenDayTasks);
}
