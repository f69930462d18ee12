/*
 * Checks the records for countdowns, online time and the shop, which are all kept as texts in the
 * preferences. A record object reads its text when it is made, so the tests move the clock, build
 * a new object or restart the world, and then look at what the new object reports. Stored JSON is
 * compared as text, so a renamed key or another order fails as well. A text that cannot be read
 * must mark its object unreadable and stay in the preferences unchanged.
 */
#include <gtest/gtest.h>

#include "engine/prefs/prefs.h"
#include "framework/dormant/records/CountDownTool.h"
#include "framework/dormant/records/OnlineTime.h"
#include "framework/dormant/records/ShopInfo.h"
#include "framework/framework_fixture.h"

namespace {

using engine::TimeSpan;

class DormantRecordsTest : public frameworktest::FrameworkTest {
protected:
    // Makes the world first, so that tests can put texts in the preferences before they build a
    // record.
    void SetUp() override { world(); }
    engine::Prefs& prefs() { return world().GetPrefs(); }
    // Moves the clock alone and runs no frames, so time passes without any update.
    void Pass(TimeSpan span) { clock_.Advance(span); }
};

TEST_F(DormantRecordsTest, AnAdvertisementTakesItsHoursOffEveryCountdownWithARate) {
    {
        Lumo::CountDownTool chest("Chest", TimeSpan::FromHours(2));
        // Making the tool stores the current clock time as the start of the countdown.
        EXPECT_EQ(prefs().GetString("ChestDateTime_Now"), "2024-05-01 12:00:00");
        chest.SetSpeedHour(1);
        chest.SetSpeedHour(3);                                     // the first rate stays
        Lumo::CountDownTool slow("Slow", TimeSpan::FromHours(5));  // no rate: counted, not moved
        chest.AddAD(1);
        EXPECT_EQ(chest.GetAd(), 1);
        EXPECT_EQ(chest.Elapsed(), TimeSpan{}) << "the tool already made sees nothing until made again";
    }
    // The advertisement is counted for both tags, but Slow has no rate. Chest shows 1, not the
    // later 3.
    EXPECT_EQ(prefs().GetString("CountDownTool"), R"({"AD":{"Chest":1,"Slow":1},"SpeedHour":{"Chest":1}})");
    Pass(TimeSpan::FromMinutes(30));
    Lumo::CountDownTool chest("Chest", TimeSpan::FromHours(2));
    // 30 minutes on the clock and one advertisement at one hour make 90, which leaves 30 of the
    // 120.
    EXPECT_EQ(chest.Elapsed(), TimeSpan::FromMinutes(90));
    EXPECT_EQ(chest.GetResidueTime(), TimeSpan::FromMinutes(30));
    Lumo::CountDownTool slow("Slow", TimeSpan::FromHours(5));
    EXPECT_EQ(slow.Elapsed(), TimeSpan::FromMinutes(30));

    // The twin keeps its own record, over the same start keys.
    Lumo::NewCurrencyOrderRequest order("Chest", TimeSpan::FromHours(2));
    // The twin has no advertisement of its own and still sees 90 minutes, so the hour was taken
    // off the stored start time: 12:00 became 11:00, and it is now 12:30.
    EXPECT_EQ(order.Elapsed(), TimeSpan::FromMinutes(90));
    EXPECT_EQ(order.GetAd(), 0);
    EXPECT_FALSE(prefs().HasKey("NewCurrencyOrderRequest_Info")) << "a start already there adds no entry";
    Lumo::NewCurrencyOrderRequest fresh("Gems", TimeSpan::FromHours(1));
    EXPECT_EQ(prefs().GetString("NewCurrencyOrderRequest_Info"), R"({"AD":{"Gems":0},"SpeedHour":{}})");
}

TEST_F(DormantRecordsTest, ACountdownRunsOutAfterItsLastSecondAndClearsItsTag) {
    Lumo::CountDownTool chest("Chest", TimeSpan::FromSeconds(2));
    chest.SetSpeedHour(1);
    // Each call takes one second off without the clock moving: 2, 1, 0 and then -1.
    chest.CountDownUpdate();
    chest.CountDownUpdate();
    EXPECT_TRUE(chest.IsResidueTime()) << "exactly nothing left still counts as time left";
    chest.CountDownUpdate();
    EXPECT_FALSE(chest.IsResidueTime());
    EXPECT_EQ(chest.GetResidueTime(), TimeSpan::FromSeconds(-1));

    chest.ClearData();
    EXPECT_FALSE(prefs().HasKey("ChestDateTime_Now"));
    // The start time and the advertisement count go, while the rate stays for the next countdown
    // under this tag.
    EXPECT_EQ(prefs().GetString("CountDownTool"), R"({"AD":{},"SpeedHour":{"Chest":1}})");
    // A tool without a tag reads the record and writes nothing.
    Lumo::CountDownTool plain;
    EXPECT_EQ(plain.Tag(), "");
    EXPECT_EQ(plain.GetAd(), 0);
    EXPECT_TRUE(plain.Readable());
}

TEST_F(DormantRecordsTest, UnreadableStoredTextsAreReportedAndKept) {
    prefs().SetString("CountDownTool", "{not json");
    Lumo::CountDownTool chest("Chest", TimeSpan::FromHours(2));
    EXPECT_FALSE(chest.Readable());
    EXPECT_NE(chest.Error().find("CountDownTool"), std::string::npos);
    // None of these three calls may write over a record that could not be read.
    chest.SetSpeedHour(1);
    chest.AddAD(1);
    chest.ClearData();
    EXPECT_EQ(prefs().GetString("CountDownTool"), "{not json");

    // Here the start time is the bad text; the record beside it is in order.
    prefs().SetString("BoxDateTime_Now", "yesterday");
    Lumo::NewCurrencyOrderRequest box("Box", TimeSpan::FromHours(1));
    EXPECT_FALSE(box.Readable());

    prefs().SetString("Lumo_OnlineTime", "soon");
    Lumo::OnlineTime online;
    EXPECT_FALSE(online.Readable());
    EXPECT_EQ(online.GetOnlineTime(), TimeSpan{});
    EXPECT_EQ(prefs().GetString("Lumo_OnlineTime"), "soon");

    prefs().SetString("BQ_ShopInfo", R"({"Bows":"many"})");
    Lumo::Lumo_ShopInfo shop;
    EXPECT_FALSE(shop.Readable());
    EXPECT_FALSE(shop.SaveInfo());
    EXPECT_EQ(prefs().GetString("BQ_ShopInfo"), R"({"Bows":"many"})");
    // This is well-formed JSON, so its values are checked as well as its syntax.
    prefs().SetString("BQ_ShopInfo", R"({"Quiver":{"Coins":[1],"Level":-1}})");
    EXPECT_FALSE(Lumo::Lumo_ShopInfo().Readable());
}

TEST_F(DormantRecordsTest, OnlineTimeCountsFromTheFirstRunUntilMovedOn) {
    Lumo::OnlineTime first;
    Pass(TimeSpan::FromHours(3));
    // The world is made anew but the preferences last, so the three hours must come from the
    // stored start.
    Restart();
    Lumo::OnlineTime later;
    EXPECT_EQ(later.GetOnlineTime(), TimeSpan::FromHours(3));
    later.SetOnlineTime();
    Pass(TimeSpan::FromSeconds(5));
    // A new object sees the moved start, so SetOnlineTime has stored it.
    EXPECT_EQ(Lumo::OnlineTime().GetOnlineTime(), TimeSpan::FromSeconds(5));
}

TEST_F(DormantRecordsTest, TheFirstCatalogueOwnsTheFreeItemsOnly) {
    Lumo::Lumo_ShopInfo shop;
    const Lumo::ShopInfo& info = shop.shopInfo;
    // A generic lambda, because the lists hold different item types that share IsHave.
    auto owned = [](const auto& items) {
        std::vector<int> indexes;
        for (std::size_t i = 0; i < items.size(); ++i)
            if (items[i].IsHave()) indexes.push_back(int(i));
        return indexes;
    };
    EXPECT_EQ(owned(info.Bows), std::vector<int>{0});
    EXPECT_EQ(owned(info.Arrows), std::vector<int>{0});
    EXPECT_EQ(owned(info.Players), std::vector<int>{0});
    EXPECT_EQ(owned(info.Aims), std::vector<int>{0});
    EXPECT_TRUE(owned(info.Props).empty());
    EXPECT_TRUE(owned(info.Parts).empty());
    EXPECT_FALSE(info.Quiver.IsHave());
    EXPECT_EQ(info.Bows.size(), 7u);
    EXPECT_EQ(info.Bows[6].Coin, 130000);
    EXPECT_FLOAT_EQ(info.Arrows[4].Stability, 3.5f);
    EXPECT_EQ(info.Quiver.GetCoin(), 3000);
    EXPECT_TRUE(prefs().HasKey("BQ_ShopInfo"));
}

TEST_F(DormantRecordsTest, TheQuiverClimbsItsLevelsAndKeepsThemWhenStored) {
    {
        Lumo::Lumo_ShopInfo shop;
        Lumo::QuiverType& quiver = shop.shopInfo.Quiver;
        for (int i = 0; i < 4; ++i) quiver.Upgrade();
        // Four upgrades reach the top level, 4, where the price is 80000. That is the price of the
        // upgrade still to come, so the quiver is not owned yet.
        EXPECT_EQ(quiver.Coin, 80000);
        EXPECT_EQ(quiver.GetLevel(), 4);
        EXPECT_EQ(quiver.GetCoin(), 80000);
        shop.shopInfo.Props[1].Count = 2;
        // Changes to shopInfo stay in memory until SaveInfo writes them.
        shop.SaveInfo();
    }
    Restart();
    Lumo::Lumo_ShopInfo shop;
    ASSERT_TRUE(shop.Readable()) << shop.Error();
    Lumo::QuiverType& quiver = shop.shopInfo.Quiver;
    EXPECT_EQ(quiver.GetCoin(), 80000) << "the level bought is stored with the quiver";
    // A prop is owned through its count, which was stored as 2.
    EXPECT_TRUE(shop.shopInfo.Props[1].IsHave());
    quiver.Upgrade();
    EXPECT_TRUE(quiver.IsHave());
    // The fifth upgrade buys the quiver: the level stays at 4 and there is no price left to pay.
    EXPECT_EQ(quiver.GetCoin(), 0);
    EXPECT_EQ(quiver.GetLevel(), 4);
}

}  // namespace
