#pragma once
// The services layer's own localisation: its views' texts and images by key, in the language chosen
// from the device's country on the first run and kept under "AmendInitLanguageType". Setting the
// language tells every LanguageTool through the message "AmendInitLanguageTool".
#include <boost/describe.hpp>

#include <map>
#include <string>
#include <string_view>

#include "services/language/ExcelData.h"
#include "services/language/LanguageType.h"
#include "services/ui/Singletons.h"

namespace engine {
struct Sprite;
class Text;
}  // namespace engine

namespace Ruvo::Language {

class LanguageManager : public UI::SingletonMono<LanguageManager> {
public:
    static constexpr std::string_view kTableAsset = "DataAssets/LanguageConfig.tsv";
    static constexpr std::string_view kPrefsKey = "AmendInitLanguageType";
    static constexpr std::string_view kMessage = "AmendInitLanguageTool";
    // The layer's font: the staged M PLUS 2 ExtraBold, the face every label of the game draws first.
    static constexpr std::string_view kMainFont = "Font/Main-Heavy";
    static constexpr std::string_view kMainFontFile = "Fonts/Mplus2-ExtraBold.otf";

    LanguageType GetLanguageType() const { return LanguageKey; }
    void SetLanguage(LanguageType language);
    // The key's text in the current language; the key itself when the table lacks it or its cell is
    // empty.
    std::string GetTextByKey(std::string_view key, engine::Text* textWidget = nullptr);
    // The key's text with its first '*' replaced by `value` (what follows a second '*' is dropped);
    // the key itself when the text has no '*'.
    std::string GetTextByKey(std::string_view key, std::string_view value, engine::Text* textWidget);
    static std::string IsTempNullOrEmpty(std::string_view key, std::string_view text);
    // The sprite "Img_<language>_<key>", else the English one; nullptr when neither exists.
    const engine::Sprite* GetImgByKey(std::string_view key);
    std::string_view GetNameByKey() const { return NativeName(LanguageKey); }
    bool MainFontLoaded() const { return _mainFont; }

    std::map<std::string, ExcelData::ExcelItem, std::less<>> DicLanguageManager;
    LanguageType LanguageKey = LanguageType::En;

    BOOST_DESCRIBE_CLASS(LanguageManager, (UI::SingletonMono<LanguageManager>), (), (), ())

protected:
    void OnCreate() override;

private:
    void LoadTable();
    bool _mainFont = false;
};

}  // namespace Ruvo::Language
