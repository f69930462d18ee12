/*
 * Keeps a countdown's start time and the shared advertisement record in the preferences. The
 * constructor either resumes from a stored start or stores the present time as a new one, and
 * elapsed time is worked out there from that start. The setters change the record in memory and
 * write it back whole through SaveInfo, after checking Readable so that unreadable text is not
 * replaced.
 */
#include "framework/dormant/records/CountDownTool.h"

#include <boost/json.hpp>

#include "engine/core/world.h"
#include "engine/data/JsonFields.h"
#include "engine/prefs/prefs.h"
#include "framework/dormant/records/StoredText.h"

namespace Lumo {

CountDownTool::CountDownTool(std::string_view key) : infoKey(key) {
    LaodInfo();
}

CountDownTool::CountDownTool(std::string_view key, std::string tagText, engine::TimeSpan length)
    : infoKey(key), tag(std::move(tagText)), _targetTime(length) {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    if (HasKey_DateTime_Now()) {
        const auto start = stored::ReadDate(prefs, DateTime_Now(), error);
        // The unreadable date has set error, so the setters refuse from here on.
        if (!start) return;
        _nowTime = *start;
        _valueTime = engine::Now() - _nowTime;
        LaodInfo();
        return;
    }
    _nowTime = engine::Now();
    prefs.SetString(DateTime_Now(), _nowTime.ToString());
    if (!LaodInfo()) return;
    // Gives a new tag a zero count, since AddAD only visits tags already in AD.
    if (!_info.AD.contains(tag)) {
        _info.AD.emplace(tag, 0);
        SaveInfo();
    }
}

std::string CountDownTool::Info() const {
    return engine::CurrentWorld().GetPrefs().GetString(infoKey);
}

bool CountDownTool::HasKey_DateTime_Now() const {
    return engine::CurrentWorld().GetPrefs().HasKey(DateTime_Now());
}

bool CountDownTool::LaodInfo() {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    // Cleared first, so a missing key or a failed read leaves an empty record, not the previous
    // one.
    _info = {};
    if (!prefs.HasKey(infoKey)) return true;
    return stored::ReadRecord(Info(), infoKey, _info, error);
}

void CountDownTool::SaveInfo() const {
    engine::CurrentWorld().GetPrefs().SetString(infoKey, stored::WriteRecord(_info));
}

void CountDownTool::SetSpeedHour(int hours) {
    if (!Readable() || _info.SpeedHour.contains(tag)) return;
    _info.SpeedHour.emplace(tag, hours);
    SaveInfo();
}

void CountDownTool::AddAD(int count) {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    if (!Readable() || !prefs.HasKey(infoKey)) return;
    // Rereads the record because other countdowns may have stored changes since this one was
    // constructed.
    if (!LaodInfo()) return;
    for (auto& [adTag, watched] : _info.AD) {
        watched += count;
        const auto rate = _info.SpeedHour.find(adTag);
        if (rate == _info.SpeedHour.end()) continue;
        const std::string startKey = adTag + std::string(kStartKeySuffix);
        std::string unreadable;
        const auto start = stored::ReadDate(prefs, startKey, unreadable);
        // Another countdown's unreadable start is left as it is; this one's count still goes on.
        if (!start) continue;
        // An earlier start means more time elapsed: a count of 2 at 3 hours each moves a 10:00
        // start to 04:00.
        const auto earlier = start->Add(engine::TimeSpan::FromHours(-double(count) * rate->second));
        prefs.SetString(startKey, earlier.ToString());
    }
    SaveInfo();
}

int CountDownTool::GetAd() const {
    const auto found = _info.AD.find(tag);
    return found == _info.AD.end() ? 0 : found->second;
}

void CountDownTool::ClearData() {
    if (!Readable()) return;
    engine::CurrentWorld().GetPrefs().DeleteKey(DateTime_Now());
    _info.AD.erase(tag);
    SaveInfo();
}

}  // namespace Lumo
