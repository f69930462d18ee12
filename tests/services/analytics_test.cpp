// Events fan out to attribution (when the token table maps them) and to analytics (once it is
// available); milestones are sent once per installation.
#include <gtest/gtest.h>

#include "platform/local/local_records.h"
#include "services/analytics/EvenAnalyticBase.h"
#include "services/analytics/MTrackEvenTxt.h"
#include "services/analytics/ReportManager.h"
#include "services/analytics/RevenueAd.h"
#include "services/services_fixture.h"

namespace {

using Ruvo::Analytics::MTrackEvenTxt;
using Ruvo::Analytics::ReportManager;
using Table = std::map<std::string, std::string, std::less<>>;

// Names and tokens take alternate lines. Reading stops at the first empty or repeated name and
// keeps the pairs read so far, so "b" is lost in the second and third cases. A last name without a
// token gets an empty one. Only the newline separates lines, so a carriage return stays part of
// the text.
TEST(TokenTable, ReadsPairsUntilAnEmptyOrRepeatedName) {
    EXPECT_EQ(MTrackEvenTxt::ReadTable("a\nx1\nb\nx2\n"), (Table{{"a", "x1"}, {"b", "x2"}}));
    EXPECT_EQ(MTrackEvenTxt::ReadTable("a\nx1\na\nx2\nb\nx3"), (Table{{"a", "x1"}}));
    EXPECT_EQ(MTrackEvenTxt::ReadTable("a\nx1\n\nx2\nb\nx3"), (Table{{"a", "x1"}}));
    EXPECT_EQ(MTrackEvenTxt::ReadTable("a\nx1\nb"), (Table{{"a", "x1"}, {"b", ""}}));
    EXPECT_EQ(MTrackEvenTxt::ReadTable("a\r\nx1\r\n"), (Table{{"a\r", "x1\r"}}));
}

class AnalyticsTest : public services_testing::ServicesTest {
protected:
    void SetUp() override { world(); }
    // The cast relies on the fixture's providers being the local recording ones. A test that sets
    // another attribution provider must not call this.
    platform::LocalAttribution& Attribution() {
        return static_cast<platform::LocalAttribution&>(providers().GetAttribution());
    }
    platform::LocalAnalytics& Analytics() {
        return static_cast<platform::LocalAnalytics&>(providers().GetAnalytics());
    }
};

TEST_F(AnalyticsTest, EventsBeforeAnalyticsIsReadyGoToAttributionOnly) {
    ReportManager::Send("MV_Rewarded_Reward");
    ReportManager::Send("Unmapped");
    ReportManager::SendAdEvent("MV_Rewarded_WillShow", "ShopUI", "AdBtn");
    EXPECT_TRUE(Analytics().Record().Of("event").empty());
    // Of the three events only MV_Rewarded_Reward has a token, so attribution receives one call,
    // under the token and not under the event's name.
    ASSERT_EQ(Attribution().Record().Of("event").size(), 1u);
    EXPECT_EQ(Attribution().Record().Of("event")[0].name, "h3xw9p");

    ReportManager::SetOK();
    ReportManager::Send("Unmapped");
    ReportManager::SendAdEvent("MV_Rewarded_WillShow", "ShopUI", "AdBtn");
    const auto logged = Analytics().Record().Of("event");
    // Only the two events sent after SetOK are here. The earlier ones were dropped for analytics,
    // not held back until it became available.
    ASSERT_EQ(logged.size(), 2u);
    EXPECT_EQ(logged[0].name, "Unmapped");
    EXPECT_EQ(logged[1].parameters,
              (std::vector<platform::EventParameter>{{"ad_scenes", "ShopUI"}, {"ad_position", "AdBtn"}}));
    EXPECT_EQ(Attribution().Record().Of("event").size(), 1u);
}

TEST_F(AnalyticsTest, AttributionEventsCarryTheRevenueSoFar) {
    auto& revenue = Ruvo::Analytics::RevenueAd::Instance();
    revenue.add(0.0123);
    revenue.add(0.0100);
    EXPECT_DOUBLE_EQ(revenue.get(), 0.0223);
    ReportManager::Send("MV_Rewarded_Reward");
    // The number sent is the running total, 0.0123 + 0.0100 = 0.0223, and not the last amount
    // added.
    EXPECT_DOUBLE_EQ(Attribution().Record().Of("event").back().number, 0.0223);
    Restart();
    // After the restart the total is read back from what was stored, so it is compared within 1e-7
    // and not as an exact double.
    EXPECT_NEAR(Ruvo::Analytics::RevenueAd::Instance().get(), 0.0223, 1e-7);
}

TEST_F(AnalyticsTest, MilestonesAreSentOncePerInstallation) {
    auto& revenue = Ruvo::Analytics::RevenueAd::Instance();
    revenue.newLoginDay(7);
    revenue.newLoginDay(7);
    EXPECT_EQ(Attribution().Record().Of("event").size(), 1u);
    // The stored flag is what stops the second call from sending. Its key pads the day to four
    // digits.
    EXPECT_EQ(world().GetPrefs().GetInt("a_day_revenue_0007"), 1);

    ReportManager::SetOK();
    auto& series = Ruvo::Analytics::GameFixAnalytic::Instance();
    EXPECT_EQ(series.thresholds.size(), 43u);
    // Each update sends every threshold reached but not yet sent: 12 sends 1, 5 and 10, then 25
    // adds only 20.
    series.updateTime(12);
    series.updateTime(25);
    std::vector<std::string> sent;
    for (const auto& call : Analytics().Record().Of("event")) sent.push_back(call.name);
    EXPECT_EQ(sent,
              (std::vector<std::string>{"game_fix_001", "game_fix_005", "game_fix_010", "game_fix_020"}));

    ReportManager::GameEnd("main", "12", 1);
    ReportManager::GameEnd("main", "12", 1);
    // A level name that is not a number still sends the plain GameEnd event, which is the last one
    // recorded, and no milestone follows it.
    ReportManager::GameEnd("main", "not a level", 1);
    EXPECT_EQ(world().GetPrefs().GetInt("fix_game0012"), 1);
    EXPECT_EQ(Analytics().Record().Of("event").back().name, "GameEnd");
}

}  // namespace
