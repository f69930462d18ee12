/*
 * Plays one pooled toast from start to return. PoolAwake finds the image and label that the other
 * methods use, and Initialize resets position and alpha before starting the rise and the fades.
 * The end of the last fade hands the toast back to the pool, which makes it ready for another run.
 */
#include "framework/widgets/Tips.h"

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/render_tweens.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"

ENGINE_COMPONENT(Lumo::Tips);

namespace Lumo {

void Tips::PoolAwake() {
    _tipsUI = GetNode().Get<engine::Image>();
    _tipsText = GetNode().GetInChildren<engine::Text>(true);
}

void Tips::SetTipsText(std::string tips) {
    if (_tipsText) _tipsText->SetText(std::move(tips));
}

void Tips::StopAnimation() {
    engine::tween::KillTweensOf(GetNode());
    if (_tipsUI) engine::tween::KillTweensOf(*_tipsUI);
    if (_tipsText) engine::tween::KillTweensOf(*_tipsText);
}

void Tips::Initialize() {
    // Tweens left from an earlier run would fight the new ones over the same position and alpha.
    StopAnimation();
    engine::Node& node = GetNode();
    if (engine::RectTransform* rect = node.Rect()) {
        rect->SetAnchoredPosition(kStartPos);
    } else {
        node.SetLocalPosition(engine::Vec3(kStartPos, 0));
    }
    engine::tween::AnchorPos(node, kEndPos, kRiseSeconds).SetEase(engine::Ease::OutQuad).SetRealtime();
    if (_tipsUI) {
        _tipsUI->SetAlpha(0);
        engine::tween::Fade(*_tipsUI, kImageAlpha, kFadeInSeconds).SetRealtime();
        // Full alpha is reached at 1 s and holds until 1.5 s; this fade then ends at 2 s, together
        // with the rise.
        engine::tween::Fade(*_tipsUI, 0, kFadeOutSeconds).SetDelay(kFadeOutAfter).SetRealtime();
    }
    // The callback runs two seconds later, so it tests the reference before using the toast.
    engine::Ref<Tips> self(this);
    auto goBack = [self] {
        if (self) self->EnqueueSelf();
    };
    if (_tipsText) {
        _tipsText->SetAlpha(0);
        engine::tween::Fade(*_tipsText, 1, kFadeInSeconds).SetRealtime();
        engine::tween::Fade(*_tipsText, 0, kFadeOutSeconds)
            .SetDelay(kFadeOutAfter)
            .SetRealtime()
            .OnComplete(goBack);
    } else {
        // With no label there is no fade to end on, so a plain timer of 1.5 + 0.5 = 2 s returns
        // the toast.
        engine::tween::DelayedCall(kFadeOutAfter + kFadeOutSeconds, goBack, true).SetTarget(Id());
    }
}

}  // namespace Lumo
