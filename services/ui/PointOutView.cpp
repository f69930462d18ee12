/*
 * Each toast is a copy of a hidden template, moved and faded by tweens and ended by delayed
 * actions on WaitToDoSomething, so toasts overlap without sharing state. The overlay is a single
 * node whose spinner Update turns while _loadingAnim is set. OnCreate claims the singleton slot,
 * which Instance() reads.
 */
#include "services/ui/PointOutView.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/render_tweens.h"
#include "engine/tween/tween.h"
#include "services/ui/WaitToDoSomething.h"

ENGINE_COMPONENT(Ruvo::UI::PointOutView);

namespace Ruvo::UI {

PointOutView* PointOutView::Instance() {
    // The slot is asked first because the base's Instance() would make a new view, without its
    // scene references, when it finds none.
    return exists() ? &Singleton<PointOutView>::Instance() : nullptr;
}

void PointOutView::OnCreate() {
    // A second view goes at once and the first stays.
    if (!Claim()) {
        GetNode().Destroy();
        return;
    }
    if (engine::Image* toast = _poUI.Get()) toast->GetNode().SetActive(false);
}

void PointOutView::OpenTipsView(const std::string& tips) {
    engine::Image* source = _poUI.Get();
    if (!source) return;
    engine::Node& toast = GetWorld().Instantiate(source->GetNode(), source->GetNode().Parent());
    toast.SetActive(true);
    toast.SetLocalPosition(_startPos);
    engine::Image* back = toast.Get<engine::Image>();
    engine::Text* text = toast.GetInChildren<engine::Text>(true);
    if (text) text->SetText(tips);
    if (back) {
        back->SetAlpha(0);
        engine::tween::Fade(*back, kToastBackAlpha, kFadeInSeconds);
    }
    if (text) {
        text->SetAlpha(0);
        engine::tween::Fade(*text, 1, kFadeInSeconds);
    }
    engine::tween::LocalMove(toast, _endPos, kRiseSeconds).SetEase(engine::Ease::OutQuad);
    // The waits run on another object and can outlast this view or the toast, so the actions
    // capture Refs and test them instead of holding raw pointers or this.
    const engine::Ref<engine::Node> held = toast;
    const engine::Ref<engine::Image> heldBack = back;
    const engine::Ref<engine::Text> heldText = text;
    // The hold counts from the opening, not from the end of the fade-in: full alpha at 1 s,
    // fade-out from 1.5 s to 2 s, just as the rise ends.
    WaitToDoSomething::Instance().WaitForTimeToDo(kHoldSeconds, [held, heldBack, heldText] {
        if (engine::Image* image = heldBack.Get()) engine::tween::Fade(*image, 0, kFadeOutSeconds);
        if (engine::Text* label = heldText.Get()) engine::tween::Fade(*label, 0, kFadeOutSeconds);
        WaitToDoSomething::Instance().WaitForTimeToDo(kFadeOutSeconds, [held] {
            if (engine::Node* node = held.Get()) {
                // The rise is due to end at this same moment, so a tween still moving the node is
                // stopped before the node goes.
                engine::tween::KillTweensOf(*node);
                node->Destroy();
            }
        });
    });
}

engine::Node* PointOutView::LoadUI() {
    if (!_loadUI) {
        if (engine::Node* found = GetNode().FindDeep("LoadUI")) _loadUI = found;
    }
    return _loadUI.Get();
}

void PointOutView::OpenLoadUI(const std::string& tips) {
    engine::Node* overlay = LoadUI();
    if (!overlay) return;
    overlay->SetActive(true);
    if (engine::Text* text = _loadTxt.Get()) text->SetText(tips);
    _loadingAnim = true;
}

void PointOutView::CloseLoadUI() {
    _loadingAnim = false;
    if (engine::Node* overlay = LoadUI()) overlay->SetActive(false);
}

void PointOutView::CloseLoadUI(bool flag) {
    _loadingAnim = false;
    engine::Node* overlay = LoadUI();
    if (!overlay) return;
    // The flag does not decide whether the overlay closes; it sets the first child's active state,
    // which OpenLoadUI does not reset.
    if (overlay->ChildCount() > 0) overlay->Child(0).SetActive(flag);
    overlay->SetActive(false);
}

bool PointOutView::LoadingShown() const {
    return _loadUI && _loadUI->ActiveSelf();
}

void PointOutView::Update() {
    if (!_loadingAnim) return;
    // The angle is kept between openings: half a second adds 50 degrees, and the next opening
    // turns on from there.
    _loadingZ += kSpinnerDegreesPerSecond * engine::DeltaTime();
    if (engine::Node* spinner = _loading.Get()) spinner->SetLocalAngle(-_loadingZ);
}

}  // namespace Ruvo::UI
