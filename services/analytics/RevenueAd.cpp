/*
 * Keeps the running advertisement revenue in memory and writes it to the preferences at each
 * addition, so the next start resumes from it. Day milestones leave through ReportManager, which
 * reads the same total back through Instance.
 */
#include "services/analytics/RevenueAd.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "services/analytics/ReportManager.h"

namespace Ruvo::Analytics {

RevenueAd::RevenueAd(engine::World& world) : rev(world.GetPrefs().GetFloat(kKey, 0)), world_(world) {}

RevenueAd& RevenueAd::Instance() {
    return engine::Single<RevenueAd>();
}

void RevenueAd::add(double amount) {
    rev += amount;
    // Stored as a float, so a reloaded total can lose the lowest digits of the double.
    world_.GetPrefs().SetFloat(kKey, float(rev));
}

std::string RevenueAd::DayKey(int dayNum) {
    return fmt::format("a_day_revenue_{:04}", dayNum);
}

void RevenueAd::newLoginDay(int dayNum) {
    const std::string key = DayKey(dayNum);
    if (world_.GetPrefs().HasKey(key)) return;
    ReportManager::sendTrackEven(key);
    world_.GetPrefs().SetInt(key, 1);
}

}  // namespace Ruvo::Analytics
