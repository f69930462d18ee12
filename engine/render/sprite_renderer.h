#pragma once
// A sprite in the world: its pixels at 72 to a unit, its pivot on the node, drawn by sorting order
// among the world's graphics.
#include <boost/describe.hpp>

#include "engine/render/graphic.h"
#include "engine/render/sprite.h"

namespace engine {

class SpriteRenderer : public Graphic {
public:
    const Sprite* sprite = nullptr;
    bool flipX = false;
    bool flipY = false;
    BlendMode blend = BlendMode::Alpha;

    void SetSprite(const Sprite* value) { sprite = value; }
    // The sprite's rectangle in the node's space (world units); empty without a sprite.
    Rect LocalBounds() const;
    bool HitTest(Vec3 worldPoint) const override;
    void Fill(DrawContext& context) override;

    BOOST_DESCRIBE_CLASS(SpriteRenderer, (Graphic), (sprite, flipX, flipY), (), ())
};

}  // namespace engine
