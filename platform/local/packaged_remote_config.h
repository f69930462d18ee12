#pragma once
// Remote configuration that answers from the values packaged with the game, so that pacing can be
// tuned without a server: "DataAssets/RemoteConfig.txt", one "key = integer" a line, '#' comments.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/analytics/app_services.h"
#include "platform/local/later.h"

namespace platform {

class PackagedRemoteConfig final : public RemoteConfig {
public:
    static constexpr std::string_view kPath = "DataAssets/RemoteConfig.txt";

    // `packaged` is the file's text; nullopt when the game ships none, and a fetch then fails.
    PackagedRemoteConfig(engine::World& world, std::optional<std::string> packaged);
    // Reads the file from the world's content.
    explicit PackagedRemoteConfig(engine::World& world);

    void SetDefaults(std::map<std::string, std::int64_t> defaults, std::function<void()> done) override;
    void Fetch(double cacheExpirySeconds, std::function<void()> done) override;
    FetchStatus LastFetchStatus() const override { return status_; }
    void Activate(std::function<void(bool changed)> done) override;
    std::int64_t GetInt64(std::string_view key) const override;

    // The values of a packaged text; lines that are not "key = integer" are skipped.
    static std::map<std::string, std::int64_t, std::less<>> Parse(std::string_view text);

private:
    Later later_;
    std::optional<std::string> packaged_;
    std::map<std::string, std::int64_t, std::less<>> defaults_, fetched_, active_;
    FetchStatus status_ = FetchStatus::Pending;
};

}  // namespace platform
