#pragma once
// A world with a page canvas and sprites made up on the spot, for drawing tests. The screen is
// 540 x 960, half the canvas, so a canvas pixel is half a screen pixel.
#include <filesystem>
#include <memory>

#include "engine/assets/assets.h"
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

// A world over a content folder: the built one (CONTENT_DIR) or one a test writes.
class ContentWorld {
public:
    explicit ContentWorld(const std::filesystem::path& content) : assets_(std::make_unique<Assets>(content)) {
        WorldConfig config;
        config.clock = &clock_;
        config.prefs = &prefs_;
        config.assets = assets_.get();
        world_ = std::make_unique<World>(config);
        world_->GetConsole().SetEcho(false);
    }
    World& world() { return *world_; }
    Assets& assets() { return *assets_; }

private:
    ManualClock clock_{DateTime::FromParts(2024, 5, 1, 12)};
    CountingPrefs prefs_;
    std::unique_ptr<Assets> assets_;
    std::unique_ptr<World> world_;
};

}  // namespace engine::testing
