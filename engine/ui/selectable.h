#pragma once
// Base of the controls that take presses (button, toggle, slider, scroll bar, dropdown): whether
// they respond, and the dip that answers a press: the node shrinks a little and its graphic darkens
// until the press ends. A control that does not respond still takes its presses, so nothing under
// it gets them.
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/render/graphic.h"
#include "engine/ui/pointer.h"

namespace engine {

class Selectable : public Component, public PointerDownHandler, public PointerUpHandler {
public:
    bool interactable = true;
    // The graphic that darkens; the node's own graphic when not set.
    Ref<Graphic> targetGraphic;
    // The node's scale while pressed, as a fraction of its scale at rest.
    double pressedScale = 0.94;
    // Multiplied into the graphic's colour while pressed.
    Color pressedTint{0.85f, 0.85f, 0.85f, 1};

    // Interactable, and under no canvas group that forbids it.
    bool IsInteractable() const;
    void SetInteractable(bool value) { interactable = value; }
    bool IsPressed() const { return pressed_; }
    Graphic* TargetGraphic() const;

    void OnPointerDown(PointerEvent& event) override;
    void OnPointerUp(PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(Selectable, (), (interactable, targetGraphic, pressedScale, pressedTint), (), ())

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    void Dip();
    void Restore();

    bool pressed_ = false;
    Vec3 restScale_{1, 1, 1};
    Vec3 dippedScale_{1, 1, 1};
    Color restColor_, dippedColor_;
    Ref<Graphic> dipped_;
};

}  // namespace engine
