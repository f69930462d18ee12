#pragma once
// The seven-day sign-in clock: the time of the last sign-in and the number of days signed, under
// preference keys of its own ("Lumo_DailyInfoDateTime_Now", "yyyy-MM-dd HH:mm:ss" local time, and
// "Lumo_DailyInfoDateTime_Day"). A day can be signed once the calendar date has changed since the
// last sign-in, seven times in all; a late-evening sign-in allows the next just after midnight.
#include <string>

#include "engine/core/datetime.h"

namespace Lumo {

class Lumo_DailyInfo {
public:
    static constexpr int kDays = 7;

    // Stores the current time as the last sign-in when there is none yet.
    Lumo_DailyInfo();

    // Whether a new day can be signed now.
    bool IsDaily();
    // The days signed, 0 to 7.
    int GetDay() const;
    // Records one more signed day, now.
    void Daily();
    // Moves "today" by that many hours, for trying the page out.
    void SetTestHours(int hours);

    const std::string Tag = "Lumo_DailyInfo";

private:
    std::string TimeKey() const { return Tag + "DateTime_Now"; }
    std::string DayKey() const { return Tag + "DateTime_Day"; }
    void StoreTime(engine::DateTime time);

    engine::DateTime _saveTime;
    engine::TimeSpan _valueTime;
    engine::TimeSpan _testDay;
};

}  // namespace Lumo
