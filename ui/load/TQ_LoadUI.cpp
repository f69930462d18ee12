/*
 * Drives the boot's progress bar with short tweens and gives up the background's texture when the
 * page is disabled. SetFill may be called again before the last movement ends.
 */
#include "ui/load/TQ_LoadUI.h"

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/device.h"
#include "engine/render/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/slider.h"

ENGINE_COMPONENT(TQ_LoadUI);

void TQ_LoadUI::PoolAwake() {
    ViewPage::PoolAwake();
    Fill->SetValueWithoutNotify(0);
}

void TQ_LoadUI::SetFill(float value) {
    engine::Ref<engine::Slider> fill = Fill;
    // Ends the movement under way, so that two tweens do not pull the bar to different values. It
    // finds it by the slider's id, set as the target below.
    engine::tween::KillTweensOf(*Fill);
    // Both lambdas hold the checked reference, because the slider may be gone before the tween
    // ends.
    engine::tween::To([fill] { return fill ? double(fill->Value()) : 0.0; },
                      [fill](double v) {
                          if (fill) fill->SetValue(float(v));
                      },
                      value, kFillSeconds)
        .SetTarget(Fill->Id());
}

void TQ_LoadUI::OnDisable() {
    ViewPage::OnDisable();
    engine::GraphicsDevice* device = GetWorld().Graphics();
    // Each link may be missing, and then nothing is released.
    if (device && Bg && Bg->sprite) device->ReleaseUntilUsed(Bg->sprite->texture);
}
