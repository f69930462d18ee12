/*
 * Plays skeletons inside a World and checks completions, events, skins and poses through the
 * components' own calls. The fixture writes one rig and one skeleton file, MakeImp puts a
 * SkeletonAnimation on a new node, and Frames moves the world on by 1/60 s steps. What is drawn is
 * judged by calling Fill on an empty DrawList and reading the vertices back.
 */
#include <gtest/gtest.h>

#include <set>

#include "engine/core/registry.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/content_fixture.h"
#include "engine/skeleton/skeleton_player.h"

namespace engine {
namespace {

class SkeletonPlayerTest : public testing::ContentTest {
protected:
    // The order of the names fixes each sprite's place in the atlas: their left edges are at 0,
    // 8/64 and 16/64 in texture space. Writing the files here is early enough, since the world is
    // not made until a test asks for it.
    SkeletonPlayerTest() : ContentTest({"imp_body", "imp_head", "red_body"}) {
        Write("Skeletons/rigs/imp.json", R"({
            "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 40}],
            "slots": [{"name": "body", "bone": "body"}, {"name": "head", "bone": "body"}],
            "clips": {
                "stand": {"length": 1, "loop": true, "bones": {"body": [{"t": 0, "y": 0}, {"t": 0.5, "y": 10}, {"t": 1, "y": 0}]}},
                "attack": {"length": 0.5, "events": [{"t": 0.25, "name": "shoot"}]}
            }
        })");
        Write("Skeletons/Imp.json", R"({"rig": "imp", "skins": {
            "default": {"body": "imp_body", "head": "imp_head"},
            "red": {"body": "red_body"},
            "broken": {"body": "no_such_sprite"}
        }})");
    }

    // Sets the fields directly, as a template would, and loads nothing itself. A test can still
    // change them before the first use.
    SkeletonAnimation& MakeImp(std::string startClip = "") {
        Node& node = world().CreateNode("Imp");
        auto& anim = node.Add<SkeletonAnimation>();
        anim.skeleton = "Imp";
        anim.clip = std::move(startClip);
        return anim;
    }

    // The sprites' left texture edges of what the skeleton draws, in draw order.
    std::vector<float> DrawnLeftEdges(SkeletonPlayer& anim) {
        DrawList list;
        DrawContext context(list, Mat4(1.0));
        anim.Fill(context);
        std::vector<float> edges;
        // Each sprite adds four vertices, and the first of them lies on its left edge, so a step
        // of 4 gives one value per sprite.
        for (std::size_t i = 0; i < list.Vertices().size(); i += 4) edges.push_back(list.Vertices()[i].u);
        return edges;
    }

    static constexpr float kSpriteU = 8.0f / kAtlasSize;  // the width of one test sprite in texture space
};

TEST_F(SkeletonPlayerTest, LoopCompletesAtEveryLoopEndAtItsPlaybackSpeed) {
    auto& anim = MakeImp();
    int completions = 0;
    anim.OnComplete([&] { ++completions; });
    ASSERT_TRUE(anim.Play("stand", true));
    anim.timeScale = 2;
    // 2.9 s at double speed: five whole loops of one second, and most of a sixth.
    Frames(174);
    EXPECT_EQ(completions, 5);
    EXPECT_EQ(anim.CurrentClip(), "stand");
    // 174 frames are 2.9 s, and at double speed that is 5.8 turns of a one-second clip.
    EXPECT_NEAR(anim.NormalizedTime(), 5.8, 1e-6);
    // A scale of zero stops time, so another second of frames completes nothing.
    anim.timeScale = 0;
    Frames(60);
    EXPECT_EQ(completions, 5);
}

TEST_F(SkeletonPlayerTest, OneShotCompletesOnceAndRaisesItsEvents) {
    auto& anim = MakeImp("stand");
    int completions = 0, shots = 0, others = 0;
    anim.OnComplete([&] { ++completions; });
    anim.OnEvent("shoot", [&] { ++shots; });
    anim.OnEvent("other", [&] { ++others; });
    // Replaces the start clip before a frame has run, so the completion counted below belongs to
    // "attack".
    ASSERT_TRUE(anim.Play("attack", false));
    Frames(120);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shots, 1);
    EXPECT_EQ(others, 0);
    EXPECT_TRUE(anim.IsComplete());
    EXPECT_GT(anim.NormalizedTime(), 1);
    EXPECT_EQ(anim.CurrentClip(), "attack");
}

TEST_F(SkeletonPlayerTest, AListenerMayRemoveItselfWhileItRuns) {
    auto& anim = MakeImp();
    int once = 0, every = 0;
    ListenerId id = 0;
    // The listener reads id by reference when it fires, after this assignment has stored the
    // value.
    id = anim.OnComplete([&] {
        ++once;
        EXPECT_TRUE(anim.RemoveOnComplete(id));
    });
    anim.OnComplete([&] { ++every; });
    anim.Play("stand", true);
    // Ten frames more than three loops need, so rounding in the summed steps cannot hide the third
    // completion.
    Frames(190);
    EXPECT_EQ(once, 1);
    EXPECT_EQ(every, 3);
    EXPECT_FALSE(anim.RemoveOnComplete(id));
}

