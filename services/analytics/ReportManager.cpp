/*
 * Sends game events to two destinations: attribution, for names the token table knows, and
 * analytics, behind a flag kept in one engine-held ReportState. Until SetOK has run, events for
 * analytics are dropped, not queued. A game end with result 1 also marks a milestone in the
 * preferences, so that each level reports it once.
 */
#include "services/analytics/ReportManager.h"

#include <fmt/format.h>

#include <charconv>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "platform/analytics/app_services.h"
#include "platform/analytics/attribution.h"
#include "platform/providers.h"
#include "services/ad/Morvel.h"
#include "services/analytics/MTrackEvenTxt.h"
#include "services/analytics/REQ_FIX.h"
#include "services/analytics/RevenueAd.h"

namespace Ruvo::Analytics {
namespace {

constexpr const char* kRevenueCurrency = "USD";

struct ReportState {
    bool isOK = false;
};

}  // namespace

bool ReportManager::IsOK() {
    return engine::Single<ReportState>().isOK;
}

void ReportManager::SetOK() {
    engine::Single<ReportState>().isOK = true;
}

// Attribution comes first and outside the flag check, so an event sent before SetOK still reaches
// it.
void ReportManager::Send(std::string_view name) {
    sendTrackEven(name);
    if (IsOK()) platform::GetProviders().GetAnalytics().LogEvent(std::string(name));
}

void ReportManager::sendTrackEven(std::string_view name) {
    const auto token = MTrackEvenTxt::Instance().GetContentByKey(name);
    if (!token) return;
    platform::GetProviders().GetAttribution().TrackEvent(*token, RevenueAd::Instance().rev, kRevenueCurrency);
}

void ReportManager::SendAdEvent(std::string_view name, std::string_view scenes, std::string_view position) {
    if (!IsOK()) return;
    platform::GetProviders().GetAnalytics().LogEvent(
        std::string(name), {{"ad_scenes", std::string(scenes)}, {"ad_position", std::string(position)}});
}

void ReportManager::GameBegin(std::string_view, std::string_view, bool) {
    Send(REQ_FIX::GameBegin);
    ++Ad::Morvel::Instance().playNum;
}

void ReportManager::GameEnd(std::string_view, std::string_view levelID, int result) {
    if (result == 1) {
        int level = 0;
        const auto [end, fault] = std::from_chars(levelID.data(), levelID.data() + levelID.size(), level);
        // Only a decimal level names a milestone; anything else has none to send.
        if (fault == std::errc{} && end == levelID.data() + levelID.size()) {
            // Four digits are a minimum width: level 7 gives "fix_game0007". The same text is the
            // event name and the preference key.
            const std::string key = fmt::format("fix_game{:04}", level);
            engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
            if (!prefs.HasKey(key)) {
                sendTrackEven(key);
                prefs.SetInt(key, 1);
            }
        }
    }
    // Without the flag Send is not reached, so here it holds back attribution too, unlike in
    // GameBegin.
    if (IsOK()) Send(REQ_FIX::GameEnd);
}

}  // namespace Ruvo::Analytics
