/*
 * Checks how saved records travel between memory and the prefs store. A record made by
 * SaveInfo::Create starts through Init when the store has no readable text under its key, and is
 * otherwise filled from that text; only Save writes it back. Some tests save, restart and load,
 * while others plant text in the prefs before Create, so the stored form itself is under test. The
 * types are described and then registered by macros before the tests use them. The counters in
 * TestRecord show which hooks ran.
 */
#include <gtest/gtest.h>

#include <array>
#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/prefs/prefs.h"
#include "framework/framework_fixture.h"
#include "framework/save/SaveInfo.h"
#include "framework/view/CostType.h"

namespace frameworktest {

struct HeroRecord {
    int Level = 0;
    std::string Attack = "0";
    // Lets the tests compare whole vectors and optionals of heroes in one expectation.
    friend bool operator==(const HeroRecord&, const HeroRecord&) = default;
};
BOOST_DESCRIBE_STRUCT(HeroRecord, (), (Level, Attack))

class Bonus {
public:
    // Makes the class polymorphic: a unique_ptr to Bonus can destroy a TimedBonus, and the
    // dynamic_cast on a loaded Blessing compiles.
    virtual ~Bonus() = default;
    std::string Name;
    BOOST_DESCRIBE_CLASS(Bonus, (), (Name), (), ())
};

class TimedBonus : public Bonus {
public:
    double Seconds = 0;
    // Only the member added here is listed; Name is reached through the base named in the second
    // argument.
    BOOST_DESCRIBE_CLASS(TimedBonus, (Bonus), (Seconds), (), ())
};

// Every kind of member a saved record holds.
class TestRecord : public Lumo::SaveInfo {
public:
    bool IsFirsh = false;
    // Kept as text, so a value with more digits than a double holds survives unchanged. The
    // initial "0" differs from the "100" of Init, which shows whether Init ran.
    std::string Gold = "0";
    engine::DateTime OnlineTime;
    engine::TimeSpan PlacementTime;
    std::vector<int> PetIndex;
    std::array<int, 3> AdSummonCount{};
    std::array<std::array<int, 2>, 2> MinePos{};
    std::map<std::string, int> DailyTask;
    // JSON object keys are strings, so the key 4001 is stored as "4001" and has to be turned back
    // into a number on loading.
    std::map<int, bool> FinishDailyTask;
    std::vector<HeroRecord> Heroes;
    std::optional<HeroRecord> Spare;
    // Declared by its base class; the class name stored with the value decides what is created on
    // loading.
    std::unique_ptr<Bonus> Blessing;
    Lumo::CostType Kind = Lumo::CostType::Gold;

    // Both counters stay out of the description below and so out of the stored text. After a load
    // they tell only what happened to the new object.
    int inits = 0;
    int charges = 0;

    void SetKey() override { SaveInfo_key = "Test_Info"; }
    // The order of this list is the order of the stored members, which the first test relies on
    // when it compares the beginning of the text. A new member has to be added here as well as
    // declared.
    BOOST_DESCRIBE_CLASS(TestRecord, (Lumo::SaveInfo),
                         (IsFirsh, Gold, OnlineTime, PlacementTime, PetIndex, AdSummonCount, MinePos,
                          DailyTask, FinishDailyTask, Heroes, Spare, Blessing, Kind),
                         (), ())

protected:
    // Sets values that differ from the member initializers, so a started game can be told from an
    // object that was merely constructed.
    void Init() override {
        ++inits;
        Gold = "100";
        AdSummonCount = {11, 11, 11};
    }
    // Expected once for each Create, whether the record was started new, loaded or replaced after
    // unreadable text.
    void Charge() override { ++charges; }
};

// A record whose constructor already holds entries.
class PrefilledRecord : public Lumo::SaveInfo {
public:
    // Starting contents that are not empty show the difference between appending, merging and
    // replacing on load.
    std::vector<int> Items{7};
    std::map<std::string, int> Counts{{"a", 1}, {"b", 2}};
    int Kept = 9;
    void SetKey() override { SaveInfo_key = "Prefilled"; }
    BOOST_DESCRIBE_CLASS(PrefilledRecord, (Lumo::SaveInfo), (Items, Counts, Kept), (), ())

protected:
    // Left empty so that the values seen in the test come from the initializers and the stored
    // text alone.
    void Init() override {}
};

}  // namespace frameworktest

#include "framework/save/SaveFields.h"
// Registration uses the full names, the same spelling that appears as $type in the stored text.
// The subtype line pairs a derived class with the base through which a member holds it.
LUMO_SAVE_RECORD(frameworktest::TestRecord);
LUMO_SAVE_RECORD(frameworktest::PrefilledRecord);
LUMO_SAVE_SUBTYPE(frameworktest::TimedBonus, frameworktest::Bonus);

