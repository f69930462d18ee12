/*
 * Both pages bind their labels to text keys once, when they are made, and a Hide that really
 * closes the first page brings up the second.
 */
#include "ui/guide/TQ_MineGuideUI.h"

#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "framework/view/ViewMgr.h"
#include "ui/links/UiCalls.h"

ENGINE_COMPONENT(TQ_MineGuide1UI);
ENGINE_COMPONENT(TQ_MineGuide2UI);

void TQ_MineGuide1UI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "Mine");
    ui::BindText(*Explainl, "MineDes2");
    ui::BindText(*Next, "Next");
}

void TQ_MineGuide1UI::Hide() {
    // Read before the base Hide, which ends the shown state; a Hide on a page that is not up must
    // not open the second one.
    const bool shown = IsShown();
    ViewPage::Hide();
    if (shown) Lumo::ViewMgr::ShowViewPage<TQ_MineGuide2UI>();
}

void TQ_MineGuide2UI::PoolAwake() {
    ViewPage::PoolAwake();
    ui::BindText(*Title, "Mine");
    ui::BindText(*Next, "Next");
    for (std::size_t k = 0; k < Explainls.size(); ++k) {
        if (Explainls[k]) ui::BindText(*Explainls[k], "MineDes" + std::to_string(k + kFirstText));
    }
}
