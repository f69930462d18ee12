/*
 * Thin forwards that spare the pages from including the framework and manager headers for common
 * calls. Text, toasts and sounds go to the framework's managers, while the save record and unlock
 * questions go through TQ_Mgr. Keys arrive as views and are copied into strings where the
 * framework is called.
 */
#include "ui/links/UiCalls.h"

#include <fmt/format.h>

#include "battle/level/BattleLinks.h"
#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "framework/language/LanguageMgr.h"
#include "framework/sound/MusicUtil.h"
#include "framework/view/ViewMgr.h"
#include "framework/widgets/TipsPanel.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/unlock/TQ_UnlockCtr.h"

namespace ui {

void BindText(engine::Text& label, std::string_view key) {
    Lumo::LanguageMgr::SetLanguage(label, std::string(key));
}

void BindText(engine::Text& label, std::string_view key, std::vector<std::string> arguments) {
    Lumo::LanguageMgr::SetLanguage(label, std::string(key), std::move(arguments));
}

// Reads the text once; a label filled from it does not follow a change of language as one bound
// with BindText does.
std::string Localised(std::string_view key) {
    return Lumo::LanguageMgr::GetLanguage(std::string(key));
}

void ShowTip(std::string_view key) {
    Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string(key));
}

void PlayEffect(std::string_view clip) {
    Lumo::MusicUtil::Instance()->PlayEffectMusic(std::string(clip), false, false);
}

void SetSpriteNative(engine::Image& image, const engine::Sprite* sprite) {
    // A failed lookup leaves the old picture and size in place. The sprite must be set before the
    // size, which is taken from it.
    if (!sprite) return;
    image.SetSprite(sprite);
    image.SetNativeSize();
}

TQ_Mgr& Mgr() {
    return TQ_Mgr::Instance();
}

// Precondition: the manager already holds a record, since the pointer is dereferenced without a
// check. Code that may run earlier has to test Mgr().Info first, as ManagerHost does.
TQ_SaveInfo& Save() {
    return *Mgr().Info;
}

const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

TQ_LevelCtr& LevelCtr() {
    return battle::Level();
}

bool IsUnlocked(std::string_view key) {
    return Mgr().UnlockCtr().GetIsUnlock(key);
}

// The result is a key, not finished text; the pages hand it to ShowTip, which takes a key.
std::string UnlockDesc(std::string_view key, int step) {
    return Mgr().UnlockCtr().GetUnlockDesc(key, step);
}

}  // namespace ui
