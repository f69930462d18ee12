/*
 * Checks that a component's sprite field can be set from text, as templates do. The fixture writes
 * a small atlas into a temporary folder and opens a content world over it. The tests then take the
 * field's description from the component registry and pass it sprite names, which are looked up in
 * that world's assets.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/registry.h"
#include "engine/render/image.h"
#include "engine/render/sprite_renderer.h"
#include "engine/sdl/png.h"
#include "render_fixture.h"
#include "tools/temp_folder.h"

namespace engine::testing {
namespace {

// A world over content with one atlas that has the sprite "Cost_Gold".
class SpriteFieldTest : public ::testing::Test {
protected:
    SpriteFieldTest() {
        WriteFile(folder_ / "Atlases/Ui.json",
                  R"({"sprites": {"Cost_Gold": {"x": 0, "y": 0, "w": 4, "h": 4}}})");
        // 4 x 4 opaque white pixels of four bytes, the same size as the sprite described in the
        // JSON.
        std::vector<std::uint8_t> pixels(4 * 4 * 4, 255);
        SavePng(folder_ / "Atlases/Ui.png", pixels.data(), 4, 4);
        content_ = std::make_unique<ContentWorld>(folder_.Path());
    }

    // Finds the field by its name in the registered type, which is listed under its qualified
    // name. The reference points into the registry's own data, so nothing is copied.
    static const FieldInfo& SpriteField(std::string_view type) {
        const ComponentType* found = ComponentRegistry::Instance().Find(type);
        EXPECT_TRUE(found) << type;
        auto field = std::find_if(found->fields.begin(), found->fields.end(),
                                  [](const FieldInfo& f) { return f.name == "sprite"; });
        EXPECT_NE(field, found->fields.end());
        return *field;
    }

    World& world() { return content_->world(); }

    // Declared before content_, so the world is destroyed while its folder still exists.
    TempFolder folder_;
    std::unique_ptr<ContentWorld> content_;
};

TEST_F(SpriteFieldTest, TemplatesNameSpritesAndAnUnknownNameIsRefused) {
    Image& image = world().CreateNode("Icon").Add<Image>();
    const FieldInfo& field = SpriteField("engine::Image");
    ASSERT_TRUE(field.setFromText);
    EXPECT_TRUE(field.setFromText(image, "Cost_Gold"));
    EXPECT_EQ(image.sprite, content_->assets().FindSprite("Cost_Gold"));
    EXPECT_FALSE(field.setFromText(image, "Cost_Nothing"));
    // Empty text is accepted and clears the sprite, whereas an unknown name is refused. Setting a
    // valid name first makes the null below a real change.
    EXPECT_TRUE(field.setFromText(image, ""));
    EXPECT_EQ(image.sprite, nullptr);

    SpriteRenderer& renderer = world().CreateNode("Coin").Add<SpriteRenderer>();
    EXPECT_TRUE(SpriteField("engine::SpriteRenderer").setFromText(renderer, "Cost_Gold"));
    EXPECT_EQ(renderer.sprite->width, 4);
}

}  // namespace
}  // namespace engine::testing
