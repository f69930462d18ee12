// Every piece of equipment is named for what its icon shows: the shape and material that the icon's
// drawing records, put into the name pattern, give the packaged name in each of the five languages.

#include <regex>
#include <set>

#include <gtest/gtest.h>

#include "game/sprite/TQ_SpriteCtr.h"
#include "game/tables/ShippedTables.h"

namespace {

using namespace shipped;

// Both words are kept as the lower-case tags found in the drawing; they later become the ends of
// text keys.
struct Look {
    std::string shape, material;
};

// Gives no value both when the drawing cannot be opened and when it lacks the two attributes side
// by side in this order.
std::optional<Look> LookOfIcon(const std::string& sprite) {
    std::ifstream in(std::string(SOURCE_DIR) + "/content/Art/UI/" + sprite + ".svg");
    if (!in) return std::nullopt;
    std::stringstream text;
    text << in.rdbuf();
    static const std::regex marks(R"re(data-shape="([a-z]+)" data-material="([a-z]+)")re");
    std::smatch found;
    // The match results point into this string, so it needs a name and must live until both groups
    // are copied out.
    const std::string svg = text.str();
    if (!std::regex_search(svg, found, marks)) return std::nullopt;
    return Look{found[1], found[2]};
}

// The written texts, with the pattern pieces that the packaged table leaves out.
const boost::json::object& SourceTexts() {
    // The file is read and parsed on the first call only; later lookups share the same object.
    static const boost::json::object texts = [] {
        std::ifstream in(std::string(SOURCE_DIR) + "/content/Info/texts/items.json");
        std::stringstream text;
        text << in.rdbuf();
        boost::json::parse_options options;
        options.allow_comments = true;
        options.allow_trailing_commas = true;
        return boost::json::parse(text.str(), {}, options).as_object();
    }();
    return texts;
}

// A missing key yields a visible marker such as "<no @EquipName>", so the comparison fails with
// the key in its message instead of throwing.
std::string SourceText(const std::string& key, std::size_t language) {
    const boost::json::value* found = SourceTexts().if_contains(key);
    return found ? std::string(found->as_array().at(language).as_string()) : "<no " + key + ">";
}

// Fills the first occurrence only and returns the text unchanged when the field is absent.
std::string Replace(std::string text, const std::string& field, const std::string& value) {
    const std::size_t at = text.find(field);
    if (at != std::string::npos) text.replace(at, field.size(), value);
    return text;
}

TEST(EquipmentNames, SayTheShapeAndMaterialOfTheIconInEveryLanguage) {
    const auto& rows = T().equipmentConfigDatas;
    // Row and icon are paired by index alone, so unequal counts stop the test before the loop.
    ASSERT_EQ(rows.size(), static_cast<std::size_t>(TQ_SpriteCtr::kEquipIcons));
    std::set<std::string> englishNames;
    std::set<std::string> looks;
    for (std::size_t index = 0; index < rows.size(); ++index) {
        const std::string sprite = TQ_SpriteCtr::EquipIconName(static_cast<int>(index));
        const std::optional<Look> look = LookOfIcon(sprite);
        ASSERT_TRUE(look) << sprite << " records no shape and material";
        // Two icons with the same shape and material would lead to the same name, so each pair may
        // occur once.
        EXPECT_TRUE(looks.insert(look->shape + " " + look->material).second)
            << sprite << " looks like an earlier icon";
        const std::string key = "item_" + rows[index].ID;
        ASSERT_TRUE(HasText(key)) << key;
        const std::vector<std::string>& names = Texts().at(key);
        for (std::size_t language = 0; language < names.size(); ++language) {
            // Fields are found by name, so a language may put the shape before the material. The
            // finished pattern must equal the packaged name exactly.
            std::string expected = SourceText("@EquipName", language);
            expected =
                Replace(expected, "{material}", SourceText("@EquipMaterial." + look->material, language));
            expected = Replace(expected, "{shape}", SourceText("@EquipShape." + look->shape, language));
            EXPECT_EQ(names[language], expected) << key << " (" << sprite << ") in language " << language;
        }
        EXPECT_TRUE(englishNames.insert(names.at(1)).second) << names.at(1) << " names two items";
    }
}

}  // namespace
