/*
 * Translates the key it is shown with and puts the text on a toast fetched from the pool; with no
 * key, or no toast from the pool, nothing happens.
 */
#include "framework/widgets/TipsPanel.h"

#include "engine/core/registry.h"
#include "framework/language/LanguageMgr.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/TextArgument.h"
#include "framework/widgets/Tips.h"

ENGINE_COMPONENT(Lumo::TipsPanel);

namespace Lumo {

void TipsPanel::Show(std::any obj) {
    if (auto key = TextArgument(obj)) OpenTips(*key);
}

void TipsPanel::OpenTips(std::string_view tips) {
    const std::string text = LanguageMgr::GetLanguage(tips);
    if (Tips* tip = PoolMgr::GetPoolPre<Tips>(&GetNode(), true)) tip->SetTipsText(text);
}

}  // namespace Lumo
