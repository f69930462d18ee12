#pragma once
// One task of the seven-day event: a daily task row whose progress is read from the event's counters
// (or from the level, upgrades and dungeons it asks about), and whose claim the event page supplies.
#include <boost/describe.hpp>

#include <functional>

#include "ui/daily/TQ_DailyTaskItem.h"

class TQ_DailyTask_7_Item : public TQ_DailyTaskItem {
public:
    // The event day of the task, 0 to 6.
    int Day = 0;
    // The claim, set by the page.
    std::function<void()> ClaimDel;

    void Init() override;
    void CheckType() override;
    bool IsEnd() override;
    bool ChangeUI() override;

    int Value() const { return _value; }

    BOOST_DESCRIBE_CLASS(TQ_DailyTask_7_Item, (TQ_DailyTaskItem), (Day), (), ())

private:
    std::string CounterKey() const;
    void LogUnknown(std::string_view what) const;

    int _value = 0;
};
