/*
 * Resolves a sprite name from a template: an empty name succeeds with a null sprite, while an
 * unknown name or a missing world fails.
 */
#include <string>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/render/sprite.h"

namespace engine {

std::optional<const Sprite*> FieldParser<const Sprite*>::Parse(std::string_view name) {
    if (name.empty()) return nullptr;
    World* world = World::Current();
    if (!world || !world->Config().assets) return std::nullopt;
    const Sprite* sprite = world->GetAssets().FindSprite(name);
    if (!sprite) return std::nullopt;
    return sprite;
}

}  // namespace engine
