#include "framework/daily/Lumo_DailyInfo.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace Lumo {

Lumo_DailyInfo::Lumo_DailyInfo() {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    const engine::DateTime now = engine::Now();
    if (!prefs.HasKey(TimeKey())) {
        StoreTime(now);
        return;
    }
    const auto stored = engine::DateTime::Parse(prefs.GetString(TimeKey()));
    if (!stored) {
        // A time that cannot be read counts as none: the clock starts from now, as on the first day.
        engine::LogWarning(
            fmt::format("The sign-in time under {} could not be read; it starts again from now", TimeKey()));
        StoreTime(now);
        return;
    }
    _saveTime = *stored;
    IsDaily();
}

void Lumo_DailyInfo::StoreTime(engine::DateTime time) {
    _saveTime = time;
    engine::CurrentWorld().GetPrefs().SetString(TimeKey(), time.ToString());
}

bool Lumo_DailyInfo::IsDaily() {
    const engine::DateTime today = engine::Now().Date().Add(_testDay);
    _saveTime = _saveTime.Date();
    _valueTime = today - _saveTime;
    return _valueTime.Days() >= 1 && GetDay() < kDays;
}

// A stored count outside 0 to 7 is read as the nearest of them, so that it cannot pick a day button
// that is not there.
int Lumo_DailyInfo::GetDay() const {
    return std::clamp(engine::CurrentWorld().GetPrefs().GetInt(DayKey(), 0), 0, kDays);
}

void Lumo_DailyInfo::Daily() {
    engine::CurrentWorld().GetPrefs().SetInt(DayKey(), GetDay() + 1);
    StoreTime(engine::Now());
}

void Lumo_DailyInfo::SetTestHours(int hours) {
    _testDay = engine::TimeSpan::FromHours(hours);
}

}  // namespace Lumo
