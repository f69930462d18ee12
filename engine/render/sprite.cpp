/*
 * Looks up a template's sprite name, keeping "no sprite" (a null pointer) apart from failure
 * (nullopt), which also covers a missing world or assets.
 */
#include "engine/render/sprite.h"

#include "engine/assets/assets.h"
#include "engine/core/world.h"

namespace engine {

std::optional<const Sprite*> FieldParser<const Sprite*>::Parse(std::string_view name) {
    if (name.empty()) return nullptr;
    World* world = World::Current();
    Assets* assets = world ? world->Config().assets : nullptr;
    const Sprite* sprite = assets ? assets->FindSprite(name) : nullptr;
    if (!sprite) return std::nullopt;
    return sprite;
}

}  // namespace engine
