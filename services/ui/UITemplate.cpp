/*
 * Opening sets the body to half scale and tweens it to 1; the close button tweens it back and
 * switches the node off only on completion. Without a body the popup closes at once.
 */
#include "services/ui/UITemplate.h"

#include "engine/core/registry.h"
#include "engine/tween/tween.h"
#include "services/dormant/sound/MusicUtil.h"

ENGINE_COMPONENT(Ruvo::UI::UITemplate);

namespace Ruvo::UI {

void UITemplate::OnEnable() {
    engine::Node* body = _all.Get();
    if (!body) return;
    body->SetLocalScale(kClosedScale);
    engine::tween::Scale(*body, 1, kScaleSeconds).SetEase(engine::Ease::InOutBack);
}

void UITemplate::Start() {
    engine::Button* close = _colseBtn.Get();
    if (!close) return;
    // Added in Start rather than in OnEnable, which would add one more listener at every
    // reopening.
    close->onClick.AddListener([this] {
        if (MusicUtil* sound = MusicUtil::Instance()) sound->PlayEffectMusic(kCloseSound, false);
        engine::Node* body = _all.Get();
        if (!body) return GetNode().SetActive(false);
        engine::tween::Scale(*body, kClosedScale, kScaleSeconds)
            .SetEase(engine::Ease::InOutBack)
            .OnComplete([this] { GetNode().SetActive(false); });
    });
}

}  // namespace Ruvo::UI
