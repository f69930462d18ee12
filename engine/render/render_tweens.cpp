/*
 * Builds tweens that read and write one property of a graphic, canvas group or image. Each pairs a
 * getter and a setter around a Ref and is tagged with the component's id.
 */
#include "engine/render/render_tweens.h"

#include "engine/core/object.h"
#include "engine/render/canvas.h"
#include "engine/render/graphic.h"
#include "engine/render/image.h"

namespace engine::tween {

Tween Fade(Graphic& graphic, float alpha, double duration) {
    Ref<Graphic> target(graphic);
    // The Ref is held by value and tested on every call, so once the graphic is gone the getter
    // gives 0 and the setter does nothing.
    return To([target] { return target ? double(target->color.a) : 0.0; },
              [target](double value) {
                  if (target) target->color.a = float(value);
              },
              alpha, duration)
        .SetTarget(graphic.Id());
}

Tween Fade(CanvasGroup& group, float alpha, double duration) {
    Ref<CanvasGroup> target(group);
    return To([target] { return target ? double(target->alpha) : 0.0; },
              [target](double value) {
                  if (target) target->alpha = float(value);
              },
              alpha, duration)
        .SetTarget(group.Id());
}

// Moves all four channels, so it writes the same alpha as Fade on that graphic.
Tween ColorTo(Graphic& graphic, Color color, double duration) {
    Ref<Graphic> target(graphic);
    return To([target] { return target ? target->color : Color{}; },
              [target](Color value) {
                  if (target) target->color = value;
              },
              color, duration)
        .SetTarget(graphic.Id());
}

Tween FillAmount(Image& image, float amount, double duration) {
    Ref<Image> target(image);
    return To([target] { return target ? double(target->fillAmount) : 0.0; },
              [target](double value) {
                  if (target) target->SetFillAmount(float(value));
              },
              amount, duration)
        .SetTarget(image.Id());
}

}  // namespace engine::tween
