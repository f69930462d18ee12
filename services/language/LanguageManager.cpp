/*
 * Loads the language table into a map from key to row and answers text lookups from the column
 * numbered by the current language. A change of language is stored before it is announced by
 * message, so listeners that look their texts up again get the new one. Images need no table:
 * their sprite names are built from the language and the key.
 */
#include "services/language/LanguageManager.h"

#include <fmt/format.h>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "platform/local/view_texts.h"
#include "services/ui/MessageCenter.h"

ENGINE_COMPONENT(Ruvo::Language::LanguageManager);

namespace Ruvo::Language {

void LanguageManager::OnCreate() {
    LoadTable();
    _mainFont = GetWorld().GetAssets().Exists(kMainFontFile);
    // The local providers' views speak the layer's language too.
    platform::GetViewTexts().SetLookup([](std::string_view key) { return Instance().GetTextByKey(key); });
}

void LanguageManager::LoadTable() {
    const auto text = GetWorld().GetAssets().ReadText(kTableAsset);
    // This reason is logged when there is no text to parse; otherwise FromText gets the string for
    // a reason of its own.
    std::string error = "it is missing";
    const auto table = text ? ExcelData::ExcelManager::FromText(*text, &error) : std::nullopt;
    if (!table) {
        engine::LogError(
            fmt::format("The services layer's texts '{}' cannot be read: {}", kTableAsset, error));
        return;
    }
    // When a key occurs twice the first row wins, since try_emplace leaves an existing entry
    // alone.
    for (const ExcelData::ExcelItem& row : table->_dataArray)
        DicLanguageManager.try_emplace(row.Items[0], row);
}

void LanguageManager::SetLanguage(LanguageType language) {
    LanguageKey = language;
    GetWorld().GetPrefs().SetInt(kPrefsKey, int(language));
    UI::MessageCenter::DispatchMessage(kMessage);
}

std::string LanguageManager::GetTextByKey(std::string_view key, engine::Text*) {
    // Every label already draws with the main font first, so a widget needs no font of its own.
    const auto found = DicLanguageManager.find(key);
    // The language's number is the column: JP is 3, so a row of only three cells gives the key
    // back.
    const std::size_t column = std::size_t(LanguageKey);
    if (found == DicLanguageManager.end() || column >= found->second.Items.size()) return std::string(key);
    return IsTempNullOrEmpty(key, found->second.Items[column]);
}

std::string LanguageManager::GetTextByKey(std::string_view key, std::string_view value,
                                          engine::Text* textWidget) {
    const std::string text = GetTextByKey(key, textWidget);
    const auto star = text.find('*');
    if (star == std::string::npos) return std::string(key);
    // For "Win * now*!" and the value "5", the stars are at 4 and 9, so four characters are kept
    // after the first and the result is "Win 5 now".
    const auto second = text.find('*', star + 1);
    return text.substr(0, star) + std::string(value) +
           text.substr(star + 1, second == std::string::npos ? std::string::npos : second - star - 1);
}

std::string LanguageManager::IsTempNullOrEmpty(std::string_view key, std::string_view text) {
    return std::string(text.empty() ? key : text);
}

const engine::Sprite* LanguageManager::GetImgByKey(std::string_view key) {
    engine::Assets& assets = GetWorld().GetAssets();
    if (const engine::Sprite* own = assets.FindSprite(fmt::format("Img_{}_{}", NameOf(LanguageKey), key)))
        return own;
    return assets.FindSprite(fmt::format("Img_En_{}", key));
}

}  // namespace Ruvo::Language
