#pragma once

// The main task chain, shown one task at a time on the battle screen's task bar, and the counters of
// the daily and seven-day tasks, which their pages compare with their targets. Main task n is the
// task row 51010000 + n; after the last row the bar says that all are done and pays nothing more.

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "framework/pool/PoolBase.h"

struct TaskConfigData;

// The daily counters; a counter's key in the save record is its name.
enum class DailyTaskType {
    kill_enemy_count,
    level_count,
    boss_count,
    gold_count,
    summon_count,
    ad_count,
    task_count
};
BOOST_DESCRIBE_ENUM(DailyTaskType, kill_enemy_count, level_count, boss_count, gold_count, summon_count,
                    ad_count, task_count)

class TQ_TaskCtr : public Lumo::PoolBase {
public:
    // Task types and arguments of the task rows, and the keys of the seven-day counters.
    static constexpr std::string_view kill_enemy_count = "kill_enemy_count",
                                      challenge_any_chapter_count = "challenge_any_chapter_count",
                                      strengthen_base_attr_level = "strengthen_base_attr_level",
                                      challenge_any_chapte = "challenge_any_chapte",
                                      challenge_designated_chapter_level =
                                          "challenge_designated_chapter_level",
                                      challenge_copy_chapter_count = "challenge_copy_chapter_count",
                                      all_summon = "all_summon", equip = "equip", skill = "skill",
                                      partner = "partner", challenge_copy_chapter = "challenge_copy_chapter",
                                      boss = "boss", gold = "gold", village = "village",
                                      watch_ad_count = "watch_ad_count",
                                      completed_task_count = "completed_task_count",
                                      destroy_mine_lattice = "destroy_mine_lattice",
                                      complete_research = "complete_research",
                                      strengthen_slm_level = "strengthen_slm_level", week_sign = "week_sign",
                                      earn_placement_rewards = "earn_placement_rewards",
                                      use_designated_itemId = "use_designated_itemId",
                                      open_fly_box = "open_fly_box", receive_blessings = "receive_blessings";
    static constexpr int kGemItem = 11011001;
    static constexpr int kFirstKeyItem = 11021001;  // then the gold mine's and the goblin village's
    // Shown on the bar once the last task is claimed.
    static constexpr std::string_view kAllDoneText = "AllTasksDone";

    // Shows the bar, disabled, and evaluates the current task.
    void Init();
    // Evaluates the current main task (every caller passes -1) and updates the bar.
    void CheckTask(int index);
    // One unit of progress of a kind that a feature reports.
    void AddTaskCount(std::string_view key);
    // Shows progress on the bar and enables the claim when it reaches the target; value -1 shows none,
    // target -1 stands for the task's count.
    void IsTaskFinish(int value, int target);
    // Whether the bar's claim is enabled.
    bool GetIsTaskFinish() const { return _claimEnabled; }
    // Whether the chain has no task left.
    bool IsChainDone() const { return _chainDone; }
    // The progress text the bar shows after the task's description.
    const std::string& ProgressText() const { return _progressText; }
    // Pays the current task and moves on; refused while the claim is not enabled.
    bool ClaimRewards();

    void AddDailyTaskCount(DailyTaskType type, int count);
    void AddDailyTask_7_Count(std::string_view key, int count);

    // The row of the current main task, or none after the last.
    static const TaskConfigData* CurrentTask();

    BOOST_DESCRIBE_CLASS(TQ_TaskCtr, (Lumo::PoolBase), (), (), ())

private:
    void SetTaskBtn(bool enabled);
    void RefreshBar(std::string progress);
    void PayReward(const TaskConfigData& task);

    bool _claimEnabled = false;
    bool _chainDone = false;
    std::string _progressText;
};
