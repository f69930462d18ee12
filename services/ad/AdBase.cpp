/*
 * Keeps the interstitial clock as text in the preferences, with AD_Last_time mirroring the value
 * last read or written.
 */
#include "services/ad/AdBase.h"

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"

namespace Ruvo::Ad {

AdBase::AdBase(engine::World& world) : AD_Last_time(world.Now().ToString()), world_(world) {}

std::string AdBase::getAdLastTime() {
    engine::Prefs& prefs = world_.GetPrefs();
    // With nothing stored, the present time stands in, but it is not saved.
    AD_Last_time =
        prefs.HasKey(AD_LAST_TIME_KEY) ? prefs.GetString(AD_LAST_TIME_KEY) : world_.Now().ToString();
    return AD_Last_time;
}

bool AdBase::checkAdTimeOut() {
    const auto due = engine::DateTime::Parse(getAdLastTime());
    // A due time equal to now already counts as passed.
    return !due || *due <= world_.Now();
}

void AdBase::setAdLastTime(double seconds) {
    AD_Last_time = world_.Now().AddSeconds(seconds).ToString();
    engine::Prefs& prefs = world_.GetPrefs();
    prefs.SetString(AD_LAST_TIME_KEY, AD_Last_time);
    prefs.Save();
}

}  // namespace Ruvo::Ad
