#pragma once
// A world with a page canvas and sprites made up on the spot, for drawing tests. The screen is
// 540 x 960, half the canvas, so a canvas pixel is half a screen pixel.
#include <memory>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world_fixture.h"
#include "engine/render/canvas.h"
#include "engine/render/draw_list.h"
#include "engine/render/image.h"
#include "engine/render/sprite.h"

namespace engine::testing {

class RenderTest : public WorldTest {
protected:
    static Sprite MakeSprite(TextureId texture, int width, int height) {
        Sprite sprite;
        sprite.name = "test";
        sprite.texture = texture;
        sprite.textureWidth = 256;
        sprite.textureHeight = 256;
        sprite.width = width;
        sprite.height = height;
        return sprite;
    }

    Node& MakeCanvas() {
        Node& node = world().CreateNode("Canvas");
        node.Add<Canvas>();
        return node;
    }

    // A page image of that size at that place (canvas pixels from the parent's centre).
    Image& MakeImage(Node& parent, const Sprite* sprite, Vec2 size, Vec2 at = {0, 0}) {
        Node& node = world().CreateNode("Image", &parent);
        RectTransform& rect = node.MakeRect();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(at);
        Image& image = node.Add<Image>();
        image.sprite = sprite;
        return image;
    }

    const DrawList& Draw() {
        world().Frame(kFrame);
        return world().Draw();
    }
};

}  // namespace engine::testing
