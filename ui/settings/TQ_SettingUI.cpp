/*
 * Labels the settings page and sets up its language list, whose changes make the task controller
 * check its task again.
 */
#include "ui/settings/TQ_SettingUI.h"

#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/task/TQ_TaskCtr.h"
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
    // Set silently and before the listener is added, so that showing the saved language does not
    // count as a change of language.
    LanguageBtn->SetValueWithoutNotify(ui::Save().LanguageIndex);
    // The task bar's description carries its progress after the text, so it is drawn again.
    LanguageBtn->onValueChanged.AddListener([](int) { ui::Mgr().TaskCtr().CheckTask(-1); });
}