TEST_F(SkeletonPlayerTest, SkinSwitchRedressesTheSlots) {
    auto& anim = MakeImp("stand");
    Frames(1);
    // Slots draw in order: body (imp_body, the first sprite), then head (imp_head, the second).
    EXPECT_EQ(DrawnLeftEdges(anim), (std::vector<float>{0, kSpriteU}));
    EXPECT_TRUE(anim.SetSkin("red"));
    EXPECT_EQ(anim.skin, "red");
    // The red skin leaves the head empty.
    EXPECT_EQ(DrawnLeftEdges(anim), (std::vector<float>{2 * kSpriteU}));
    // Changing the skin leaves the running clip alone.
    EXPECT_EQ(anim.CurrentClip(), "stand");
    // An unknown skin is refused and the previous one stays on.
    EXPECT_FALSE(anim.SetSkin("blue"));
    EXPECT_EQ(anim.skin, "red");
    EXPECT_EQ(DrawnLeftEdges(anim).size(), 1u);

    // The skin itself exists, so the switch succeeds; its missing sprite is reported once and the
    // slot draws nothing.
    EXPECT_TRUE(anim.SetSkin("broken"));
    EXPECT_EQ(ErrorsContaining("\"no_such_sprite\""), 1u);
    EXPECT_TRUE(DrawnLeftEdges(anim).empty());
}

TEST_F(SkeletonPlayerTest, ClipsAreLookedUpByName) {
    auto& anim = MakeImp("stand");
    EXPECT_TRUE(anim.HasClip("attack"));
    EXPECT_FALSE(anim.HasClip("dance"));
    EXPECT_EQ(anim.ClipLength("attack"), 0.5);
    EXPECT_EQ(anim.ClipLength("dance"), 0);
    Frames(30);
    const double before = anim.NormalizedTime();
    // A failed Play changes nothing: the old clip goes on from the same time.
    EXPECT_FALSE(anim.Play("dance", true));
    EXPECT_EQ(anim.CurrentClip(), "stand");
    EXPECT_EQ(anim.NormalizedTime(), before);
}

TEST_F(SkeletonPlayerTest, PosesFollowTheClipAndStopWhileInactive) {
    auto& anim = MakeImp("stand");
    // Vertices are in world units, so they are scaled to pixels, and 4 is added to get from the
    // bottom edge to the sprite's centre. With nothing drawn, at(0) throws instead of reading past
    // the end.
    auto bodyHeight = [&] {
        DrawList list;
        DrawContext context(list, Mat4(1.0));
        anim.Fill(context);
        // The body sprite's bottom-left corner: 8 pixels tall with its pivot in the middle.
        return list.Vertices().at(0).y * kPixelsPerUnit + 4;
    };
    // Holds before a frame has run: the start clip's first key adds 0 to the body's setup height
    // of 40.
    EXPECT_NEAR(bodyHeight(), 40, 1e-4);
    Frames(15);  // a quarter of the way through "stand": halfway up to its top
    EXPECT_NEAR(bodyHeight(), 45, 1e-3);
    anim.GetNode().SetActive(false);
    Frames(60);
    anim.GetNode().SetActive(true);
    // Had time run on while the node was inactive, the 60 frames would have made this 1.25.
    EXPECT_NEAR(anim.NormalizedTime(), 0.25, 1e-6);
}

TEST_F(SkeletonPlayerTest, TemplatesNameTheSkeletonAndMistakesAreReported) {
    const ComponentType* type = ComponentRegistry::Instance().Find("engine::SkeletonGraphic");
    ASSERT_TRUE(type);
    std::set<std::string> fields;
    for (const FieldInfo& field : type->fields) fields.insert(field.name);
    for (const char* name : {"skeleton", "skin", "clip", "timeScale", "color"})
        EXPECT_TRUE(fields.count(name)) << name;

    Node& node = world().CreateNode("Portrait");
    Component* added = node.Add("engine::SkeletonGraphic");
    ASSERT_TRUE(added);
    for (const FieldInfo& field : type->fields) {
        if (field.name == "skeleton") {
            // A full path is accepted here, where MakeImp gives the bare name.
            EXPECT_TRUE(field.setFromText(*added, "Skeletons/Imp.json"));
        } else if (field.name == "timeScale") {
            EXPECT_TRUE(field.setFromText(*added, "1.5"));
        }
    }
    // The cast is valid because the component was added under this type's registered name.
    auto& graphic = static_cast<SkeletonGraphic&>(*added);
    EXPECT_EQ(graphic.timeScale, 1.5f);
    EXPECT_TRUE(graphic.Play("attack", false));

    auto& missing = MakeImp();
    missing.skeleton = "Nobody";
    EXPECT_FALSE(missing.Play("stand", true));
    EXPECT_FALSE(missing.Data());
    // Play and Data both failed on the missing file, yet it is reported once.
    EXPECT_EQ(ErrorsContaining("Skeletons/Nobody.json"), 1u);
    EXPECT_TRUE(missing.SetSkeleton("Imp"));
    EXPECT_TRUE(missing.Play("stand", true));
    // A failed switch keeps the skeleton that was already loaded.
    EXPECT_FALSE(missing.SetSkeleton("Nobody"));
    EXPECT_EQ(missing.skeleton, "Imp");
}

}  // namespace
}  // namespace engine
