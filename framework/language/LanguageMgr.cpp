/*
 * Serves localised texts from tables kept per world, which SetLocalizeDatas fills from the loaded
 * rows. Texts are looked up through TextOf, which picks the current column; the label forms write
 * the result into the label and record a binding when a text was found. SetIndex changes the
 * column first and then sends the recorded plain and formatted bindings through the same
 * SetLanguage calls, which renew their entries in place. The table has to be filled before labels
 * are set, since a label given an unknown key gets no binding.
 */
#include "framework/language/LanguageMgr.h"

#include <algorithm>
#include <array>
#include <set>
#include <unordered_map>

#include <fmt/format.h>
#include <boost/json.hpp>

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/text.h"
#include "framework/data/LoadDataMgr.h"
#include "framework/language/CompositeFormat.h"
#include "framework/manager/GameHost.h"

namespace Lumo {

namespace {

// The face that Han and Hangul take, by column.
constexpr std::array<std::string_view, LanguageMgr::kLanguageCount> kFontLanguages{"zh", "en", "zh-Hant",
                                                                                   "ko", "ja"};
constexpr char kLineBreak = '\n';

// A label with the key and arguments it last showed. The Ref tests false once the label has gone,
// which is what Snapshot filters on.
struct Binding {
    engine::Ref<engine::Text> label;
    std::string key;
    std::vector<std::string> value;
};

// Puts the index in the upper half and the generation in the lower: with a 64-bit size_t, index 3
// and generation 2 give 3 * 2^32 + 2 = 12884901890.
struct IdHash {
    std::size_t operator()(engine::ObjectId id) const {
        return (std::size_t{id.index} << 32) ^ id.generation;
    }
};

// Bindings by label, in the order they were first made; a new binding of a label takes its old place.
class Bindings {
public:
    void Bind(engine::Text& label, std::string_view key, std::vector<std::string> value) {
        // The size before the push is the position the new entry will get. Entries are never
        // erased or reordered, so a stored position stays right; erasing one would shift those
        // behind it and break places_.
        auto [found, added] = places_.try_emplace(label.Id(), entries_.size());
        if (added) entries_.push_back({&label, {}, {}});
        Binding& entry = entries_[found->second];
        entry.key = std::string(key);
        entry.value = std::move(value);
    }
    // A copy, so that labels set while it is walked are safe; labels that have gone are left out.
    std::vector<Binding> Snapshot() const {
        std::vector<Binding> live;
        for (const Binding& entry : entries_) {
            if (entry.label) live.push_back(entry);
        }
        return live;
    }

private:
    std::vector<Binding> entries_;
    std::unordered_map<engine::ObjectId, std::size_t, IdHash> places_;
};

// The state of one world: the current column, the column count, the texts by key without the key
// cell, the keys not found, and the bindings. Plain and formatted bindings are apart because
// SetIndex replays them through different overloads.
struct LanguageTables {
    int Index = 0;
    int LocalizeDataCount = 0;
    std::unordered_map<std::string, std::vector<std::string>> LocalizeDatas;
    std::set<std::string, std::less<>> missed;
    Bindings languageTypeTexts, languageType2Texts, languageTypeTextPros, languageType2TextPros;
};

LanguageTables& Tables() {
    return engine::Single<LanguageTables>();
}

// The key's text in the current language; a row without that column gives its English text.
const std::string* TextOf(std::string_view key) {
    // The pointer returned leads into the table itself, so it costs no copy and must not outlive
    // the row.
    LanguageTables& tables = Tables();
    auto found = tables.LocalizeDatas.find(std::string(key));
    if (found == tables.LocalizeDatas.end()) {
        // An empty key is not worth reporting, so it gives no text without entering the missed
        // keys.
        if (!key.empty()) tables.missed.emplace(key);
        return nullptr;
    }
    const std::vector<std::string>& texts = found->second;
    const auto column = static_cast<std::size_t>(tables.Index);
    // With Index 3, a row of two texts has no column 3 and gives texts[1], the English one; a row
    // of a single text gives null, and the caller shows the key. A cell that exists but is empty
    // counts as a text and does not fall back.
    if (tables.Index >= 0 && column < texts.size()) return &texts[column];
    if (texts.size() > static_cast<std::size_t>(LanguageMgr::kEnglish)) return &texts[LanguageMgr::kEnglish];
    return nullptr;
}

std::string WithLineBreaks(std::string text) {
    std::replace(text.begin(), text.end(), LanguageMgr::IineFeed, kLineBreak);
    return text;
}

// The result tells the caller whether to bind the label. A raw key is shown without turning ';'
// into line breaks, since it is not a table text.
bool ShowPlain(engine::Text& target, std::string_view key) {
    const std::string* text = TextOf(key);
    if (!text) {
        target.SetText(std::string(key));
        return false;
    }
    target.SetText(WithLineBreaks(*text));
    return true;
}

// Only a text with a first placeholder is formatted; the others ignore the arguments.
bool ShowFormatted(engine::Text& target, std::string_view key, const std::vector<std::string>& value) {
    const std::string* text = TextOf(key);
    if (!text) {
        target.SetText(std::string(key));
        return false;
    }
    // Searching for "{0" without the closing brace also finds a placeholder with a format, such as
    // "{0:N}".
    const bool placeholders = text->find("{0") != std::string::npos;
    // Line breaks are put in after formatting, so a ';' that comes in with an argument becomes a
    // line break too.
    target.SetText(WithLineBreaks(placeholders ? CompositeFormat(*text, value) : *text));
    return true;
}

// Until the table is built the count is 0, and the shipped number of columns stands in, so that
// SetIndex can accept a language before the boot has loaded the texts.
int ColumnCount() {
    const int count = Tables().LocalizeDataCount;
    return count > 0 ? count : LanguageMgr::kLanguageCount;
}

}  // namespace

bool LanguageMgr::SetLocalizeDatas() {
    const MapData* table = LoadDataMgr::Find(kTableName);
    if (!table || table->LevelDataInfo.empty() || table->LevelDataInfo.front().Info.empty()) {
        engine::LogError(fmt::format("The data table {} is missing or has no first row", kTableName));
        return false;
    }
    LanguageTables& tables = Tables();
    // The first row decides the number of languages for the whole table: 6 cells are a key and 5
    // languages. Shorter rows further down are allowed and handled in TextOf.
    tables.LocalizeDataCount = static_cast<int>(table->LevelDataInfo.front().Info.size()) - 1;
    for (const MapItem& row : table->LevelDataInfo) {
        // A row without cells has no key to read, and begin() + 1 would pass its end.
        if (row.Info.empty()) continue;
        tables.LocalizeDatas.try_emplace(row.Info.front(), row.Info.begin() + 1, row.Info.end());
    }
    return true;
}

void LanguageMgr::SetLanguage(engine::Text& target, std::string_view key) {
    if (ShowPlain(target, key)) Tables().languageTypeTexts.Bind(target, key, {});
}

void LanguageMgr::SetLanguage(engine::Text& target, std::string_view key, std::vector<std::string> value) {
    // The texts are shown before the arguments are moved into the binding; ShowFormatted only
    // reads them, so they are still whole here.
    if (ShowFormatted(target, key, value)) Tables().languageType2Texts.Bind(target, key, std::move(value));
}

void LanguageMgr::SetMeshLanguage(engine::Text& target, std::string_view key) {
    if (ShowPlain(target, key)) Tables().languageTypeTextPros.Bind(target, key, {});
}

void LanguageMgr::SetMeshLanguage(engine::Text& target, std::string_view key,
                                  std::vector<std::string> value) {
    if (ShowFormatted(target, key, value)) Tables().languageType2TextPros.Bind(target, key, std::move(value));
}

std::string LanguageMgr::GetLanguage(std::string_view key) {
    const std::string* text = TextOf(key);
    return text ? *text : std::string(key);
}

// Formats whether or not the text has a "{0", unlike the label form, so "{{" becomes a single
// brace here in every table text.
std::string LanguageMgr::GetLanguage(std::string_view key, const std::vector<std::string>& value) {
    const std::string* text = TextOf(key);
    return text ? CompositeFormat(*text, value) : std::string(key);
}

void LanguageMgr::SetIndex(int index) {
    if (index < 0 || index >= ColumnCount()) {
        engine::LogWarning(fmt::format("There is no language {}; English is shown", index));
        index = kEnglish;
    }
    LanguageTables& tables = Tables();
    // Must be set before the labels are walked, because TextOf reads the column from here.
    tables.Index = index;
    Host().SetLanguageIndex(index);
    // A table with more than five columns makes an index of 5 or more valid, but there is no font
    // language for it; the text settings then keep the one they had.
    if (index < kLanguageCount) engine::Single<engine::TextSettings>().SetLanguage(kFontLanguages[index]);
    // Each call binds the label again and overwrites its entry. The snapshot owns its keys, so the
    // key passed in does not point into the entry being written.
    for (const Binding& binding : tables.languageTypeTexts.Snapshot())
        SetLanguage(*binding.label, binding.key);
    for (const Binding& binding : tables.languageType2Texts.Snapshot()) {
        SetLanguage(*binding.label, binding.key, binding.value);
    }
}

int LanguageMgr::Index() {
    return Tables().Index;
}

int LanguageMgr::LocalizeDataCount() {
    return Tables().LocalizeDataCount;
}

// Looks in the table directly and not through TextOf, so asking does not add to the missed keys.
bool LanguageMgr::HasKey(std::string_view key) {
    return Tables().LocalizeDatas.contains(std::string(key));
}

// A reference to the live set, which goes on growing as later lookups fail.
const std::set<std::string, std::less<>>& LanguageMgr::MissedKeys() {
    return Tables().missed;
}

// The key is itself the text and is not looked up. Formatting without arguments still matters for
// braces: "{{" becomes "{", while "{0}" stays.
void LanguageMgr::SetText(engine::Text& target, std::string_view key, bool isFormat) {
    target.SetText(isFormat ? CompositeFormat(key, {}) : std::string(key));
}

void LanguageMgr::SetText(engine::Text& target, std::string_view key, const std::vector<std::string>& value) {
    target.SetText(CompositeFormat(key, value));
}

void LanguageMgr::SetMeshText(engine::Text& target, std::string_view key, bool isFormat) {
    SetText(target, key, isFormat);
}

void LanguageMgr::SetMeshText(engine::Text& target, std::string_view key,
                              const std::vector<std::string>& value) {
    SetText(target, key, value);
}

std::vector<std::string> LanguageMgr::SavaLanguageInfo() {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    if (!prefs.HasKey(kSavaLanguageInfoKey)) prefs.SetString(kSavaLanguageInfoKey, "[]");
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(prefs.GetString(kSavaLanguageInfoKey), error);
    std::vector<std::string> texts;
    // A stored string that is not a JSON array reads as an empty list and is left in the
    // preferences as it is.
    if (error || !json.is_array()) return texts;
    for (const auto& item : json.get_array()) {
        // Items of another type are passed over: ["a", 1, "b"] gives "a" and "b".
        if (item.is_string()) texts.emplace_back(item.get_string());
    }
    return texts;
}

// Replaces the whole stored list; an empty one is stored as "[]".
void LanguageMgr::SetSavaLanguageInfo(const std::vector<std::string>& value) {
    boost::json::array list;
    for (const std::string& text : value) list.emplace_back(text);
    engine::CurrentWorld().GetPrefs().SetString(kSavaLanguageInfoKey, boost::json::serialize(list));
}

std::string LanguageMgr::SavaLanguageStr() {
    return engine::CurrentWorld().GetPrefs().GetString(kSavaLanguageStrKey);
}

void LanguageMgr::SetSavaLanguageStr(std::string_view value) {
    engine::CurrentWorld().GetPrefs().SetString(kSavaLanguageStrKey, value);
}

}  // namespace Lumo
