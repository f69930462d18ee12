#pragma once

// Three ways to grow the hero: the eight gold-upgraded attributes, one level at a time with a cost
// curve that grows by the last row's rate past the cost table; the talent tree, bought with hero
// points and refundable; and timed research, paid with ore and running in real time, one at a time.
// The state is all in the save record; the stat formulas see the results through the totals.

#include <string>
#include <string_view>

#include <boost/describe.hpp>

#include "engine/core/datetime.h"
#include "framework/pool/PoolBase.h"

class TQ_UpgradeCtr : public Lumo::PoolBase {
public:
    static constexpr std::string_view kCountDownCall = "CountDown";
    static constexpr double kCountDownPeriod = 1.0;  // seconds
    static constexpr double kSkipMinutes = 30;
    static constexpr int kGemsPerMinute = 10;

    // The columns of attribute index 0 to 7; "0" for any other index or a row past the table.
    static std::string GetIncrease(int index);
    static std::string GetCost(int index, int level);
    static std::string GetRate(int index, int level);
    // What the next level of the attribute costs now.
    static std::string GetCurrentCost(int index);

    // One level of the attribute for `cost` gold; false, spending nothing, at its maximum or short.
    bool Upgrade(int index, std::string_view cost);
    // One level of the talent for its hero points; false, spending nothing, at its highest level or
    // short.
    bool UpgradeTalent(int index);
    // Takes back every talent level and returns the hero points spent on them.
    void ResetTalent();

    // Whether the research waits on a parent that is not finished, or has no level left.
    static bool IsStudyLocked(int index);
    static bool IsStudyFinished(int index);
    // Starts a research; refused, spending nothing, while one runs, when it is locked or finished, or
    // when the ore does not cover it.
    bool UpgradeStudy(int index);
    // At boot: resumes the running research's countdown, or completes it when it ran out meanwhile.
    void CheckStudy();
    // The one-second tick of a running research.
    void CountDown();
    // Completes the running research; nothing when none runs.
    void StudyCompletion();
    // Takes 30 minutes off the running research; nothing when none runs.
    void SkipStudyTime();

    // The research page's texts for a remaining time: its gem price (ten per minute, rounded) and
    // the hours, minutes and seconds.
    static std::string StudyGemCount(engine::TimeSpan remaining);
    static std::string StudyingTime(engine::TimeSpan remaining);

    BOOST_DESCRIBE_CLASS(TQ_UpgradeCtr, (Lumo::PoolBase), (), (), ())
};
