// The services layer's own localisation: the first run's language from the device's country, the
// stored choice after that, lookups with their fallbacks, and relabelling by object name.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "platform/local/view_texts.h"
#include "services/language/LanguageManager.h"
#include "services/language/LanguageTool.h"
#include "services/scripted_providers.h"
#include "services/services_fixture.h"

namespace {

using Ruvo::Language::LanguageManager;
using Ruvo::Language::LanguageType;

class LanguageTest : public services_testing::ServicesTest {
protected:
    // The locale is replaced before the tool is added and the frames run, because the country is
    // consulted during that start. With a choice already stored, the country has no effect.
    void FirstRunIn(std::optional<std::string> country) {
        providers().Set(std::make_unique<services_testing::FixedLocale>(std::move(country)));
        world().CreateNode("Tool").Add<Ruvo::Language::LanguageTool>();
        Frames();
    }
    // A result of -1 means that no choice has been stored.
    int Stored() { return world().GetPrefs().GetInt(LanguageManager::kPrefsKey, -1); }
};

TEST_F(LanguageTest, TheFirstRunChoosesByCountryAndLaterRunsKeepTheChoice) {
    struct Case {
        std::optional<std::string> country;
        LanguageType language;
    };
    // A known country without a language of its own here, such as SA, ends in English just as a
    // missing country does.
    const Case cases[] = {{"BR", LanguageType::Br},
                          {"SA", LanguageType::En},
                          {"KR", LanguageType::Kr},
                          {"VN", LanguageType::Vi},
                          {std::nullopt, LanguageType::En}};
    for (const Case& c : cases) {
        // The prefs hold the earlier choice, so without clearing them the second case would keep
        // the language of the first.
        world().GetPrefs().DeleteAll();
        Restart();
        FirstRunIn(c.country);
        EXPECT_EQ(LanguageManager::Instance().LanguageKey, c.language) << c.country.value_or("none");
        EXPECT_EQ(Stored(), int(c.language));
    }
    world().GetPrefs().DeleteAll();
    Restart();
    FirstRunIn("BR");
    // The stored number itself is pinned. Renumbering LanguageType would make choices already
    // saved read as another language.
    EXPECT_EQ(Stored(), 18);
    Restart();
    FirstRunIn("JP");
    EXPECT_EQ(LanguageManager::Instance().LanguageKey, LanguageType::Br);
}

TEST_F(LanguageTest, LookupsFallBackToTheKeyAndSubstituteTheFirstStar) {
    LanguageManager& language = LanguageManager::Instance();
    language.SetLanguage(LanguageType::De);
    EXPECT_EQ(language.GetTextByKey("Buy"), "Kaufen");
    EXPECT_EQ(language.GetTextByKey("No such key"), "No such key");
    EXPECT_EQ(language.GetTextByKey("Reward in * s", "120", nullptr), "Belohnung in 120 s");
    // With an argument but no star, the answer is the key and not the translation, which would be
    // "Kaufen" here.
    EXPECT_EQ(language.GetTextByKey("Buy", "120", nullptr), "Buy");  // no '*' in the text
    language.DicLanguageManager["Two"] = {{"Two", "a*b*c"}};
    language.LanguageKey = LanguageType::En;
    // Only the text up to the second star survives: "a*b*c" with "X" gives "aXb", and the "c" is
    // dropped.
    EXPECT_EQ(language.GetTextByKey("Two", "X", nullptr), "aXb");
    language.LanguageKey = LanguageType::PT;  // a row without that column
    EXPECT_EQ(language.GetTextByKey("Two"), "Two");
    // The local providers' views speak it too.
    language.SetLanguage(LanguageType::JP);
    EXPECT_EQ(platform::GetViewTexts().Text("Cancel"), "キャンセル");
}

TEST_F(LanguageTest, TheTableKeepsTheFirstRowOfAKey) {
    // The trailing tabs fill the row with empty cells for the remaining languages. They are
    // required, since a row with too few cells is rejected, as the short one at the end of this
    // test shows.
    const auto table = ExcelData::ExcelManager::FromText(
        "Key\tEn\n"
        "Buy\tfirst\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n"
        "Buy\tsecond\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\t\n");
    ASSERT_TRUE(table);
    LanguageManager& language = LanguageManager::Instance();
    language.DicLanguageManager.clear();
    // try_emplace leaves an existing key alone, so "first" stays. Assigning through the index
    // operator would let the second row win.
    for (const auto& row : table->_dataArray) language.DicLanguageManager.try_emplace(row.Items[0], row);
    language.LanguageKey = LanguageType::En;
    EXPECT_EQ(language.GetTextByKey("Buy"), "first");
    language.LanguageKey = LanguageType::Fr;  // an empty cell shows the key
    EXPECT_EQ(language.GetTextByKey("Buy"), "Buy");
    std::string error;
    EXPECT_FALSE(ExcelData::ExcelManager::FromText("Key\nBuy\tshort\n", &error));
    EXPECT_NE(error.find("line 2"), std::string::npos) << error;
}

TEST_F(LanguageTest, ToolsRelabelTheirObjectsByNameWhenTheLanguageChanges) {
    // Storing Spanish before the tool starts keeps the country from deciding the language.
    world().GetPrefs().SetInt(LanguageManager::kPrefsKey, int(LanguageType::Es));
    engine::Node& root = world().CreateNode("Tool");
    auto* plain = &world().CreateNode("Txt-Buy", &root).Add<engine::Text>();
    // The object name carries the key and its value: after "Txt-" comes the key "Close in * s",
    // and the "3" after the equals sign takes the place of the star.
    auto* valued = &world().CreateNode("Txt-Close in * s=3", &root).Add<engine::Text>();
    auto* untouched = &world().CreateNode("Label", &root).Add<engine::Text>();
    untouched->SetText("as it was");
    root.Add<Ruvo::Language::LanguageTool>();
    Frames();
    EXPECT_EQ(plain->GetText(), "Comprar");
    EXPECT_EQ(valued->GetText(), "Cerrar en 3 s");
    EXPECT_EQ(untouched->GetText(), "as it was");
    LanguageManager::Instance().SetLanguage(LanguageType::Fr);
    // No frame runs after SetLanguage, so the relabelling has to happen inside that call.
    EXPECT_EQ(plain->GetText(), "Acheter");
}

}  // namespace
