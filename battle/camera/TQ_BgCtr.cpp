#include "battle/camera/TQ_BgCtr.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/device.h"
#include "engine/render/sprite.h"
#include "engine/render/sprite_renderer.h"

namespace {

std::vector<engine::TextureId> TexturesOf(const engine::Node& map) {
    std::vector<engine::TextureId> textures;
    for (const engine::SpriteRenderer* tile : map.GetAllInChildren<engine::SpriteRenderer>(true)) {
        if (tile->sprite) textures.push_back(tile->sprite->texture);
    }
    return textures;
}

}  // namespace

// A map left behind gives its picture's memory back until it is shown again, so that a long game
// does not come to hold every map it has passed through.
void TQ_BgCtr::ChangeMap(std::string_view name) {
    std::vector<engine::TextureId> shown, hidden;
    for (const auto& map : Maps) {
        if (!map) continue;
        map->SetActive(map->Name() == name);
        std::vector<engine::TextureId> textures = TexturesOf(*map);
        auto& into = map->Name() == name ? shown : hidden;
        into.insert(into.end(), textures.begin(), textures.end());
    }
    engine::GraphicsDevice* device = GetWorld().Graphics();
    if (!device) return;
    for (engine::TextureId texture : hidden) {
        if (std::find(shown.begin(), shown.end(), texture) == shown.end()) device->ReleaseUntilUsed(texture);
    }
}

void TQ_BgCtr::SetPos() {
    engine::Vec3 position = GetNode().Position();
    position.x += kStep;
    GetNode().SetPosition(position);
}

ENGINE_COMPONENT(TQ_BgCtr);
