/*
 * Turns a count into once-only milestone events, using a saved preference named after the event as
 * the mark that it was sent.
 */
#include "services/analytics/EvenAnalyticBase.h"

#include <fmt/format.h>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "services/analytics/ReportManager.h"
#include "services/ui/Singletons.h"

namespace Ruvo::Analytics {

bool EvenAnalyticBase::updateTime(int count) {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    // Goes through all thresholds, so a jump misses none: a first count of 12 sends game_fix_001,
    // game_fix_005 and game_fix_010.
    for (int threshold : thresholds) {
        if (count < threshold) continue;
        // Three digits is a minimum width, so 1100 keeps all four.
        const std::string key = fmt::format("{}{}{:03}", prefix, tag, threshold);
        if (prefs.HasKey(key)) continue;
        ReportManager::Send(key);
        prefs.SetInt(key, 1);
    }
    return true;
}

GameFixAnalytic::GameFixAnalytic() {
    tag = "game_fix_";
    thresholds = {1, 5};
    for (int level = 10; level <= 290; level += 10) thresholds.push_back(level);
    for (int level = 300; level <= 600; level += 50) thresholds.push_back(level);
    for (int level = 700; level <= 1100; level += 100) thresholds.push_back(level);
}

GameFixAnalytic& GameFixAnalytic::Instance() {
    return UI::SingletonNormal<GameFixAnalytic>::Instance();
}

}  // namespace Ruvo::Analytics
