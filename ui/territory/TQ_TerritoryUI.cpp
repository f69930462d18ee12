/*
 * Ties the ore and hoe labels to their currencies, captions the two entrances and lets each button
 * open its page. Labels and buttons are dereferenced unchecked, so all of them must be set before
 * PoolAwake runs.
 */
#include "ui/territory/TQ_TerritoryUI.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "framework/language/LanguageMgr.h"
#include "framework/view/ViewMgr.h"
#include "ui/territory/TQ_MineUI.h"
#include "ui/territory/TQ_StudyUI.h"

ENGINE_COMPONENT(TQ_TerritoryUI);

void TQ_TerritoryUI::PoolAwake() {
    ViewPage::PoolAwake();
    Lumo::ViewMgr::AddText(Lumo::CostType::Ore, *studyCount);
    Lumo::ViewMgr::AddText(Lumo::CostType::Hoe, *mineCount);
    Lumo::LanguageMgr::SetLanguage(*study, "Study");
    Lumo::LanguageMgr::SetLanguage(*mine, "Mine");
    studyBtn->onClick.AddListener([] { Lumo::ViewMgr::ShowViewPage<TQ_StudyUI>(); });
    mineBtn->onClick.AddListener([] { Lumo::ViewMgr::ShowViewPage<TQ_MineUI>(); });
}
