/*
 * Fills four function slots of the shared TQ_Seams object with calls into the research page, so
 * that their callers need not know the page's type. Each call looks the page up afresh.
 */
#include "ui/territory/TQ_TerritoryLinks.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Seams.h"
#include "ui/territory/TQ_StudyUI.h"

ENGINE_COMPONENT(TQ_TerritoryLinks);

namespace {

// When the lookup gives no page the call is dropped; nothing is queued for later.
template <class Action>
void WithStudyPage(Action action) {
    if (TQ_StudyUI* page = Lumo::ViewMgr::GetViewPage<TQ_StudyUI>()) action(*page);
}

}  // namespace

void TQ_TerritoryLinks::OnCreate() {
    TQ_Seams& seams = engine::Single<TQ_Seams>();
    seams.openStudy = [] { WithStudyPage([](TQ_StudyUI& page) { page.OpenStudy(); }); };
    seams.openStudyCompletion = [](int index) {
        WithStudyPage([index](TQ_StudyUI& page) { page.OpenStudyCompletion(index); });
    };
    seams.refreshStudy = [] { WithStudyPage([](TQ_StudyUI& page) { page.RefreshUI(); }); };
    seams.showStudyCountdown = [](std::string_view gems, std::string_view remaining) {
        // Capturing by reference is enough, as the action runs before this call returns.
        WithStudyPage([&](TQ_StudyUI& page) { page.ShowCountdown(gems, remaining); });
    };
}