namespace frameworktest {
namespace {

using Lumo::SaveInfo;

class SaveInfoTest : public FrameworkTest {
protected:
    void SetUp() override { world(); }
    // Reads the prefs directly, past SaveInfo, so the tests see the raw text.
    std::string Stored(std::string_view key) { return world().GetPrefs().GetString(key); }
    void Store(std::string_view key, std::string_view text) { world().GetPrefs().SetString(key, text); }
};

TEST_F(SaveInfoTest, WithNothingStoredANewGameStartsAndNothingIsWrittenUntilSaved) {
    auto record = SaveInfo::Create<TestRecord>();
    EXPECT_EQ(record->Key(), "Test_Info");
    EXPECT_EQ(record->inits, 1);
    EXPECT_EQ(record->charges, 1);
    EXPECT_EQ(record->Gold, "100");
    // Init and Charge have run by now, yet the key is absent: creating a record does not store it.
    EXPECT_FALSE(world().GetPrefs().HasKey("Test_Info"));

    record->PetIndex = {3, -1};
    record->FinishDailyTask = {{4001, true}};
    record->Save();
    const std::string text = Stored("Test_Info");
    EXPECT_TRUE(text.starts_with(R"({"$type":"frameworktest::TestRecord","IsFirsh":false,"Gold":"100")"))
        << text;
    EXPECT_NE(text.find(R"("PetIndex":{"$type":"List<Int32>","$values":[3,-1]})"), std::string::npos) << text;
    EXPECT_NE(text.find(R"("FinishDailyTask":{"$type":"Dictionary<Int32,Boolean>","4001":true})"),
              std::string::npos);
    // A fixed array carries its length in the type name, unlike the list above. The three values
    // come from Init.
    EXPECT_NE(text.find(R"("AdSummonCount":{"$type":"Int32[3]","$values":[11,11,11]})"), std::string::npos);
    // An empty optional is written as null, not left out.
    EXPECT_NE(text.find(R"("Spare":null)"), std::string::npos);
    EXPECT_NE(text.find(R"("OnlineTime":"0001-01-01T00:00:00")"), std::string::npos)
        << "the earliest time has no zone";
    EXPECT_NE(text.find(R"("PlacementTime":"00:00:00")"), std::string::npos);
}

TEST_F(SaveInfoTest, ASavedRecordComesBackWholeAfterARestart) {
    {
        // The inner scope destroys this record before the restart, so the values checked
        // afterwards can only come from the store.
        auto record = SaveInfo::Create<TestRecord>();
        record->IsFirsh = true;
        record->Gold = "123456789012345678901234567890.5";
        record->OnlineTime = engine::DateTime::FromParts(2024, 5, 1, 23, 59, 30);
        record->PlacementTime = engine::TimeSpan::FromMinutes(5);
        record->PetIndex = {2, 0, -1};
        record->AdSummonCount = {12, 13, 35};
        record->MinePos = {{{1, 2}, {3, 4}}};
        record->DailyTask = {{"kill_enemy_count", 40}, {"ad_count", 2}};
        // The false entry matters: a task stored as unfinished must come back as an entry, not
        // vanish.
        record->FinishDailyTask = {{4001, true}, {4003, false}};
        record->Heroes = {{3, "1.5"}, {0, "0"}};
        record->Spare = HeroRecord{7, "77"};
        auto bonus = std::make_unique<TimedBonus>();
        bonus->Name = "Blessing2";
        bonus->Seconds = 1800;
        record->Blessing = std::move(bonus);
        record->Kind = Lumo::CostType::Hoe;
        record->Save();
        EXPECT_NE(Stored("Test_Info").find(R"("PlacementTime":"00:05:00")"), std::string::npos);
        EXPECT_NE(Stored("Test_Info").find(R"("OnlineTime":"2024-05-01T23:59:30+00:00")"), std::string::npos);
    }
    Restart();
    auto loaded = SaveInfo::Create<TestRecord>();
    // Init must not run on a loaded record, or its "100" and its elevens would compete with the
    // stored values.
    EXPECT_EQ(loaded->inits, 0);
    EXPECT_EQ(loaded->charges, 1);
    EXPECT_TRUE(loaded->IsFirsh);
    EXPECT_EQ(loaded->Gold, "123456789012345678901234567890.5");
    EXPECT_EQ(loaded->OnlineTime, engine::DateTime::FromParts(2024, 5, 1, 23, 59, 30));
    EXPECT_EQ(loaded->PlacementTime, engine::TimeSpan::FromMinutes(5));
    EXPECT_EQ(loaded->PetIndex, (std::vector<int>{2, 0, -1}));
    EXPECT_EQ(loaded->AdSummonCount, (std::array<int, 3>{12, 13, 35}));
    // Row 1 is {3, 4}, so its first element is 3; rows and columns have not been swapped.
    EXPECT_EQ(loaded->MinePos[1][0], 3);
    EXPECT_EQ(loaded->DailyTask.at("kill_enemy_count"), 40);
    EXPECT_EQ(loaded->FinishDailyTask, (std::map<int, bool>{{4001, true}, {4003, false}}));
    EXPECT_EQ(loaded->Heroes, (std::vector<HeroRecord>{{3, "1.5"}, {0, "0"}}));
    EXPECT_EQ(loaded->Spare, (HeroRecord{7, "77"}));
    // The cast gives null if loading made a plain Bonus, which would have lost Seconds.
    auto* bonus = dynamic_cast<TimedBonus*>(loaded->Blessing.get());
    ASSERT_NE(bonus, nullptr) << "the stored type name chose the class";
    EXPECT_EQ(bonus->Name, "Blessing2");
    EXPECT_EQ(bonus->Seconds, 1800);
    EXPECT_EQ(loaded->Kind, Lumo::CostType::Hoe);
}

TEST_F(SaveInfoTest, LoadingFillsTheRecordInPlace) {
    Store("Prefilled",
          R"({"$type":"frameworktest::PrefilledRecord","Items":{"$type":"List<Int32>","$values":[1,2]},
                         "Counts":{"$type":"Dictionary<String,Int32>","b":5,"c":3}})");
    auto record = SaveInfo::Create<PrefilledRecord>();
    EXPECT_EQ(record->Items, (std::vector<int>{7, 1, 2})) << "a list gets the stored elements after its own";
    // Maps merge by key: "b" goes from 2 to the stored 5, "c" is added, and "a", which the text
    // lacks, stays.
    EXPECT_EQ(record->Counts, (std::map<std::string, int>{{"a", 1}, {"b", 5}, {"c", 3}}));
    EXPECT_EQ(record->Kept, 9) << "a member the text lacks keeps its value";
}

TEST_F(SaveInfoTest, AStoredTimeFromAnotherZoneIsMovedToOurs) {
    // The text has no $type at its top and is still accepted as the record asked for.
    Store("Test_Info", R"({"OnlineTime":"2024-05-01T10:00:00+09:00","PlacementTime":"1.02:03:04.5000000"})");
    auto record = SaveInfo::Create<TestRecord>();
    // 10:00 at nine hours ahead is 01:00 at offset zero, the offset that saving writes.
    EXPECT_EQ(record->OnlineTime, engine::DateTime::FromParts(2024, 5, 1, 1, 0, 0));
    // The part before the first point counts days: 1 day, 2 hours, 3 minutes and 4.5 seconds,
    // 93784.5 seconds in all.
    EXPECT_EQ(record->PlacementTime, engine::TimeSpan::FromSeconds(86400 + 2 * 3600 + 3 * 60 + 4.5));
}

TEST_F(SaveInfoTest, AnUnreadableRecordIsKeptAsideAndANewGameStartsClean) {
    struct Case {
        const char* what;
        const char* text;
    };
    // Each begins with a member that reads well, so that a half-filled record would show.
    const Case cases[] = {
        {"not JSON", R"({"Gold":"555",)"},
        {"a value of the wrong kind", R"({"Gold":"555","IsFirsh":"yes"})"},
        {"a record named as another class",
         R"({"Gold":"555","Spare":{"$type":"frameworktest::Bonus","Level":2}})"},
        {"a class that does not fit the member",
         R"({"Gold":"555","Blessing":{"$type":"frameworktest::HeroRecord","Level":2}})"},
        {"more entries than the array holds", R"({"Gold":"555","AdSummonCount":{"$values":[1,2,3,4]}})"},
        {"a dictionary key that is no number", R"({"Gold":"555","FinishDailyTask":{"day":true}})"},
    };
    // Runs on through the cases, because the prefs live as long as the loop does and each
    // set-aside text gets the next number, from 1 to 6.
    int number = 0;
    for (const Case& each : cases) {
        SCOPED_TRACE(each.what);
        // Replaces the good record that the previous round saved under the same key.
        Store("Test_Info", each.text);
        auto record = SaveInfo::Create<TestRecord>();
        const std::string aside = "Test_Info_unreadable_" + std::to_string(++number);
        EXPECT_EQ(Stored(aside), each.text) << "the unreadable text is kept under a key of its own";
        EXPECT_TRUE(ConsoleHas(aside));
        EXPECT_EQ(record->Gold, "100") << "a clean new game, not a half-filled one";
        EXPECT_EQ(record->inits, 1);
        EXPECT_EQ(record->charges, 1);
        EXPECT_EQ(record->Key(), "Test_Info");
        record->Save();
        EXPECT_EQ(Stored(aside), each.text) << "saving the new game leaves the kept text alone";
    }
}

// Blocking is static and comes after Create, so it also holds for a record that already exists.
// Save then leaves the store untouched, and the given reason can be found in the console.
TEST_F(SaveInfoTest, NoRecordIsSavedOnceSavingIsBlocked) {
    auto record = SaveInfo::Create<TestRecord>();
    SaveInfo::BlockSaving("the boot stopped");
    record->Save();
    EXPECT_FALSE(world().GetPrefs().HasKey("Test_Info"));
    EXPECT_TRUE(ConsoleHas("the boot stopped"));
}

}  // namespace
}  // namespace frameworktest
