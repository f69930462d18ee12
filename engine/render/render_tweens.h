#pragma once
// Tween shortcuts for graphics and groups; each targets the component it changes, so it goes with it
// and KillTweensOf(component) stops it.
//
//     engine::tween::Fade(*flash, 0.5f, 0.2f);
//     engine::tween::FillAmount(*cooldown, 1, seconds).SetEase(engine::Ease::Linear);
#include "engine/core/math.h"
#include "engine/tween/tween.h"

namespace engine {

class CanvasGroup;
class Graphic;
class Image;

namespace tween {

Tween Fade(Graphic& graphic, float alpha, double duration);
Tween Fade(CanvasGroup& group, float alpha, double duration);
Tween ColorTo(Graphic& graphic, Color color, double duration);
// Filled images only show 0..1, whatever the tween passes through (an overshooting ease).
Tween FillAmount(Image& image, float amount, double duration);

}  // namespace tween
}  // namespace engine
