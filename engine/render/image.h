#pragma once
// A page image: a sprite (or, with none, a plain colour quad) over the node's rectangle, drawn
// whole, nine-sliced, or filled part way for bars, timers and cool-downs.
#include <boost/describe.hpp>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

BOOST_DEFINE_ENUM_CLASS(ImageType, Simple, Sliced, Filled)
BOOST_DEFINE_ENUM_CLASS(FillMethod, Horizontal, Vertical, Radial360)

class Image : public Graphic {
public:
    const Sprite* sprite = nullptr;
    ImageType type = ImageType::Simple;
    FillMethod fillMethod = FillMethod::Horizontal;
    // Where the fill starts. Horizontal: 0 left, 1 right. Vertical: 0 bottom, 1 top.
    // Radial360: 0 bottom, 1 right, 2 top, 3 left.
    int fillOrigin = 0;
    bool fillClockwise = true;
    // Simple and Filled: keep the sprite's shape inside the rectangle.
    bool preserveAspect = false;

    void SetSprite(const Sprite* value) { sprite = value; }
    // How much a Filled image shows, 0..1; values outside are drawn clamped.
    float fillAmount = 1;
    // Kept within 0..1.
    void SetFillAmount(float amount);
    // Sizes the rectangle to the sprite's pixels.
    void SetNativeSize();

    void Fill(DrawContext& context) override;

    BOOST_DESCRIBE_CLASS(Image, (Graphic),
                         (sprite, type, fillMethod, fillOrigin, fillClockwise, preserveAspect, fillAmount),
                         (), ())

private:
    Rect DrawnRect() const;
    void FillLinear(DrawContext& context, const Rect& rect, float amount);
    void FillRadial(DrawContext& context, const Rect& rect, float amount);
};

}  // namespace engine
