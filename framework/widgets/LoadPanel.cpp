/*
 * Starts an endless icon spin when the page is set up and sets or clears the label on each
 * showing; neither Show touches the spin.
 */
#include "framework/widgets/LoadPanel.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "framework/language/LanguageMgr.h"
#include "framework/view/TextArgument.h"

ENGINE_COMPONENT(Lumo::LoadPanel);

namespace Lumo {

void LoadPanel::PoolAwake() {
    ViewPage::PoolAwake();
    if (!Loading) return;
    // Clockwise, as a clock's hand turns.
    engine::tween::LocalRotateZ(*Loading, -360, kTurnSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(-1, engine::LoopType::Restart)
        .SetRealtime();
}

void LoadPanel::Show() {
    ViewPage::Show();
    if (LoadText) LoadText->SetText("");
}

void LoadPanel::Show(std::any obj) {
    ViewPage::Show(obj);
    // An argument that yields no text becomes an empty key, which still goes through the language
    // lookup.
    if (LoadText) LoadText->SetText(LanguageMgr::GetLanguage(TextArgument(obj).value_or("")));
}

}  // namespace Lumo
