/*
 * Plays the game for a number of days with an automatic player and judges whether its progress
 * keeps the wanted pace. Each day is played in short slices, and after each one, as well as during
 * the player's rounds, the live save is compared with what was last seen to record milestones,
 * task waits and lost bosses. A day ends with a row of figures, and before the next one the game
 * is restarted and its clock moved to the morning. The targets are judged after the days are over;
 * misses are gathered as text, and the result is 0 only if there are none.
 */
#include "driver/campaign.h"

#include <fmt/format.h>
#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/level/TQ_LevelCtr.h"
#include "driver/driver.h"
#include "driver/player.h"
#include "engine/core/world.h"
#include "framework/manager/GameMgrBase.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/unlock/TQ_UnlockCtr.h"

namespace playtest {
namespace {

constexpr double kBootLimit = 10;      // s of game time the boot may take
constexpr double kLook = 1;            // s between two looks at the figures
constexpr double kEarlyHours = 2;      // the first hours, in which tasks must come quickly
constexpr double kQuickTask = 5 * 60;  // s a main task may take in them
constexpr int kWeek = 7, kMonth = 30;
constexpr double kPacedHours = 2;  // the daily play the week and month targets are for
// The save counts levels from 0, so the target of 100 is what the game shows as 101.
constexpr int kWeekLevel = 100;    // levels passed in a week (counted from 0: shown 101)
constexpr int kWeekSevenDayTasks = 60;
constexpr int kLastMainTask = TQ_ConstInfo::MaxTaskIndex - TQ_ConstInfo::TaskIndex;

// The milestones a new player meets, with the minutes each must come within.
struct Milestone {
    const char* name;
    double limitMinutes;
    // Empty until the milestone is reached, then never changed, so it keeps the first time.
    std::optional<double> at;  // s of play
};

// Asks the manager on each call, so nobody has to hold a reference across a restart.
TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

// Drops fractions and lets the hours grow past 24: 3725.9 becomes 1:02:05.
std::string Clock(double seconds) {
    const int whole = int(seconds);
    return fmt::format("{}:{:02}:{:02}", whole / 3600, whole / 60 % 60, whole % 60);
}

bool Booted(Driver& game) {
    return game.RunUntil([] { return TQ_Mgr::Instance().BootFinished(); }, kBootLimit);
}

// Every unlock step the game has answers true, or has been used up by its slot page.
bool EveryFeatureOpen() {
    TQ_UnlockCtr& unlocks = TQ_Mgr::Instance().UnlockCtr();
    for (const auto& [key, info] : Save().UnlockInfos) {
        // An entry without conditions has nothing to open.
        if (info.Unlock.empty()) continue;
        const bool slots = info.Unlock.size() > 1;
        // With several conditions the level counts the slots opened: three conditions need level
        // 3, and level 2 is not enough. With a single one, a level above 0 or a true condition
        // will do.
        if (slots ? info.Level < int(info.Unlock.size()) : !(info.Level > 0 || unlocks.GetIsUnlock(key)))
            return false;
    }
    return true;
}

// Holds the running record between looks. The player's callback keeps a pointer to this object, so
// it must not be copied or moved.
class Campaign {
public:
    explicit Campaign(const CampaignPlan& plan) : plan_(plan), game_({.seed = plan.seed}), player_(game_) {
        // Tasks, levels and features are seen as they change, also in the middle of a round.
        player_.OnPlayed([this] { Look(); });
    }

    int Run() {
        const auto wallStart = std::chrono::steady_clock::now();
        // Without a scene or a finished boot there is nothing to measure, so these two cases
        // return at once without targets or figures.
        if (!game_.OpenError().empty()) return Fail("the scene did not open: " + game_.OpenError());
        // A failure during a day ends the campaign there, since the days after it would build on a
        // broken run.
        for (int day = 1; day <= plan_.days && failures_.empty(); ++day) {
            if (day > 1) NextDay();
            if (!Booted(game_)) return Fail(fmt::format("day {}: the boot did not finish", day));
            PlayDay(day);
        }
        // Taken before the figures are printed, since their last line divides by it.
        wall_ = std::chrono::duration<double>(std::chrono::steady_clock::now() - wallStart).count();
        CheckTargets();
        PrintFigures();
        for (const std::string& failure : failures_) std::printf("FAILED: %s\n", failure.c_str());
        return failures_.empty() ? 0 : 1;
    }

private:
    // The player stops for the day as a phone stops an app, with what the last autosave wrote; the
    // next morning the game starts again.
    void NextDay() {
        game_.Restart();
        const engine::DateTime now = game_.Clock().LocalNow();
        // Nine o'clock on the date after the current one, whatever the hour: stopping at 11:30
        // jumps 21.5 hours. The day's play must be over by then, as the clock only goes forward
        // here.
        const engine::DateTime morning =
            now.Date().Add(engine::TimeSpan::FromDays(1) + engine::TimeSpan::FromHours(9));
        game_.JumpClock(morning - now);
        player_.Rejoin();
    }

