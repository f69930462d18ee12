/*
 * Runs a page through showing and hiding, with two flags that make repeated calls harmless. The
 * Show forms meet in ShowCounted, which calls SetShow and then reports the change to the host;
 * Hide does its own reporting. PoolAwake supplies the canvas group, and without one the page
 * switches on and off with no fade.
 */
#include "framework/view/ViewPage.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/canvas.h"
#include "engine/render/render_tweens.h"
#include "engine/tween/tween.h"
#include "framework/manager/GameHost.h"

ENGINE_COMPONENT(Lumo::ViewPage);

namespace Lumo {

void ViewPage::Show() {
    ShowCounted();
}

void ViewPage::Show(std::any) {
    ShowCounted();
}

void ViewPage::Show(std::vector<std::any>) {
    ShowCounted();
}

void ViewPage::ShowCounted() {
    // Read before SetShow changes the flag, so showing a visible page again does not count it
    // twice.
    const bool wasShown = isShow;
    SetShow();
    if (OpenOccludedMainWindow && !wasShown) Host().ChangeOccludedMainWindowCount(1);
}

void ViewPage::SetShow() {
    if (isShow) return;
    isShow = true;
    isHide = false;
    GetNode().SetActive(true);
    SetAsLastSibling();
    if (!_canvasGroup) return;
    // Stopping a running hide keeps its completion, which would deactivate the page, from running.
    engine::tween::KillTweensOf(*_canvasGroup);
    SetTakesPresses(true);
    _canvasGroup->alpha = 0;
    engine::tween::Fade(*_canvasGroup, 1, kFadeSeconds).SetRealtime();
}

void ViewPage::SetAsLastSibling() {
    GetNode().SetAsLastSibling();
}

void ViewPage::Hide() {
    // Both flags start false, so a page never shown still gets past this check and is deactivated,
    // but wasShown is false and the count is not lowered.
    if (isHide) return;
    const bool wasShown = isShow;
    isShow = false;
    isHide = true;
    if (_canvasGroup) {
        // Stops a fade-in still under way, so that two fades do not drive the same alpha.
        engine::tween::KillTweensOf(*_canvasGroup);
        SetTakesPresses(false);
        // The completion runs after this call has returned, so it holds a reference it can test
        // instead of a bare this.
        engine::Ref<ViewPage> self(this);
        engine::tween::Fade(*_canvasGroup, 0, kFadeSeconds).SetRealtime().OnComplete([self] {
            if (self) self->GetNode().SetActive(false);
        });
    } else {
        GetNode().SetActive(false);
    }
    if (OpenOccludedMainWindow && wasShown) Host().ChangeOccludedMainWindowCount(-1);
}

void ViewPage::SetCanvasGroup() {
    _canvasGroup = GetNode().Get<engine::CanvasGroup>();
    if (!_canvasGroup) _canvasGroup = &GetNode().Add<engine::CanvasGroup>();
}

void ViewPage::PoolAwake() {
    SetCanvasGroup();
}

bool ViewPage::OnAction(std::string_view action) {
    if (action != "Hide") return false;
    Hide();
    return true;
}

// Requires a canvas group; both callers check for it first.
void ViewPage::SetTakesPresses(bool takes) {
    _canvasGroup->interactable = takes;
    _canvasGroup->blocksRaycasts = takes;
}

}  // namespace Lumo
