// Every skeleton and effect that the build packages loads, and every sprite they name is in an atlas.
#include <gtest/gtest.h>

#include <string>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/particles/effect_data.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {
namespace {

TEST(PackagedContent, EverySkeletonLoadsAndItsSpritesExist) {
    Assets assets(CONTENT_DIR);
    for (const std::string& path : assets.List("Skeletons", ".json")) {
        const SkeletonData* data = assets.Get<SkeletonData>(path);
        // Stops the test here, because data is dereferenced just below.
        ASSERT_TRUE(data) << path;
        for (const auto& [skin, sprites] : data->Skins()) {
            for (const std::string& sprite : sprites) {
                // An empty entry is a slot that the skin leaves bare, so there is no sprite to
                // look for.
                if (sprite.empty()) continue;
                EXPECT_TRUE(assets.FindSprite(sprite)) << path << " skin " << skin << ": " << sprite;
            }
        }
    }
    // Rigs are also loaded directly, so one that no skeleton refers to is still parsed and
    // checked.
    for (const std::string& path : assets.List("Skeletons/rigs", ".json")) {
        EXPECT_TRUE(assets.Get<SkeletonRig>(path)) << path;
    }
}

TEST(PackagedContent, EveryEffectLoadsAndItsSpritesExist) {
    Assets assets(CONTENT_DIR);
    for (const std::string& path : assets.List("Effects", ".json")) {
        const EffectData* data = assets.Get<EffectData>(path);
        ASSERT_TRUE(data) << path;
        // Emitters get no exemption for an empty name, unlike skin slots: each sprite they hold is
        // looked up in the atlases.
        for (const EmitterData& emitter : data->Emitters()) {
            EXPECT_TRUE(assets.FindSprite(emitter.sprite)) << path << ": " << emitter.sprite;
        }
    }
}

}  // namespace
}  // namespace engine