    void PlayDay(int day) {
        // The player's time runs on over all days, so the day's end is counted from where the last
        // one stopped.
        const double end = player_.Played() + plan_.hours * 3600;
        const int levelAtStart = Save().Level;
        // Only the day's maximum starts anew. taskSince_ is kept, so a task carried over from
        // yesterday counts its full wait in played time.
        dayLongestWait_ = 0;
        while (player_.Played() < end) {
            // The last slice is cut to what is left, so a day does not overrun by a whole look.
            player_.Play(std::min(kLook, end - player_.Played()));
            Look();
            if (player_.Failure()) {
                failures_.push_back(
                    fmt::format("day {} at {}: {}", day, Clock(player_.Played()), *player_.Failure()));
                return;
            }
        }
        // Look records a wait only when the task changes, so the task still open at the end of the
        // day is measured here. Otherwise a day stuck on one task would show no wait.
        if (player_.Played() - taskSince_ > dayLongestWait_) {
            dayLongestWait_ = player_.Played() - taskSince_;
            longestTask_ = task_;
        }
        days_.push_back({day, Save().Level, Save().TaskIndex, dayLongestWait_, Save().FinishDailyTask_7_Count,
                         Save().Level > levelAtStart});
        const std::string wait = dayLongestWait_ > 0 ? fmt::format("longest wait {} (task {})",
                                                                   Clock(dayLongestWait_), longestTask_)
                                                     : std::string("every main task done");
        std::printf("day %2d: level %d, task %d, %s, seven-day tasks %d, hero level %d, ads %d\n", day,
                    Save().Level + 1, Save().TaskIndex, wait.c_str(), Save().FinishDailyTask_7_Count,
                    Save().HeroInfos.at(Save().HeroIndex).Level + 1, player_.AdsWatched());
        // Shows the progress of a long run at once, even when the output goes to a file or a pipe.
        std::fflush(stdout);
    }

    // Compares the save with the last look and may run any number of times, as it records changes
    // only. It is called from the player's callback as well as from PlayDay.
    void Look() {
        const double now = player_.Played();
        TQ_SaveInfo& save = Save();
        // Past the last main task the bar has nothing to wait for.
        if (task_ > kLastMainTask) taskSince_ = now;
        // If more than one task was finished since the last look, the whole span goes to the
        // first: from task 4 to 6, the time is put down to 4 and task 5 gets none.
        if (save.TaskIndex != task_) {
            const double took = now - taskSince_;
            if (took > dayLongestWait_) {
                dayLongestWait_ = took;
                longestTask_ = task_;
            }
            // The start of the task decides whether it is early: one begun at 1:58:00 that takes
            // six minutes still counts as slow.
            if (taskSince_ < kEarlyHours * 3600 && took > kQuickTask)
                slowEarlyTasks_.push_back(fmt::format("task {} took {}", task_, Clock(took)));
            task_ = save.TaskIndex;
            taskSince_ = now;
        }
        TQ_LevelCtr& level = TQ_Mgr::Instance().LevelCtr();
        // A lost boss sends the level to farming until the boss is challenged again.
        const bool farming = level.IsFail();
        // Counts the moment farming begins, not each look during it, so one lost boss adds one.
        if (farming && !wasFarming_ && now < kEarlyHours * 3600) ++earlyBossLosses_;
        wasFarming_ = farming;

        TQ_UnlockCtr& unlocks = TQ_Mgr::Instance().UnlockCtr();
        const int summons = save.SummonEquipCount + save.SummonSkillCount + save.SummonPetCount;
        // The entries must stand in the order of milestones_, because the loop below pairs them by
        // index.
        const bool reached[] = {!save.BossFinish.empty(),
                                summons > 0,
                                unlocks.GetIsUnlock(TQ_ConstInfo::SkillTab),
                                unlocks.GetIsUnlock(TQ_ConstInfo::PartnerIcon),
                                unlocks.GetIsUnlock(TQ_ConstInfo::DungeonIcon),
                                unlocks.GetIsUnlock(TQ_ConstInfo::TerritoryIcon),
                                EveryFeatureOpen()};
        for (std::size_t i = 0; i < milestones_.size(); ++i) {
            if (milestones_[i].at || !reached[i]) continue;
            milestones_[i].at = now;
            std::printf("%s  %s\n", Clock(now).c_str(), milestones_[i].name);
            std::fflush(stdout);
        }
    }

