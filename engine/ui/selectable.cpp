/*
 * Answers a press by shrinking the node and tinting its graphic, and undoes both when the press
 * ends or the component is disabled. Dip saves the values at rest beside the ones it sets, so that
 * Restore can tell its own changes from later ones.
 */
#include "engine/ui/selectable.h"

#include "engine/core/node.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/ui/event_system.h"

namespace engine {

bool Selectable::IsInteractable() const {
    if (!interactable) return false;
    for (const Node* node = &GetNode(); node; node = node->Parent()) {
        const CanvasGroup* group = node->Get<CanvasGroup>();
        if (group && group->Enabled() && !group->interactable) return false;
    }
    return true;
}

Graphic* Selectable::TargetGraphic() const {
    if (Graphic* graphic = targetGraphic.Get()) return graphic;
    return GetNode().Get<Graphic>();
}

void Selectable::OnEnable() {
    GetWorld().Single<EventSystem>();
}

void Selectable::OnDisable() {
    Restore();
}

void Selectable::OnPointerDown(PointerEvent&) {
    if (IsInteractable()) Dip();
}

void Selectable::OnPointerUp(PointerEvent&) {
    // Not tied to IsInteractable, so a control switched off in mid-press still comes back.
    Restore();
}

void Selectable::Dip() {
    // A second press while dipped would otherwise save the shrunken scale as the one at rest.
    if (pressed_) return;
    pressed_ = true;
    restScale_ = GetNode().LocalScale();
    dippedScale_ = restScale_ * pressedScale;
    GetNode().SetLocalScale(dippedScale_);
    // Remembered because targetGraphic may name another graphic by the time of Restore.
    dipped_ = TargetGraphic();
    if (Graphic* graphic = dipped_.Get()) {
        restColor_ = graphic->color;
        dippedColor_ = restColor_ * pressedTint;
        graphic->color = dippedColor_;
    }
}

// Puts back only what nobody changed meanwhile.
void Selectable::Restore() {
    if (!pressed_) return;
    pressed_ = false;
    if (GetNode().LocalScale() == dippedScale_) GetNode().SetLocalScale(restScale_);
    if (Graphic* graphic = dipped_.Get(); graphic && graphic->color == dippedColor_)
        graphic->color = restColor_;
    dipped_.Reset();
}

}  // namespace engine
