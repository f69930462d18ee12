// The player profile: made once, a login day counted on the first start of each calendar day, and
// an unreadable record kept aside rather than overwritten.
#include <gtest/gtest.h>

#include <regex>

#include "engine/prefs/prefs.h"
#include "platform/local/local_records.h"
#include "services/profile/PlayMan.h"
#include "services/services_fixture.h"

namespace {

using Ruvo::PlayMan;

class ProfileTest : public services_testing::ServicesTest {
protected:
    // Gives the event names in the order they were recorded. The cast is unchecked and relies on
    // the fixture's attribution provider being the local one.
    std::vector<std::string> AttributionTokens() {
        std::vector<std::string> tokens;
        auto& attribution = static_cast<platform::LocalAttribution&>(providers().GetAttribution());
        for (const auto& call : attribution.Record().Of("event")) tokens.push_back(call.name);
        return tokens;
    }
    // The clock is moved before the restart so that the new run sees only the new day. The last
    // line matters: the profile is loaded, and the day counted, when Instance is first called.
    void StartOn(int day, int hour = 9) {
        clock_.Set(engine::DateTime::FromParts(2024, 5, day, hour));
        Restart();
        PlayMan::Instance();
    }
};

TEST_F(ProfileTest, TheFirstStartWritesANewProfileAndSendsNoMilestone) {
    PlayMan& profile = PlayMan::Instance();
    EXPECT_TRUE(std::regex_match(profile.GetUUID(), std::regex("[0-9a-f]{32}"))) << profile.GetUUID();
    EXPECT_EQ(profile.player.loginDay, 1);
    EXPECT_FALSE(profile.IsNew());
    EXPECT_EQ(profile.player.newTimeStr, "2024-05-01 12:00:00");
    // Nothing has asked for a save, so the first call to Instance must have written the new
    // profile by itself.
    const auto stored = Ruvo::PlayManBean::FromJson(world().GetPrefs().GetString(PlayMan::kKey));
    ASSERT_TRUE(stored);
    EXPECT_EQ(stored->uuid, profile.GetUUID());
    EXPECT_TRUE(AttributionTokens().empty());
    EXPECT_NE(PlayMan::NewUuid(), PlayMan::NewUuid());
}

TEST_F(ProfileTest, EachNewCalendarDayCountsOnceAndSendsTheEndedDaysMilestoneOnce) {
    const std::string id = PlayMan::Instance().GetUUID();
    StartOn(1, 23);  // the same day again
    EXPECT_EQ(PlayMan::Instance().player.loginDay, 1);
    // Only 10 hours after the previous start at 23:00, yet it counts: dates are compared, not
    // elapsed time.
    StartOn(2);
    StartOn(3);
    EXPECT_EQ(PlayMan::Instance().player.loginDay, 3);
    StartOn(4);
    EXPECT_EQ(PlayMan::Instance().player.loginDay, 4);
    EXPECT_EQ(PlayMan::Instance().GetUUID(), id);
    // "a_day_revenue_0003" is in the token table: it went once, as day 3 ended.
    EXPECT_EQ(AttributionTokens(), std::vector<std::string>{"d1rv03"});
    // A 1 under the event's own name stays in the prefs to mark the milestone as sent.
    EXPECT_EQ(world().GetPrefs().GetInt("a_day_revenue_0003"), 1);
    StartOn(1);  // the clock set back is another day too
    // Going from the 4th back to the 1st still raises the count from 4 to 5, because the test is
    // for a different date and not a later one.
    EXPECT_EQ(PlayMan::Instance().player.loginDay, 5);
}

TEST_F(ProfileTest, RemovingAdvertisementsIsKept) {
    PlayMan::Instance().SetRemoveAd();
    // The restart follows directly, so SetRemoveAd has to store the flag itself.
    Restart();
    EXPECT_TRUE(PlayMan::Instance().IsRemoveAd());
}

TEST_F(ProfileTest, AnUnreadableProfileIsSetAsideAndANewOneBegins) {
    // Three ways to be unreadable: text that is not JSON, JSON that is not an object, and an
    // object whose field has the wrong type.
    for (const char* stored : {"{not json", "[1, 2]", R"({"loginDay": "three"})"}) {
        // Clearing the prefs also drops the copy set aside in the previous round, so the numbering
        // starts at 1 again.
        world().GetPrefs().DeleteAll();
        world().GetPrefs().SetString(PlayMan::kKey, stored);
        Restart();
        PlayMan& profile = PlayMan::Instance();
        EXPECT_EQ(profile.player.loginDay, 1) << stored;
        EXPECT_EQ(profile.GetUUID().size(), 32u);
        EXPECT_EQ(world().GetPrefs().GetString("Morvel_PlayMan__unreadable_1"), stored);
        EXPECT_TRUE(ConsoleHas("Morvel_PlayMan__unreadable_1"));
    }
    Restart();
    world().GetPrefs().SetString(PlayMan::kKey, "{");
    Restart();
    PlayMan::Instance();
    // The prefs were not cleared this time, so copy 1 from the last round is still there and the
    // new one must take number 2 instead of replacing it.
    EXPECT_TRUE(world().GetPrefs().HasKey("Morvel_PlayMan__unreadable_2"));
}

TEST_F(ProfileTest, FieldsLeftOutOfAStoredProfileKeepTheirDefaults) {
    // The last login falls on the same date as the fixture's clock, so loading this record leaves
    // the count at 7. The removal flag is the field left out, and it reads as false.
    world().GetPrefs().SetString(
        PlayMan::kKey,
        R"({"uuid": "0123456789abcdef0123456789abcdef", "loginDay": 7, "lastTimeStr": "2024-05-01 08:00:00"})");
    Restart();
    PlayMan& profile = PlayMan::Instance();
    EXPECT_EQ(profile.GetUUID(), "0123456789abcdef0123456789abcdef");
    EXPECT_EQ(profile.player.loginDay, 7);
    EXPECT_FALSE(profile.IsRemoveAd());
}

}  // namespace
