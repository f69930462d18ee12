/*
 * Gathers static helpers for time stamps, random numbers, text assets, stored lists, clip waits
 * and screen positions. They keep no state of their own: clock, preferences, assets and view are
 * fetched from the current world at each call, so a world must exist. Only the clip wait goes on
 * after its call, as a routine of the component passed in.
 */
#include "services/dormant/tools/Tool.h"

#include <numeric>
#include <random>

#include "engine/assets/assets.h"
#include "engine/core/component.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/render_system.h"
#include "engine/skeleton/skeleton_player.h"
#include "framework/dormant/cipher/CryptoServices.h"
#include "framework/tool/GameTool.h"

namespace Ruvo::UI {

namespace {

constexpr std::int64_t kTicksPerSecond = engine::TimeSpan::kTicksPerSecond;
constexpr std::size_t kGuidBytes = 16;

engine::DateTime Epoch() {
    return engine::DateTime::FromParts(1970, 1, 1);
}

// Local time's lead on UTC, as the world's clock has it now.
engine::TimeSpan LocalOffset() {
    const engine::Clock& clock = engine::CurrentWorld().GetClock();
    return clock.LocalNow() - clock.UtcNow();
}

// Takes its arguments by value because the routine outlives the call that starts it. It polls once
// a frame and ends without running the action if the animator goes away; for a layer other than 0
// that is its only end.
engine::Routine WaitForClipEnd(engine::Ref<engine::SkeletonPlayer> animator, int layer, std::string stateName,
                               std::function<void()> action) {
    for (;;) {
        // Waiting before the first look means the action never runs inside the starting call.
        co_await engine::NextFrame{};
        engine::SkeletonPlayer* player = animator.Get();
        if (!player) co_return;
        // A skeleton plays one track: layer 0.
        if (layer == 0 && player->CurrentClip() == stateName && player->NormalizedTime() > 1) {
            if (action) action();
            co_return;
        }
    }
}

}  // namespace

std::int64_t Tool::GetStamp() {
    const std::int64_t ticks = (engine::CurrentWorld().GetClock().UtcNow() - Epoch()).Ticks();
    std::int64_t seconds = ticks / kTicksPerSecond;
    const std::int64_t rest = ticks % kTicksPerSecond;
    // Rounds to the nearest second, with halves going to the even one: 1.5 becomes 2, 2.5 stays 2,
    // and 2.6 becomes 3.
    if (rest * 2 > kTicksPerSecond || (rest * 2 == kTicksPerSecond && seconds % 2 != 0)) ++seconds;
    return seconds;
}

engine::DateTime Tool::ConverIntDataTime(double seconds) {
    // Applies the offset in force now, whatever date results: eight hours ahead of UTC, 0 gives
    // 08:00 on 1 January 1970.
    return Epoch().Add(LocalOffset()).AddSeconds(seconds);
}

engine::DateTime Tool::ConvertUtcToDateTime(std::int64_t ticks) {
    // Takes ticks, not seconds, and subtracts the offset: eight hours ahead of UTC, 0 gives 16:00
    // on 31 December 1969.
    return Epoch().Add(engine::TimeSpan(-LocalOffset().Ticks())).Add(engine::TimeSpan(ticks));
}

int Tool::GetRandom(int min, int max) {
    // The distribution below includes both ends and requires min not to exceed max.
    if (max <= min) return min;
    std::uint8_t guid[kGuidBytes] = {};
    Lumo::crypto::RandomBytes(guid);
    // The first four bytes form the seed, lowest first: 1, 2, 0, 0 give 513. Each call seeds a new
    // generator, so no sequence carries over between calls.
    const std::uint32_t seed = std::uint32_t(guid[0]) | std::uint32_t(guid[1]) << 8 |
                               std::uint32_t(guid[2]) << 16 | std::uint32_t(guid[3]) << 24;
    std::mt19937 generator(seed);
    return std::uniform_int_distribution<int>(min, max)(generator);
}

std::vector<int> Tool::RandomTheNum(int n) {
    return Lumo::GameTool::RandomTheNum(n);
}

std::optional<std::string> Tool::JsonRead(std::string_view name) {
    engine::Assets& assets = engine::CurrentWorld().GetAssets();
    // The bare name is tried first. The first file found decides: if it is empty the search ends
    // with nullopt, without trying the next extension.
    for (std::string_view extension : {"", ".json", ".txt"}) {
        std::optional<std::string> text = assets.ReadText(std::string(name) + std::string(extension));
        if (text) return text->empty() ? std::nullopt : text;
    }
    return std::nullopt;
}

bool Tool::SetStringArray(std::string_view key, char separator, const std::vector<std::string>& texts) {
    // An empty list leaves the value already stored under the key untouched.
    if (texts.empty()) return false;
    std::string joined = texts.front();
    // The separator is not escaped, so texts must not contain it: "a,b" joined with ',' reads back
    // as two texts.
    for (std::size_t i = 1; i < texts.size(); ++i) (joined += separator) += texts[i];
    engine::CurrentWorld().GetPrefs().SetString(key, joined);
    return true;
}

std::vector<std::string> Tool::GetStringArray(std::string_view key, char separator) {
    const engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    if (!prefs.HasKey(key)) return {};
    const std::string text = prefs.GetString(key);
    std::vector<std::string> parts;
    std::size_t from = 0;
    for (std::size_t at; (at = text.find(separator, from)) != std::string::npos; from = at + 1)
        parts.push_back(text.substr(from, at - from));
    // The rest after the last separator counts even when empty: "a,,b" gives three parts, and a
    // stored empty text gives one empty part.
    parts.push_back(text.substr(from));
    return parts;
}

std::vector<std::string> Tool::GetStringArray(std::string_view key, char separator, std::string_view fallback,
                                              int count) {
    // The fallback serves only a missing key; a stored list keeps its own length, whatever `count`
    // says. A negative count is raised to 0, as the cast would turn it into a huge size.
    if (!engine::CurrentWorld().GetPrefs().HasKey(key))
        return std::vector<std::string>(std::size_t(std::max(count, 0)), std::string(fallback));
    return GetStringArray(key, separator);
}

void Tool::YieldAniFinish(engine::Component& owner, engine::SkeletonPlayer& animator, int layer,
                          std::string_view stateName, std::function<void()> action) {
    owner.StartRoutine(WaitForClipEnd(&animator, layer, std::string(stateName), std::move(action)));
}

engine::Vec3 Tool::PointVec2ToVec3(double x, double y, double z) {
    const engine::Vec3 world = engine::CurrentWorld().Single<engine::RenderSystem>().View().ToWorld({x, y});
    // Only x and y come from the view; the caller's z replaces the converted depth.
    return {world.x, world.y, z};
}

}  // namespace Ruvo::UI
