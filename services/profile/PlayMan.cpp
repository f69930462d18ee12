/*
 * Holds the player profile in memory and mirrors it as JSON in the preferences. The constructor
 * works in a fixed order: it loads or creates the record, compares the day of the last start with
 * today, then puts in the present time and saves. Later changes set a field and go through
 * UpdateAll.
 */
#include "services/profile/PlayMan.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include <array>
#include <random>

#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "services/analytics/RevenueAd.h"
#include "services/utils/SetAside.h"

namespace Ruvo {
namespace {

namespace json = boost::json;

// A missing field counts as read and keeps its default. False means a wrong type or, for an int, a
// number out of range: 3000000000 is refused because it is above INT32_MAX.
template <class T>
bool Read(const json::object& object, std::string_view name, T& field) {
    const json::value* found = object.if_contains(name);
    if (!found) return true;
    if constexpr (std::is_same_v<T, bool>) {
        if (!found->is_bool()) return false;
        field = found->get_bool();
    } else if constexpr (std::is_same_v<T, int>) {
        if (!found->is_int64() || found->get_int64() < INT32_MIN || found->get_int64() > INT32_MAX)
            return false;
        field = int(found->get_int64());
    } else {
        if (!found->is_string()) return false;
        field = std::string(found->get_string());
    }
    return true;
}

}  // namespace

std::string PlayManBean::ToJson() const {
    json::object object;
    object["uuid"] = uuid;
    object["newTimeStr"] = newTimeStr;
    object["lastTimeStr"] = lastTimeStr;
    object["isNew"] = isNew;
    object["loginDay"] = loginDay;
    object["isRemoveAd"] = isRemoveAd;
    object["vipLevel"] = vipLevel;
    return json::serialize(object);
}

std::optional<PlayManBean> PlayManBean::FromJson(std::string_view text) {
    json::error_code error;
    const json::value parsed = json::parse(text, error);
    if (error || !parsed.is_object()) return std::nullopt;
    const json::object& object = parsed.get_object();
    PlayManBean bean;
    // The chain stops at the first field that does not fit, and the partly filled bean is then
    // dropped rather than returned.
    const bool fits = Read(object, "uuid", bean.uuid) && Read(object, "newTimeStr", bean.newTimeStr) &&
                      Read(object, "lastTimeStr", bean.lastTimeStr) && Read(object, "isNew", bean.isNew) &&
                      Read(object, "loginDay", bean.loginDay) &&
                      Read(object, "isRemoveAd", bean.isRemoveAd) && Read(object, "vipLevel", bean.vipLevel);
    if (!fits) return std::nullopt;
    return bean;
}

PlayMan::PlayMan(engine::World& world) : world_(world) {
    Load();
    CountLoginDay();
    // This has to follow CountLoginDay, which needs the previous start's time to tell whether the
    // day has changed.
    player.lastTimeStr = world_.Now().ToString();
    world_.GetPrefs().SetString(kKey, player.ToJson());
}

PlayMan& PlayMan::Instance() {
    return engine::Single<PlayMan>();
}

std::string PlayMan::NewUuid() {
    std::random_device source;
    std::array<std::uint32_t, 4> words{source(), source(), source(), source()};
    // A version-4 identifier: four bits of version, two of variant, the rest random.
    words[1] = (words[1] & 0xffff0fffu) | 0x00004000u;
    // The top two bits become 10, so this word's first digit is 8, 9, a or b: 0xffffffff turns
    // into 0xbfffffff.
    words[2] = (words[2] & 0x3fffffffu) | 0x80000000u;
    // Padding each word to eight digits keeps the length at 32 even when a word is small.
    return fmt::format("{:08x}{:08x}{:08x}{:08x}", words[0], words[1], words[2], words[3]);
}

void PlayMan::Load() {
    engine::Prefs& prefs = world_.GetPrefs();
    if (prefs.HasKey(kKey)) {
        const std::string stored = prefs.GetString(kKey);
        if (auto read = PlayManBean::FromJson(stored)) {
            player = *read;
            return;
        }
        // An unreadable record is handed over here before a new profile replaces it, because the
        // constructor goes on to save under the same key.
        utils::SetAside(prefs, kKey, stored, "the player profile");
    }
    const std::string now = world_.Now().ToString();
    // With lastTimeStr set to now, CountLoginDay normally sees the same date, so a first start
    // stays at day 1.
    player = PlayManBean{.uuid = NewUuid(), .newTimeStr = now, .lastTimeStr = now, .loginDay = 1};
}

void PlayMan::CountLoginDay() {
    const auto last = engine::DateTime::Parse(player.lastTimeStr);
    // A clock set back counts as a new day too: only the same calendar date is the same day.
    if (last && last->Date() == world_.Now().Date()) return;
    // The count is reported before it grows: a stored 3 is sent as 3 and then becomes 4. A last
    // time that cannot be parsed also gets here and counts as a new day.
    Analytics::RevenueAd::Instance().newLoginDay(player.loginDay);
    ++player.loginDay;
}

void PlayMan::Init() {
    // Only that the profile exists matters here.
    (void)player.ToJson();
}

void PlayMan::SetRemoveAd() {
    player.isRemoveAd = true;
    UpdateAll();
}

void PlayMan::SetNew() {
    player.isNew = false;
    UpdateAll();
}

void PlayMan::UpdateAll() {
    engine::Prefs& prefs = world_.GetPrefs();
    prefs.SetString(kKey, player.ToJson());
    // Memory takes over what the preferences return, so the two agree; if that text cannot be
    // read, player keeps its present values.
    if (auto read = PlayManBean::FromJson(prefs.GetString(kKey))) player = *read;
}

}  // namespace Ruvo
