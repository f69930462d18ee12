// Remote values packaged with the game: defaults until a fetch is activated, answers a frame later.
#include <gtest/gtest.h>

#include "platform/local/packaged_remote_config.h"
#include "services/services_fixture.h"

namespace {

using platform::FetchStatus;
using platform::PackagedRemoteConfig;

TEST(PackagedRemoteConfigText, KeepsOnlyKeyEqualsIntegerLines) {
    const auto values = PackagedRemoteConfig::Parse(
        "# pacing\nads_gap = 30\n  ads_gap_reward=45 # two\nbroken\n"
        "ads_time = 1.5\n = 3\nads_level_pass = -2\r\n");
    const std::map<std::string, std::int64_t, std::less<>> expected{
        {"ads_gap", 30}, {"ads_gap_reward", 45}, {"ads_level_pass", -2}};
    EXPECT_EQ(values, expected);
}

class PackagedRemoteConfigTest : public services_testing::ServicesTest {};

TEST_F(PackagedRemoteConfigTest, AnswersOnALaterFrameAndOnlyActivatedValuesCount) {
    PackagedRemoteConfig config(world(), "ads_gap = 30\n");
    bool defaulted = false, fetched = false, activated = false;
    config.SetDefaults({{"ads_gap", 60}, {"ads_time", 1}}, [&] { defaulted = true; });
    config.Fetch(0, [&] { fetched = true; });
    EXPECT_FALSE(defaulted || fetched);
    Frames();
    EXPECT_TRUE(defaulted && fetched);
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(config.GetInt64("ads_gap"), 60);  // fetched, not yet active
    // The callback receives true because activation replaces values: ads_gap goes from its default
    // of 60 to the packaged 30.
    config.Activate([&](bool changed) { activated = changed; });
    Frames();
    EXPECT_TRUE(activated);
    EXPECT_EQ(config.GetInt64("ads_gap"), 30);
    // The package does not name ads_time, so its default outlives the activation. A key found in
    // neither place reads as 0.
    EXPECT_EQ(config.GetInt64("ads_time"), 1);
    EXPECT_EQ(config.GetInt64("unknown"), 0);
}

TEST_F(PackagedRemoteConfigTest, AGameWithoutPackagedValuesFailsItsFetch) {
    // An explicit nullopt stands for a game with no packaged text, which differs from the
    // one-argument constructor used in the next test. The empty callback is allowed.
    PackagedRemoteConfig config(world(), std::nullopt);
    config.Fetch(0, {});
    Frames();
    EXPECT_EQ(config.LastFetchStatus(), FetchStatus::Failure);
}

TEST_F(PackagedRemoteConfigTest, TheShippedValuesAreThePacingDefaults) {
    PackagedRemoteConfig config(world());
    config.Fetch(0, [&] { config.Activate({}); });
    // Activation is requested from inside the fetch callback, so it needs a frame of its own after
    // the one that answers the fetch. No defaults are set, so the numbers below can come only from
    // the packaged values.
    Frames(2);
    ASSERT_EQ(config.LastFetchStatus(), FetchStatus::Success);
    EXPECT_EQ(config.GetInt64("ads_gap"), 60);
    EXPECT_EQ(config.GetInt64("ads_gap_reward"), 60);
    EXPECT_EQ(config.GetInt64("ads_level_pass"), 5);
}

}  // namespace
