#include "ui/settings/TQ_SettingUI.h"

#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_SettingUI);

void TQ_SettingUI::PoolAwake() {
    PausePanel::PoolAwake();
    ui::BindText(*shake, "shake");
    ui::BindText(*Setting, "Settings");
    ui::BindText(*SFX, "SFX");
    ui::BindText(*Music, "Music");
    ui::BindText(*Language, "Language");
    if (!LanguageBtn) return;
    LanguageBtn->SetOptions({kLanguageNames.begin(), kLanguageNames.end()});
    LanguageBtn->SetValueWithoutNotify(ui::Save().LanguageIndex);
}
