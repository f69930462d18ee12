/*
 * Serves integer settings from a text held in memory, through three maps: defaults, fetched and
 * active. Fetch parses the text into the fetched map, Activate copies that map over the active
 * one, and lookups try the active values before the defaults. A fetched value therefore has no
 * effect until Activate's deferred work has run.
 */
#include "platform/local/packaged_remote_config.h"

#include <charconv>

#include "engine/assets/assets.h"
#include "engine/core/world.h"

namespace platform {
namespace {

std::string_view Trim(std::string_view text) {
    const auto first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) return {};
    const auto last = text.find_last_not_of(" \t\r");
    return text.substr(first, last - first + 1);
}

}  // namespace

PackagedRemoteConfig::PackagedRemoteConfig(engine::World& world, std::optional<std::string> packaged)
    : later_(world), packaged_(std::move(packaged)) {}

PackagedRemoteConfig::PackagedRemoteConfig(engine::World& world)
    : PackagedRemoteConfig(world, world.GetAssets().ReadText(kPath)) {}

std::map<std::string, std::int64_t, std::less<>> PackagedRemoteConfig::Parse(std::string_view text) {
    std::map<std::string, std::int64_t, std::less<>> values;
    while (!text.empty()) {
        const auto end = text.find('\n');
        // Without a newline, end is npos and substr takes all that remains, so a last line with no
        // line break is still parsed.
        std::string_view line = text.substr(0, end);
        text = end == std::string_view::npos ? std::string_view{} : text.substr(end + 1);
        // The comment goes before '=' is sought, so "a = 5 # b=6" gives key "a" and number "5".
        line = Trim(line.substr(0, line.find('#')));
        const auto equals = line.find('=');
        if (equals == std::string_view::npos) continue;
        const std::string_view key = Trim(line.substr(0, equals));
        const std::string_view number = Trim(line.substr(equals + 1));
        std::int64_t value = 0;
        const auto [rest, fault] = std::from_chars(number.data(), number.data() + number.size(), value);
        // The number must be consumed whole: "12x" stops at the 'x' and is skipped, as are "+5",
        // an empty value and one too large for 64 bits.
        if (key.empty() || fault != std::errc{} || rest != number.data() + number.size()) continue;
        // A repeated key keeps its last valid value.
        values[std::string(key)] = value;
    }
    return values;
}

void PackagedRemoteConfig::SetDefaults(std::map<std::string, std::int64_t> defaults,
                                       std::function<void()> done) {
    // The new defaults replace the old set as a whole and apply at once; only the callback is
    // deferred.
    defaults_.clear();
    defaults_.insert(defaults.begin(), defaults.end());
    later_.Run([done = std::move(done)] {
        if (done) done();
    });
}

void PackagedRemoteConfig::Fetch(double, std::function<void()> done) {
    later_.Run([this, done = std::move(done)] {
        if (packaged_) {
            fetched_ = Parse(*packaged_);
            status_ = FetchStatus::Success;
        } else {
            // packaged_ does not change after construction, so fetched_ is still empty here and an
            // Activate after this reports no change.
            status_ = FetchStatus::Failure;
        }
        if (done) done();
    });
}

void PackagedRemoteConfig::Activate(std::function<void(bool changed)> done) {
    later_.Run([this, done = std::move(done)] {
        // Compared before the copy, since afterwards the two maps are equal.
        const bool changed = active_ != fetched_;
        active_ = fetched_;
        if (done) done(changed);
    });
}

std::int64_t PackagedRemoteConfig::GetInt64(std::string_view key) const {
    if (auto found = active_.find(key); found != active_.end()) return found->second;
    if (auto found = defaults_.find(key); found != defaults_.end()) return found->second;
    return 0;
}

}  // namespace platform
