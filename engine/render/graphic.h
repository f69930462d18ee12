#pragma once
// Base of everything that draws: world sprites, skeletons, particles, and page images and text.
// Draw order: world graphics by (sorting order, tree order), then each canvas in tree order.
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/math.h"

namespace engine {

class DrawContext;

class Graphic : public Component {
public:
    Color color{1, 1, 1, 1};
    // Whether presses stop at this graphic (pages only).
    bool raycastTarget = true;
    // World graphics only: higher is drawn later.
    int sortingOrder = 0;

    void SetColor(Color c) { color = c; }
    void SetAlpha(float alpha) { color.a = alpha; }
    DrawRole GetDrawRole() const final { return DrawRole::Graphic; }

    // Whether a press at this world point lands on the graphic (its rectangle, by default).
    virtual bool HitTest(Vec3 worldPoint) const;
    // Adds this graphic's geometry; the context carries the inherited alpha and clipping.
    virtual void Fill(DrawContext& context) = 0;

    BOOST_DESCRIBE_CLASS(Graphic, (), (color, raycastTarget, sortingOrder), (), ())

protected:
    // Makes sure the world has a renderer to draw it.
    Graphic();
};

}  // namespace engine
