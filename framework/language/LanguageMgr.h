#pragma once
// The localisation table of the game's pages, built from the data table "LocalizeData": a key column
// and one column per language (simplified Chinese, English, traditional Chinese, Korean, Japanese).
// SetLanguage puts a key's text in the current language into a label and remembers the label, so
// that SetIndex can put every remembered label into the new language. A key that the table lacks
// shows as itself, in every form. A ';' in a table text is a line break, in labels only.
//
//     Lumo::LanguageMgr::SetLanguage(*title, "Shop");
//     Lumo::LanguageMgr::SetLanguage(*hint, "SkillUnlock2", {"20"});  // "Unlocks at hero Lv.20"
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace engine {
class Text;
}

namespace Lumo {

class LanguageMgr {
public:
    static constexpr std::string_view kTableName = "LocalizeData";
    static constexpr char IineFeed = ';';
    // The columns the game ships, and the one a column that is not there falls back to.
    static constexpr int kLanguageCount = 5;
    static constexpr int kEnglish = 1;

    // Boot step: builds the table; the first row of a key wins. False, with the reason on the
    // console, when there is no such data table or its first row has no cells.
    static bool SetLocalizeDatas();

    // The label shows the key's text and stays bound to the key; an unknown key shows itself and
    // changes no binding.
    static void SetLanguage(engine::Text& target, std::string_view key);
    // The same with arguments for the text's {0}, {1} ...; the binding keeps the arguments.
    static void SetLanguage(engine::Text& target, std::string_view key, std::vector<std::string> value);
    // The key's text as the table holds it (';' stays), or the key itself.
    static std::string GetLanguage(std::string_view key);
    static std::string GetLanguage(std::string_view key, const std::vector<std::string>& value);

    // Switches the language, stores it in the save record and puts every bound label into it. An
    // index outside the table's columns falls back to English.
    static void SetIndex(int index);
    static int Index();
    static int LocalizeDataCount();
    // Whether the table has a row for the key.
    static bool HasKey(std::string_view key);
    // Every key asked for that the table lacks, in this world: what a label showing one of them
    // shows is the raw key.
    static const std::set<std::string, std::less<>>& MissedKeys();

    // The key text itself, unbound; formatted (with no arguments) when isFormat is set.
    static void SetText(engine::Text& target, std::string_view key, bool isFormat);
    static void SetText(engine::Text& target, std::string_view key, const std::vector<std::string>& value);
    // Forms for mesh-text labels: their bindings are kept apart and never put into a new language.
    static void SetMeshText(engine::Text& target, std::string_view key, bool isFormat);
    static void SetMeshText(engine::Text& target, std::string_view key,
                            const std::vector<std::string>& value);
    static void SetMeshLanguage(engine::Text& target, std::string_view key);
    static void SetMeshLanguage(engine::Text& target, std::string_view key, std::vector<std::string> value);

    // Preference keys that belong to the table and that the game does not use.
    static constexpr std::string_view kSavaLanguageInfoKey = "SavaLanguageInfo";
    static constexpr std::string_view kSavaLanguageStrKey = "SavaLanguageStr";
    // The stored list of texts; an empty list is stored first when there is none.
    static std::vector<std::string> SavaLanguageInfo();
    static void SetSavaLanguageInfo(const std::vector<std::string>& value);
    static std::string SavaLanguageStr();
    static void SetSavaLanguageStr(std::string_view value);
};

}  // namespace Lumo
