/*
 * Relabels nodes from the pieces of their names, and settles the language once per session. The
 * first tool created takes the stored language, or picks one by country, and hands it to
 * LanguageManager. Each tool then relabels in Start and again on every language message until it
 * is destroyed.
 */
#include "services/language/LanguageTool.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "services/ad/Morvel.h"
#include "services/language/LanguageManager.h"

ENGINE_COMPONENT(Ruvo::Language::LanguageTool);
ENGINE_COMPONENT(Ruvo::Language::LanguageColor);

namespace Ruvo::Language {
namespace {

struct FirstChoice {
    bool made = false;
};

// Gives at least one piece, even for an empty text. The pieces point into the given text, which
// must outlive them: "a-b=2" split at '-' gives "a" and "b=2".
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (true) {
        const auto at = text.find(separator);
        pieces.push_back(text.substr(0, at));
        if (at == std::string_view::npos) return pieces;
        text.remove_prefix(at + 1);
    }
}

void RelabelTree(engine::Node& node, const std::string& imagePath) {
    LanguageTool::RelabelOne(node, imagePath);
    for (engine::Node* child : node.Children()) RelabelTree(*child, imagePath);
}

}  // namespace

bool LanguageTool::IsLanguageToolBool() {
    return engine::Single<FirstChoice>().made;
}

void LanguageTool::OnCreate() {
    for (ColorText& colors : _colorTexts) colors.FillFromEnglish();
    FirstChoice& choice = engine::Single<FirstChoice>();
    // The exchange sets the shared flag and returns its old value, so only the first tool goes on
    // to choose.
    if (std::exchange(choice.made, true)) return;
    ChooseFirstLanguage();
}

void LanguageTool::ChooseFirstLanguage() {
    engine::Prefs& prefs = GetWorld().GetPrefs();
    const std::string_view key = LanguageManager::kPrefsKey;
    if (prefs.HasKey(key)) {
        const int stored = prefs.GetInt(key);
        // A stored number outside the table's languages is read as English.
        const bool known = stored >= 0 && stored < kLanguageColumns;
        // SetLanguage also writes the number back, so a stored 25 is replaced by 1, the number of
        // En.
        LanguageManager::Instance().SetLanguage(known ? Ruvo::Language::LanguageType(stored)
                                                      : LanguageType::En);
        return;
    }
    const auto country = Ad::Morvel::Instance().countryCodeAndroid();
    LanguageType = LanguageForCountry(country.value_or(""));
    prefs.SetInt(key, int(LanguageType));
    LanguageManager::Instance().SetLanguage(LanguageType);
}

void LanguageTool::Start() {
    // The first language message goes out in OnCreate, before this tool listens, so it has to
    // relabel once by itself.
    Relabel();
    subscription_ = UI::MessageCenter::AddMsgListener(LanguageManager::kMessage,
                                                      [this](const UI::MessageEntity*) { Relabel(); });
}

void LanguageTool::OnDestroy() {
    // The listener captures this tool, so it must not outlive it.
    UI::MessageCenter::RemoveMsgListener(LanguageManager::kMessage, subscription_);
}

void LanguageTool::Relabel() {
    engine::Node& own = GetNode();
    // A tool with children or targets keeps to its own subtree and those targets, whose children
    // are not visited. A bare tool relabels the whole scene.
    if (own.ChildCount() > 0 || !_amendTargets.empty()) {
        RelabelTree(own, Path);
        for (const auto& target : _amendTargets) {
            if (engine::Node* node = target.Get()) RelabelOne(*node, Path);
        }
        return;
    }
    for (engine::Node* root : GetWorld().SceneRoot().Children()) RelabelTree(*root, Path);
}

void LanguageTool::RelabelOne(engine::Node& node, const std::string& imagePath) {
    // Only the second piece counts: "lbl-gold=5-x" gives the key "gold" and the value "5", and a
    // name without '-' is left alone.
    const std::vector<std::string_view> parts = Split(node.Name(), '-');
    if (parts.size() < 2) return;
    const std::string_view keyPart = parts[1];
    LanguageManager& language = LanguageManager::Instance();
    if (engine::Text* text = node.Get<engine::Text>()) {
        const std::vector<std::string_view> pair = Split(keyPart, '=');
        text->SetText(pair.size() >= 2 ? language.GetTextByKey(pair[0], pair[1], text)
                                       : language.GetTextByKey(keyPart, text));
    }
    if (engine::Image* image = node.Get<engine::Image>()) {
        const auto hash = keyPart.find('#');
        // With the path "ui/", the name "pic-coin#1" gives the key "ui/coin". Without a '#', hash
        // is npos and substr takes the whole piece.
        const std::string key = imagePath + std::string(keyPart.substr(0, hash));
        image->SetSprite(language.GetImgByKey(key));
        if (hash != std::string_view::npos) image->SetNativeSize();
    }
}

}  // namespace Ruvo::Language
