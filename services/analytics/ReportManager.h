#pragma once
// Where every event of the services layer leaves: to attribution when the token table maps the
// name, and to analytics once the app-services check has found it available.
#include <string>
#include <string_view>

namespace Ruvo::Analytics {

class ReportManager {
public:
    static void Send(std::string_view name);
    // Attribution only, with the revenue so far in US dollars.
    static void sendTrackEven(std::string_view name);
    // Analytics only, with the placement as "ad_scenes" and "ad_position".
    static void SendAdEvent(std::string_view name, std::string_view scenes, std::string_view position);
    static void GameBegin(std::string_view gameType, std::string_view levelID, bool isRestart);
    static void GameEnd(std::string_view gameType, std::string_view levelID, int result);

    static bool IsOK();
    // Set by start-up once the app services are available; never cleared.
    static void SetOK();
};

}  // namespace Ruvo::Analytics
