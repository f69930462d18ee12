#pragma once
// The root of a page layer: a 1080 x 1920 rectangle (canvas pixels, y up) that rides with the main
// camera in world space at 1/72 scale, so a page element and a world object share one space and a
// coin can fly from an enemy to a counter. Its children are drawn after all world graphics, in tree
// order; a later canvas draws over an earlier one.
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class Canvas : public Component {
public:
    // Moves the canvas onto the camera's view; the renderer does it every frame.
    void FollowCamera(Vec2 cameraCenter);
    DrawRole GetDrawRole() const final { return DrawRole::Canvas; }

    BOOST_DESCRIBE_CLASS(Canvas, (), (), (), ())

protected:
    void OnCreate() override;
    void OnEnable() override;
};

// Masks its children's drawing to its own rectangle (as a screen-aligned clip).
class RectMask : public Component {
public:
    DrawRole GetDrawRole() const final { return DrawRole::RectMask; }
    BOOST_DESCRIBE_CLASS(RectMask, (), (), (), ())
};

// Fades a whole subtree, and decides whether it takes presses.
class CanvasGroup : public Component {
public:
    float alpha = 1;             // multiplies down through nested groups
    bool interactable = true;    // controls below respond to presses
    bool blocksRaycasts = true;  // graphics below catch presses at all

    void SetAlpha(float value) { alpha = value; }
    DrawRole GetDrawRole() const final { return DrawRole::CanvasGroup; }

    BOOST_DESCRIBE_CLASS(CanvasGroup, (), (alpha, interactable, blocksRaycasts), (), ())
};

}  // namespace engine
