/*
 * Drives the localisation table from JSON written to a temporary folder through to the text shown
 * on labels. Before each test the data is loaded, the table is built from it and English is
 * chosen. SetLanguage binds a label to a key, while GetLanguage only returns the text. A change of
 * index rewrites the bound labels and hands the choice to the fake host. The last test puts bad
 * files in place and restarts the world with a fresh content read.
 */
#include <gtest/gtest.h>

#include "engine/render/text.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/framework_fixture.h"
#include "framework/language/CompositeFormat.h"
#include "framework/language/LanguageMgr.h"

namespace frameworktest {
namespace {

using Lumo::LanguageMgr;

class LanguageMgrTest : public FrameworkTest {
protected:
    void SetUp() override {
        // Six rows give five keys, because Title stands twice. Element 0 is the key, so a language
        // index n reads element n + 1: index 3 gives element 4, the Korean text. The Short row
        // ends after its English text, at element 2.
        Write("Info/LocalizeData.json", R"({"LevelDataInfo": [
            {"Info": ["Title", "标题", "Title", "標題", "제목", "タイトル"]},
            {"Info": ["TwoLines", "上;下", "Top;Bottom", "上;下", "위;아래", "上;下"]},
            {"Info": ["Unlock", "{0}级解锁", "Unlocks at Lv.{0}", "{0}級解鎖", "Lv.{0} 해금", "Lv.{0}で解放"]},
            {"Info": ["Plain", "无", "No number", "無", "없음", "なし"]},
            {"Info": ["Title", "重复", "Repeated", "重複", "반복", "重複"]},
            {"Info": ["Short", "短", "Short one"]}]})");
        Write("Info/Other.json", R"({"LevelDataInfo": [{"Info": ["a", "b"]}]})");
        world();
        // The table is built from the loaded data, so loading has to come first. A fatal failure
        // here keeps the test body from running.
        ASSERT_TRUE(Lumo::LoadDataMgr::LoadData());
        ASSERT_TRUE(LanguageMgr::SetLocalizeDatas());
        LanguageMgr::SetIndex(Lumo::LanguageMgr::kEnglish);
    }
    engine::Text& Label() { return world().CreateNode("Label").Add<engine::Text>(); }
};

TEST_F(LanguageMgrTest, LabelsShowTheTextOfTheirKeyAndBreakLinesWhereTheTableSaysSo) {
    EXPECT_EQ(LanguageMgr::LocalizeDataCount(), 5);
    EXPECT_NE(Lumo::LoadDataMgr::Find("Other"), nullptr);
    engine::Text& label = Label();
    LanguageMgr::SetLanguage(label, "TwoLines");
    EXPECT_EQ(label.text, "Top\nBottom");
    EXPECT_EQ(LanguageMgr::GetLanguage("TwoLines"), "Top;Bottom") << "only labels break lines";
    LanguageMgr::SetLanguage(label, "Title");
    EXPECT_EQ(label.text, "Title") << "the first row of a key wins";
    LanguageMgr::SetLanguage(label, "NoSuchKey");
    EXPECT_EQ(label.text, "NoSuchKey");
    EXPECT_EQ(LanguageMgr::GetLanguage("NoSuchKey", {"1"}), "NoSuchKey");
}

TEST_F(LanguageMgrTest, FormattedTextsTakeTheirArgumentsOnlyWhereTheyHavePlaceholders) {
    engine::Text& label = Label();
    LanguageMgr::SetLanguage(label, "Unlock", {"20"});
    EXPECT_EQ(label.text, "Unlocks at Lv.20");
    // Plain has no {0}, so the argument is dropped and the text comes out unchanged.
    LanguageMgr::SetLanguage(label, "Plain", {"20"});
    EXPECT_EQ(label.text, "No number");
    EXPECT_EQ(LanguageMgr::GetLanguage("Unlock", {"3;4"}), "Unlocks at Lv.3;4");
}

TEST_F(LanguageMgrTest, SwitchingTheLanguageRedrawsEveryBoundLabelAndStoresTheChoice) {
    engine::Text& title = Label();
    engine::Text& unlock = Label();
    engine::Text& both = Label();
    engine::Text& missing = Label();
    LanguageMgr::SetLanguage(title, "Title");
    LanguageMgr::SetLanguage(unlock, "Unlock", {"5"});
    // This label gets a formatted binding and then a plain one. It shows "Title" for the moment,
    // but the formatted binding survives and has the last word when the language changes.
    LanguageMgr::SetLanguage(both, "Unlock", {"7"});
    LanguageMgr::SetLanguage(both, "Title");
    LanguageMgr::SetLanguage(missing, "Title");
    LanguageMgr::SetLanguage(missing, "NoSuchKey");  // shows itself, and keeps its old binding

    LanguageMgr::SetIndex(3);
    EXPECT_EQ(host_.language, 3);
    EXPECT_EQ(LanguageMgr::Index(), 3);
    EXPECT_EQ(title.text, "제목");
    EXPECT_EQ(unlock.text, "Lv.5 해금");
    EXPECT_EQ(both.text, "Lv.7 해금") << "a label bound both ways ends with its formatted text";
    EXPECT_EQ(missing.text, "제목");
}

TEST_F(LanguageMgrTest, ALanguageTheTableDoesNotHaveFallsBackToEnglish) {
    engine::Text& label = Label();
    LanguageMgr::SetLanguage(label, "Title");
    // Index 9 would need element 10, and the longest row ends at element 5.
    LanguageMgr::SetIndex(9);
    EXPECT_EQ(LanguageMgr::Index(), LanguageMgr::kEnglish);
    EXPECT_EQ(host_.language, LanguageMgr::kEnglish) << "the record gets a language that exists";
    EXPECT_EQ(label.text, "Title");
    LanguageMgr::SetIndex(-1);
    EXPECT_EQ(LanguageMgr::Index(), LanguageMgr::kEnglish);

    // Full rows have an element 5 for this index and Short does not, so the fallback here concerns
    // a single row.
    LanguageMgr::SetIndex(4);
    EXPECT_EQ(LanguageMgr::GetLanguage("Short"), "Short one")
        << "a row without the column gives its English text";
}

TEST_F(LanguageMgrTest, PlaceholdersAreFilledSafely) {
    const std::vector<std::string> args{"a", "b"};
    // With two arguments, {2} is out of range and stays as written. Doubled braces give single
    // ones and shield the number between them, the part after a colon is ignored, and braces
    // without a number pass through.
    const std::pair<const char*, const char*> cases[] = {
        {"{0} and {1}", "a and b"},
        {"{1}{0}{1}", "bab"},
        {"{2} stays", "{2} stays"},
        {"{{0}} is literal", "{0} is literal"},
        {"{0:N0}", "a"},
        {"{x} {", "{x} {"},
        {"no braces", "no braces"},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(Lumo::CompositeFormat(text, args), expected) << text;
}

TEST_F(LanguageMgrTest, ATableWithoutRowsFailsTheBootStep) {
    // SetUp has already read the good table, and the content outlives a world, so the rewritten
    // file is seen only through Restart(true).
    Write("Info/LocalizeData.json", R"({"LevelDataInfo": []})");
    Restart(true);
    Lumo::LoadDataMgr::LoadData();
    EXPECT_FALSE(LanguageMgr::SetLocalizeDatas());
    // Info is a number where the other rows hold a list, and here the loading itself has to report
    // the failure.
    Write("Info/Broken.json", R"({"LevelDataInfo": [{"Info": 3}]})");
    Restart(true);
    EXPECT_FALSE(Lumo::LoadDataMgr::LoadData());
}

}  // namespace
}  // namespace frameworktest