    void CheckTargets() {
        const double played = player_.Played();
        for (const Milestone& milestone : milestones_) {
            const double limit = milestone.limitMinutes * 60;
            // A milestone that was reached fails if it came late. One that was not fails only if
            // the play lasted as long as its limit, so a campaign of one hour is not blamed for
            // the territory, due at 75 minutes.
            if (milestone.at ? *milestone.at > limit : played >= limit)
                failures_.push_back(fmt::format("{} came {} (within {:.0f} min wanted)", milestone.name,
                                                milestone.at ? "at " + Clock(*milestone.at) : "never",
                                                milestone.limitMinutes));
        }
        // The open task has no finished wait yet, so it is judged by the time it has taken so far.
        if (task_ <= kLastMainTask && taskSince_ < kEarlyHours * 3600 && played - taskSince_ > kQuickTask)
            slowEarlyTasks_.push_back(
                fmt::format("task {} took {} and goes on", task_, Clock(played - taskSince_)));
        for (const std::string& slow : slowEarlyTasks_)
            failures_.push_back("early " + slow + " (5 min at most)");
        // Judged only after the full early hours, since a shorter run may not have met a hard boss
        // yet.
        if (played >= kEarlyHours * 3600 && earlyBossLosses_ == 0)
            failures_.push_back("no boss was lost to in the first hours: the fight is never a challenge");
        // The week and month targets assume at least two hours a day, so plans with less are not
        // held to them.
        const bool paced = plan_.hours >= kPacedHours;
        if (paced && plan_.days >= kWeek) {
            // Rows are added in day order from day 1, so day 7 is at index 6.
            const DayFigures& week = days_.at(kWeek - 1);
            if (week.level < kWeekLevel)
                failures_.push_back(
                    fmt::format("after a week at level {} (past {} wanted)", week.level + 1, kWeekLevel));
            if (week.sevenDayTasks < kWeekSevenDayTasks)
                failures_.push_back(fmt::format("after a week {} seven-day tasks done ({} wanted)",
                                                week.sevenDayTasks, kWeekSevenDayTasks));
        }
        if (paced && plan_.days >= kMonth) {
            // The save's task index must have moved past the last main task; standing on it means
            // it is not done.
            if (days_.at(kMonth - 1).task <= kLastMainTask)
                failures_.push_back(fmt::format("after a month at main task {} (all {} wanted)",
                                                days_.at(kMonth - 1).task, kLastMainTask));
            // Longer campaigns are held to a new level each day only for the first 30 days.
            for (const DayFigures& day : days_)
                if (day.day <= kMonth && !day.gainedLevel)
                    failures_.push_back(fmt::format("day {} gained no level", day.day));
        }
    }

    void PrintFigures() const {
        std::printf("\nfigures (seed %llu, %d days of %.2f h):\n",
                    static_cast<unsigned long long>(plan_.seed), plan_.days, plan_.hours);
        for (const Milestone& milestone : milestones_)
            std::printf("  %-16s %s (within %.0f min)\n", milestone.name,
                        milestone.at ? Clock(*milestone.at).c_str() : "not reached", milestone.limitMinutes);
        std::printf("  bosses lost to in the first %.0f h: %d\n", kEarlyHours, earlyBossLosses_);
        std::printf("  early tasks over 5 min: %zu\n", slowEarlyTasks_.size());
        if (!days_.empty()) {
            const DayFigures& last = days_.back();
            std::printf("  last day: level %d, main task %d, seven-day tasks %d\n", last.level + 1, last.task,
                        last.sevenDayTasks);
        }
        std::printf("  advertisements watched: %d\n", player_.AdsWatched());
        const Player::Uses& used = player_.Used();
        std::printf(
            "  talent levels %d, handbook sets enhanced %d, free gems taken on %d days, extra idle "
            "offers %d, drills %d, bombs %d, better items swapped in %d\n",
            used.talentLevels, used.setsEnhanced, used.freeGemDays, used.extraIdleOffers, used.drills,
            used.bombs, used.slotSwaps);
        std::printf("  game time %s in %.1f s of wall time (%.0f times real time)\n",
                    Clock(player_.Played()).c_str(), wall_, wall_ > 0 ? player_.Played() / wall_ : 0.0);
    }

    int Fail(const std::string& why) {
        std::printf("FAILED: %s\n", why.c_str());
        return 1;
    }

    // The state at the end of one day. PlayDay fills it by position, so a new or moved field must
    // be changed there as well.
    struct DayFigures {
        int day;
        int level;
        int task;
        double longestWait;
        int sevenDayTasks;
        bool gainedLevel;
    };

    CampaignPlan plan_;
    // Declared before the player, which is built on it and so must be created after it and
    // destroyed first.
    Driver game_;
    Player player_;
    // The limits are minutes of play, not of the calendar. The order is that of the array in Look.
    std::vector<Milestone> milestones_{
        {"first boss", 3, {}}, {"first summon", 8, {}}, {"skills", 20, {}},        {"pets", 30, {}},
        {"dungeons", 45, {}},  {"territory", 75, {}},   {"every feature", 240, {}}};
    std::vector<DayFigures> days_;
    std::vector<std::string> failures_;
    std::vector<std::string> slowEarlyTasks_;
    // The task seen at the last look, and the first one of a new record.
    int task_ = 1;
    double taskSince_ = 0;
    double dayLongestWait_ = 0;
    // The task that dayLongestWait_ belongs to; the two are always set together.
    int longestTask_ = 0;
    int earlyBossLosses_ = 0;
    bool wasFarming_ = false;
    double wall_ = 0;
};

}  // namespace

int PlayCampaign(const CampaignPlan& plan) {
    return Campaign(plan).Run();
}

}  // namespace playtest
