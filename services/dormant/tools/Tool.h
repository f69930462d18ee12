#pragma once
// The services layer's small helpers: time stamps, random numbers, a text asset, lists of texts in
// the preferences, a wait for an animation to play through, screen to world, and a deep copy.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/datetime.h"
#include "engine/core/math.h"
#include "engine/core/routine.h"
#include "services/dormant/tools/DeepCopy.h"

namespace engine {
class Component;
class SkeletonPlayer;
}  // namespace engine

namespace Ruvo::UI {

class Tool {
public:
    static constexpr char kLineFeed = '\n';

    // Whole seconds since 1970-01-01 00:00 UTC, rounded to the nearest (halves to even).
    static std::int64_t GetStamp();
    // 1970-01-01 00:00 UTC in local time, plus `seconds`.
    static engine::DateTime ConverIntDataTime(double seconds);
    // 1970-01-01 00:00 taken as local time, in UTC, plus `ticks` of 100 ns.
    static engine::DateTime ConvertUtcToDateTime(std::int64_t ticks);

    // min to max, both included, from a generator seeded afresh from a new random identifier.
    static int GetRandom(int min, int max);
    // 0 to n - 1 in a random order.
    static std::vector<int> RandomTheNum(int n);
    // The text of a packaged text asset ("zipconfig/SkillConfigData", with or without ".json" or
    // ".txt"); nullopt when it is missing or empty.
    static std::optional<std::string> JsonRead(std::string_view name);

    // False, storing nothing, for an empty list.
    static bool SetStringArray(std::string_view key, char separator, const std::vector<std::string>& texts);
    static bool SetStringArray(std::string_view key, const std::vector<std::string>& texts) {
        return SetStringArray(key, kLineFeed, texts);
    }
    // The stored text split at every separator, empty parts kept; empty for an absent key.
    static std::vector<std::string> GetStringArray(std::string_view key, char separator);
    static std::vector<std::string> GetStringArray(std::string_view key) {
        return GetStringArray(key, kLineFeed);
    }
    // As above, and `count` copies of `fallback` for an absent key.
    static std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                                   std::string_view fallback, int count);
    static std::vector<std::string> GetStringArray(std::string_view key, std::string_view fallback,
                                                   int count) {
        return GetStringArray(key, kLineFeed, fallback, count);
    }

    // Runs `action` once the skeleton's clip on that track (the layer) has the given name and has
    // played through; looks once a frame, as a routine on `owner`.
    static void YieldAniFinish(engine::Component& owner, engine::SkeletonPlayer& animator, int layer,
                               std::string_view stateName, std::function<void()> action);
    // The world point under a screen point (pixels, y down) of the main camera, at depth z.
    static engine::Vec3 PointVec2ToVec3(double x, double y, double z);

    template <class T>
    static T DeepCopy(const T& source) {
        return detail::DeepCopy(source);
    }
};

}  // namespace Ruvo::UI
