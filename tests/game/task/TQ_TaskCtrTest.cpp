/*
 * Checks the chain of main tasks and the daily and seven-day counters on a booted game. A main
 * task moves on in two ways: events sent through AddTaskCount, or state in the save such as levels
 * and beaten bosses, which Init and CheckTask read. A claim pays the finished task and raises
 * TaskIndex, until the index passes the last row of the table. The tests write progress straight
 * into the save, so they must call Init or CheckTask before asking whether the task is finished.
 */
#include "game/task/TQ_TaskCtr.h"

#include <gtest/gtest.h>

#include <boost/json.hpp>

#include "game/GameFixture.h"
#include "game/tables/TQ_ReadJsonMgr.h"

namespace {

using game_testing::GameTest;

class TaskCtrTest : public GameTest {
protected:
    // The callback is set ahead of Boot, so a call made while booting would be counted too.
    TaskCtrTest() {
        seams().showAllTasksDone = [this] { ++allDoneShown; };
        Boot();
    }
    TQ_TaskCtr& tasks() { return mgr().TaskCtr(); }
    // Indices start at 1, so index 1 is row 51010001. An index without a row throws from at().
    const TaskConfigData& Task(int index) { return tables().taskConfigDatas.at(51010000 + index); }
    // The first main task of a type (and argument), by its index.
    int FirstTask(std::string_view type, std::string_view argument = "") {
        // The loop has no bound of its own: when no task matches, Task throws past the last row
        // and the test fails instead of hanging.
        for (int index = 1;; ++index) {
            const TaskConfigData& task = Task(index);
            if (task.typeId == type && (argument.empty() || task.argument_6 == argument)) return index;
        }
    }
    // The count is cleared so that no progress carries over from the previous task. Init comes
    // last because it has to see the new index.
    void Become(int index) {
        info().TaskIndex = index;
        info().TaskCount = 0;
        tasks().Init();
    }
    int allDoneShown = 0;
};

TEST_F(TaskCtrTest, EachTaskTypeIsMetByItsOwnProgress) {
    struct Case {
        std::string type, argument;
        // Called with false and then true on the same save, so each call must set its state in
        // full and not rely on what was there.
        std::function<void(TQ_SaveInfo&, const TaskConfigData&, bool)>
            reach;  // short of the target, or at it
        bool showsProgress;
    };
    const std::vector<Case> cases{
        {"strengthen_base_attr_level", "HpProp",
         [](TQ_SaveInfo& s, const TaskConfigData& t, bool at) {
             s.UpgradeInfos[1].Level = t.count - (at ? 0 : 1);
         },
         true},
        {"strengthen_base_attr_level", "DoubleShotsProp",
         [](TQ_SaveInfo& s, const TaskConfigData& t, bool at) {
             s.UpgradeInfos[6].Level = t.count - (at ? 0 : 1);
         },
         true},
        {"all_summon", "skill",
         [](TQ_SaveInfo& s, const TaskConfigData& t, bool at) {
             s.SummonSkillCount = t.count - (at ? 0 : 1);
         },
         true},
        {"challenge_copy_chapter", "village",
         [](TQ_SaveInfo& s, const TaskConfigData& t, bool at) {
             // The target of this type is the dungeon level in argument_1, not count.
             s.DungeonLevel[2] = std::stoi(t.argument_1) - (at ? 0 : 1);
         },
         true},
        {"challenge_designated_chapter_level", "",
         [](TQ_SaveInfo& s, const TaskConfigData& t, bool at) {
             // The boss is either in the list or not. With no amount to show, the progress text
             // stays empty.
             s.BossFinish.clear();
             if (at) s.BossFinish.push_back(t.argument_1);
         },
         false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type + " " + c.argument);
        const int index = FirstTask(c.type, c.argument);
        const TaskConfigData& task = Task(index);
        // The state is put just short of the target before the task starts; otherwise an earlier
        // case could already have met it.
        c.reach(info(), task, false);
        Become(index);
        EXPECT_FALSE(tasks().GetIsTaskFinish());
        c.reach(info(), task, true);
        // Writing to the save raises no event, so the controller has to be told to look again.
        tasks().CheckTask(-1);
        EXPECT_TRUE(tasks().GetIsTaskFinish());
        EXPECT_EQ(!tasks().ProgressText().empty(), c.showsProgress) << tasks().ProgressText();
    }
}

TEST_F(TaskCtrTest, KillsCountOnlyForAKillTask) {
    // These two asserts hold the table to the values the numbers below rest on: 7 kills leave
    // "(7/8)" and the next one finishes.
    ASSERT_EQ(Task(1).typeId, "kill_enemy_count");
    ASSERT_EQ(Task(1).count, 8);
    for (int kill = 0; kill < 7; ++kill) tasks().AddTaskCount("kill_enemy_count");
    EXPECT_FALSE(tasks().GetIsTaskFinish());
    EXPECT_EQ(tasks().ProgressText(), "(7/8)");
    // An event of another type must not fill the missing eighth unit.
    tasks().AddTaskCount("complete_research");
    tasks().AddTaskCount("kill_enemy_count");
    EXPECT_TRUE(tasks().GetIsTaskFinish());
    EXPECT_EQ(tasks().ProgressText(), "(8/8)");

    // This type takes its progress from the attribute level, so a kill leaves the stored count at
    // 0.
    Become(FirstTask("strengthen_base_attr_level"));
    tasks().AddTaskCount("kill_enemy_count");
    EXPECT_EQ(info().TaskCount, 0);
}

TEST_F(TaskCtrTest, AClaimPaysOnceAndMovesToTheNextTask) {
    for (int kill = 0; kill < 8; ++kill) tasks().AddTaskCount("kill_enemy_count");
    int locksRefreshed = 0;
    seams().refreshLocks = [&] { ++locksRefreshed; };
    ASSERT_TRUE(tasks().ClaimRewards());
    EXPECT_EQ(info().Gem, "30");
    EXPECT_EQ(info().TaskIndex, 2);
    EXPECT_EQ(info().TaskCount, 0);
    EXPECT_FALSE(tasks().GetIsTaskFinish());
    EXPECT_EQ(tasks().ProgressText(), "(1/3)");  // attack level 1 of 3
    EXPECT_EQ(locksRefreshed, 1);
    // The second claim meets task 2 at 1 of 3, so it is refused and the gems stay at 30.
    EXPECT_FALSE(tasks().ClaimRewards());
    EXPECT_EQ(info().Gem, "30");

    // With the chip layer in place the gems are stored at the claim and shown when they land.
    std::vector<TQ_Mgr::CreditId> flying;
    // The handler opens a credit and keeps its id; the gems show only once that id is handed to
    // LandCredit.
    seams().flyTaskReward = [&](Lumo::CostType type, std::string amount) {
        flying.push_back(mgr().BeginCredit(type, std::move(amount)));
    };
    // Level 3 meets the target of task 2, which stood at 1 of 3.
    info().UpgradeInfos[0].Level = 3;
    tasks().CheckTask(-1);
    ASSERT_TRUE(tasks().ClaimRewards());
    EXPECT_EQ(info().Gem, "30");
    Run(1.0);
    // The saved text already holds 60 while info().Gem still shows 30, so the amount in flight is
    // part of the save.
    EXPECT_EQ(boost::json::parse(prefs().GetString(TQ_SaveInfo::kKey)).at("Gem"), "60");
    ASSERT_EQ(flying.size(), 1u);
    mgr().LandCredit(flying[0]);
    EXPECT_EQ(info().Gem, "60");
}

TEST_F(TaskCtrTest, AKeyTaskGivesOneKeyWhateverItsAmount) {
    const int index = FirstTask("challenge_copy_chapter", "boss");
    // The row is changed in place and before Become, so that the task starts with the new reward.
    // Its amount is 2, yet key slot 1 goes from 2 to 3 only.
    world().Single<TQ_ReadJsonMgr>().taskConfigDatas.at(51010000 + index).rewards = {11021002, 2};
    info().DungeonLevel[0] = 5;
    Become(index);
    info().KeyCount = {2, 2, 2, 2};
    ASSERT_TRUE(tasks().ClaimRewards());
    EXPECT_EQ(info().KeyCount, (std::array<int, 4>{2, 3, 2, 2}));
    EXPECT_EQ(info().Gem, "0");
}

TEST_F(TaskCtrTest, AfterTheLastTaskTheBarSaysAllAreDone) {
    // Relies on task ids without gaps: the search stops at the first index whose successor has no
    // row.
    int last = 1;
    while (tables().taskConfigDatas.contains(51010000 + last + 1)) ++last;
    // The last task is met whichever kind it is: counted progress, or the double-shot level.
    info().UpgradeInfos[6].Level = Task(last).count;
    Become(last);
    // Sends one unit at a time and stops once the task is finished, so a task already met by its
    // level gets none. The bound keeps the loop from running on if events don't count.
    for (int unit = 0; unit < Task(last).count && !tasks().GetIsTaskFinish(); ++unit)
        tasks().AddTaskCount(Task(last).typeId);
    ASSERT_TRUE(tasks().GetIsTaskFinish());
    ASSERT_TRUE(tasks().ClaimRewards());
    EXPECT_TRUE(tasks().IsChainDone());
    EXPECT_EQ(allDoneShown, 1);
    const std::string gems = info().Gem;
    EXPECT_FALSE(tasks().ClaimRewards());
    tasks().AddTaskCount("kill_enemy_count");
    EXPECT_EQ(info().Gem, gems);
    // The index rests one past the last row; further events and claims must not move it.
    EXPECT_EQ(info().TaskIndex, last + 1);
    Run(1.0);
    Restart();
    EXPECT_TRUE(tasks().IsChainDone());
}

TEST_F(TaskCtrTest, DailyAndSevenDayCountersCountOnlyWhileOpen) {
    // Neither feature is open yet, so both calls must leave no entry at all, not even a zero.
    tasks().AddDailyTaskCount(DailyTaskType::kill_enemy_count, 1);
    tasks().AddDailyTask_7_Count("kill_enemy_count", 1);
    EXPECT_TRUE(info().DailyTask.empty());
    EXPECT_TRUE(info().DailyTask_7.empty());

    Open("DailyTaskIcon");
    Open("SevenTask");
    // On day index 3 one event raises three counters, with the suffixes 0, 1 and 2.
    info().DayIndex = 3;
    tasks().AddDailyTaskCount(DailyTaskType::summon_count, 11);
    tasks().AddDailyTaskCount(DailyTaskType::summon_count, 1);
    tasks().AddDailyTask_7_Count("kill_enemy_count", 1);
    EXPECT_EQ(info().DailyTask, (std::map<std::string, int>{{"summon_count", 12}}));
    EXPECT_EQ(info().DailyTask_7,
              (std::map<std::string, int>{
                  {"kill_enemy_count0", 1}, {"kill_enemy_count1", 1}, {"kill_enemy_count2", 1}}));
    // The days stop at seven: index 12 still fills suffixes up to 6 and makes no 7.
    info().DayIndex = 12;
    tasks().AddDailyTask_7_Count("open_fly_box", 1);
    EXPECT_EQ(info().DailyTask_7.count("open_fly_box6"), 1u);
    EXPECT_EQ(info().DailyTask_7.count("open_fly_box7"), 0u);
    StartAds();
    // One watched ad feeds both sets of counters, each under its own key.
    ASSERT_TRUE(WatchAd());
    EXPECT_EQ(info().DailyTask.at("ad_count"), 1);
    EXPECT_EQ(info().DailyTask_7.at("watch_ad_count6"), 1);
}

}  // namespace
