/*
 * Fills the dropdown on its own node with one option per language and passes each pick on to
 * LanguageManager. An option's position is cast straight to a LanguageType, so the list has to
 * keep the enum's order.
 */
#include "services/language/LanguageDropdown.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/ui/dropdown.h"
#include "services/language/LanguageManager.h"

ENGINE_COMPONENT(Ruvo::Language::LanguageDropdown);

namespace Ruvo::Language {

void LanguageDropdown::Start() {
    engine::Dropdown* dropdown = GetNode().Get<engine::Dropdown>();
    if (!dropdown) return;
    dropdown->SetOptions({"Key",    "English", "葡葡萄牙", "日本",   "泰国", "俄语",  "My",
                          "越南",   "Ar",      "Tr",       "菲律宾", "CN",   "德国",  "印度尼西亚",
                          "西班牙", "法国",    "台灣",     "韩国",   "巴西", "墨西哥"});
    // The current language is shown without raising a change, which would store and announce it
    // again.
    dropdown->SetValueWithoutNotify(int(LanguageManager::Instance().LanguageKey));
    dropdown->onValueChanged.AddListener(
        [](int index) { LanguageManager::Instance().SetLanguage(LanguageType(index)); });
}

}  // namespace Ruvo::Language
