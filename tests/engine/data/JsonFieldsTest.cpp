/*
 * Checks reading JSON into described structs and writing them back. ReadJson goes through the
 * members that Boost.Describe lists, descends into nested records, lists and maps, and throws a
 * FieldError whose text starts with the path to the bad value. Chest holds the supported kinds of
 * member, and Clock shows a type that brings its own JsonCodec. The Read and ErrorOf helpers turn
 * a JSON text into a filled Chest or an error message for comparison.
 */
#include "engine/data/JsonFields.h"

#include <gtest/gtest.h>

namespace {

enum class Tint { Plum, Gold };

struct Reward {
    std::string itemId;
    // A default other than zero, so a test can tell a kept default from a zeroed value.
    int amount = 1;
};
BOOST_DESCRIBE_STRUCT(Reward, (), (itemId, amount))

struct Named {
    std::string Name = "none";
};
BOOST_DESCRIBE_STRUCT(Named, (), (Name))

// A described base and one of everything a record may hold.
struct Chest : Named {
    int Level = 3;
    float Speed = 0.5f;
    bool IsOpen = false;
    Tint Colour = Tint::Plum;
    std::vector<int> Label;
    std::array<int, 3> Keys{2, 2, 2};
    std::map<int, std::string> Study;
    std::unordered_map<std::string, int> Counters;
    std::optional<Reward> Bonus;
    std::vector<Reward> Rewards;
};
// The order here, after the base's members, is the order in which WriteJson puts them out.
BOOST_DESCRIBE_STRUCT(Chest, (Named),
                      (Level, Speed, IsOpen, Colour, Label, Keys, Study, Counters, Bonus, Rewards))

// A type with a JSON form of its own: "mm:ss".
struct Clock {
    int seconds = 0;
};

}  // namespace

// A specialization has to be declared in a namespace enclosing its template, which is why the
// unnamed namespace closes before it and opens again after.
template <>
struct engine::data::JsonCodec<Clock> {
    static void Read(const boost::json::value& json, Clock& target) {
        std::string text(json.as_string());
        // Checks the shape before cutting: "4 min" also has five characters but no colon at index
        // 2. The throw carries no path; the reader around the codec adds it.
        if (text.size() != 5 || text[2] != ':') throw std::invalid_argument("expected mm:ss");
        target.seconds = std::stoi(text.substr(0, 2)) * 60 + std::stoi(text.substr(3));
    }
    static boost::json::value Write(const Clock& clock) {
        // The inverse of Read: 247 gives 247 / 60 = 4 and 247 % 60 = 7, so "04:07". The result
        // keeps five characters for 0 to 5999 seconds.
        return boost::json::value(fmt::format("{:02}:{:02}", clock.seconds / 60, clock.seconds % 60));
    }
};

namespace {

struct Blessing {
    std::vector<Clock> Times;
};
BOOST_DESCRIBE_STRUCT(Blessing, (), (Times))

Chest Read(std::string_view text, engine::data::ReadOptions options = {}) {
    Chest chest;
    engine::data::ReadJson(boost::json::parse(text), chest, options);
    return chest;
}

// Returns the message, or "no error" if reading succeeds. Only FieldError is caught, so malformed
// JSON or another exception fails the test instead of passing for a field error.
std::string ErrorOf(std::string_view text, engine::data::ReadOptions options = {}) {
    try {
        Read(text, options);
    } catch (const engine::data::FieldError& error) {
        return error.what();
    }
    return "no error";
}

TEST(JsonFields, FillsMembersAndKeepsDefaultsOfMissingOrNullOnes) {
    Chest chest = Read(R"({"Name": 7, "Level": null, "Speed": 2, "IsOpen": true, "Colour": 1,
        "Label": [4, 5], "Keys": [0, null, 5], "Study": {"3": "0.25"}, "Counters": {"kill": 9},
        "Bonus": {"itemId": "11011001"}, "Rewards": [{"amount": 4}, null]})");
    EXPECT_EQ(chest.Name, "7");  // a number where text is meant is taken as its text
    EXPECT_EQ(chest.Level, 3);
    EXPECT_FLOAT_EQ(chest.Speed, 2.0f);
    EXPECT_TRUE(chest.IsOpen);
    EXPECT_EQ(chest.Colour, Tint::Gold);
    EXPECT_EQ(chest.Label, (std::vector<int>{4, 5}));
    // The null entry keeps the array's default of 2 in its place. In a vector there is no earlier
    // entry to keep, so a null becomes a default Reward, as checked below.
    EXPECT_EQ(chest.Keys, (std::array<int, 3>{0, 2, 5}));
    // JSON keys are text, so "3" is converted to the map's int key.
    EXPECT_EQ(chest.Study.at(3), "0.25");
    EXPECT_EQ(chest.Counters.at("kill"), 9);
    ASSERT_TRUE(chest.Bonus);
    EXPECT_EQ(chest.Bonus->itemId, "11011001");
    EXPECT_EQ(chest.Bonus->amount, 1);
    ASSERT_EQ(chest.Rewards.size(), 2u);
    EXPECT_EQ(chest.Rewards[0].amount, 4);
    EXPECT_EQ(chest.Rewards[1].amount, 1);
}

