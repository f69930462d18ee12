/*
 * Holds the event names as compile-time strings, which AdMediation hands to ReportManager at each
 * stage of an advertisement. A load sends Loading, then Load_Success or Load_Error; a request
 * sends WillShow, then its result.
 */
#pragma once
// The names of the services layer's events.

namespace Ruvo::Analytics {

struct REQ_FIX {
    static constexpr const char* Interstitial_Loading = "MV_Interstitial_Loading";
    static constexpr const char* Interstitial_Load_Success = "MV_Interstitial_Load_Success";
    static constexpr const char* Interstitial_Load_Error = "MV_Interstitial_Load_Error";
    static constexpr const char* Interstitial_WillShow = "MV_Interstitial_WillShow";
    static constexpr const char* Interstitial_Show_Success = "MV_Interstitial_Show_Success";
    static constexpr const char* Interstitial_Show_Error = "MV_Interstitial_Show_Error";
    static constexpr const char* Interstitial_NoAd = "MV_Interstitial_NoAd";
    // Sent when the wait between interstitials is not over; the rewarded kind has no counterpart,
    // as it is not held to that wait.
    static constexpr const char* Interstitial_CD = "MV_Interstitial_CD";
    static constexpr const char* Interstitial_Clicked = "MV_Interstitial_Clicked";
    static constexpr const char* Interstitial_Close = "MV_Interstitial_Close";
    static constexpr const char* Rewarded_Loading = "MV_Rewarded_Loading";
    static constexpr const char* Rewarded_Load_Success = "MV_Rewarded_Load_Success";
    static constexpr const char* Rewarded_Load_Error = "MV_Rewarded_Load_Error";
    static constexpr const char* Rewarded_WillShow = "MV_Rewarded_WillShow";
    static constexpr const char* Rewarded_Show_Success = "MV_Rewarded_Show_Success";
    static constexpr const char* Rewarded_Show_Error = "MV_Rewarded_Show_Error";
    // Covers two cases: nothing was ready, or another advertisement was on screen. An interstitial
    // request refused for the second reason sends nothing.
    static constexpr const char* Rewarded_NoAd = "MV_Rewarded_NoAd";
    static constexpr const char* Rewarded_Reward = "MV_Rewarded_Reward";
    static constexpr const char* Rewarded_Skip = "MV_Rewarded_Skip";
    static constexpr const char* Rewarded_Clicked = "MV_Rewarded_Clicked";
    static constexpr const char* Rewarded_Close = "MV_Rewarded_Close";
    // This name and the next lack the MV_ prefix of the advertisement events.
    static constexpr const char* GameBegin = "GameBegin";
    static constexpr const char* GameEnd = "GameEnd";
};

}  // namespace Ruvo::Analytics