TEST(JsonFields, NamesThePathOfAValueThatDoesNotFit) {
    struct Case {
        std::string_view json;
        std::string_view error;
    };
    // The number cases differ in kind: 2.5 has a fraction, 4294967296 is 2 to the power 32 and too
    // large for the int, and 1e300 is parsed as a double. A fault in the outermost value has no
    // path, so its message begins directly with what was expected.
    const Case cases[] = {
        {R"({"Level": "3"})", "Level: expected whole number, found text"},
        {R"({"Level": 2.5})", "Level: expected a whole number, found 2.5"},
        {R"({"Level": 4294967296})", "Level: number out of range: 4294967296"},
        {R"({"Level": 1e300})", "Level: expected a whole number, found 1e+300"},
        {R"({"Name": [1]})", "Name: expected text, found list"},
        {R"({"IsOpen": 1})", "IsOpen: expected true or false, found whole number"},
        {R"({"Rewards": [{}, {"amount": "x"}]})", "Rewards[1].amount: expected whole number, found text"},
        {R"({"Keys": [1, 2]})", "Keys: expected 3 entries, found 2"},
        {R"({"Study": {"three": "x"}})", "Study: key \"three\" is not a whole number"},
        {R"([1, 2])", "expected object, found list"},
    };
    for (const Case& c : cases) EXPECT_EQ(ErrorOf(c.json), c.error) << c.json;
}

TEST(JsonFields, RejectsUnknownMembersOnlyWhenAsked) {
    // Differs from itemId only in the case of its last letter, so names must match exactly. The
    // option also has to reach records nested in a list.
    std::string_view text = R"({"Rewards": [{"itemID": "5"}]})";
    EXPECT_EQ(ErrorOf(text), "no error");
    EXPECT_EQ(ErrorOf(text, {.rejectUnknownMembers = true}), "Rewards[0].itemID: no such member");
}

TEST(JsonFields, WritesMembersInDeclaredOrderAndReadsThemBack) {
    Chest chest;
    chest.Name = "lamp";
    chest.Label = {1};
    chest.Study = {{2, "0.1"}};
    chest.Bonus = Reward{"11070001", 5};
    boost::json::value written = engine::data::WriteJson(chest);

    std::vector<std::string_view> order;
    // A boost::json object keeps its members in insertion order, so this shows the order of
    // writing. The views point into written, which has to outlive them.
    for (const auto& member : written.as_object()) order.push_back(member.key());
    EXPECT_EQ(order, (std::vector<std::string_view>{"Name", "Level", "Speed", "IsOpen", "Colour", "Label",
                                                    "Keys", "Study", "Counters", "Bonus", "Rewards"}));
    EXPECT_EQ(written.at("Study").at("2"), "0.1");

    Chest copy;
    engine::data::ReadJson(written, copy, {.rejectUnknownMembers = true});
    // Chest has no equality operator, so the two are compared as serialized text. Rejecting
    // unknown members on the way back also proves that the names written are the names read.
    EXPECT_EQ(boost::json::serialize(engine::data::WriteJson(copy)), boost::json::serialize(written));
}

TEST(JsonFields, UsesATypesOwnCodecAndReportsItsFaultsAtThePath) {
    Blessing blessing;
    engine::data::ReadJson(boost::json::parse(R"({"Times": ["04:07", "00:30"]})"), blessing);
    ASSERT_EQ(blessing.Times.size(), 2u);
    // 4 * 60 + 7 = 247.
    EXPECT_EQ(blessing.Times[0].seconds, 247);
    EXPECT_EQ(boost::json::serialize(engine::data::WriteJson(blessing)), R"({"Times":["04:07","00:30"]})");
    try {
        engine::data::ReadJson(boost::json::parse(R"({"Times": ["04:07", "4 min"]})"), blessing);
        // Reached only if the bad text was accepted; without it, a read that throws nothing would
        // pass the test.
        ADD_FAILURE() << "a bad clock was read";
    } catch (const engine::data::FieldError& error) {
        EXPECT_STREQ(error.what(), "Times[1]: expected mm:ss");
    }
}

}  // namespace
