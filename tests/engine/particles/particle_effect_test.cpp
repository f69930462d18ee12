/*
 * Steps particle effects through the frames of a test world and checks what a game would notice:
 * live particle counts, the finish callback and the drawn vertices. The fixture writes small JSON
 * effect files, and a helper builds a node whose component names one of them. Each test then
 * advances time with Frames, so the frame counts have to be read against the durations and lives
 * in those files, at sixty frames a second.
 */
#include <gtest/gtest.h>

#include "engine/core/rect_transform.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/draw_context.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/content_fixture.h"

namespace engine {
namespace {

class ParticleEffectTest : public testing::ContentTest {
protected:
    ParticleEffectTest() : ContentTest({"spark"}) {
        Write("Effects/pop.json",
              R"({"emitters": [{"sprite": "spark", "duration": 0.2, "burst": 12, "life": [0.3, 0.5],
                                       "speed": [100, 200], "color": ["#ffffff", "#ffffff00"], "blend": "add"}]})");
        Write(
            "Effects/smoke.json",
            R"({"emitters": [{"sprite": "spark", "duration": 1, "loop": true, "rate": 20, "life": 0.52}]})");
        // A zero duration with a burst of one gives a single particle, and its ten-second life
        // outlasts the few frames the tests run.
        Write("Effects/still.json",
              R"({"emitters": [{"sprite": "spark", "duration": 0, "burst": 1, "life": 10}]})");
    }

    // The node stays inactive while the component is added and filled in, so activation finds the
    // name and playOnEnable already set. Adding it to an active node would enable it before either
    // was known.
    ParticleEffect& MakeEffect(std::string name, bool playOnEnable) {
        Node& node = world().CreateNode("Effect");
        node.SetActive(false);
        auto& effect = node.Add<ParticleEffect>();
        effect.effect = std::move(name);
        effect.playOnEnable = playOnEnable;
        node.SetActive(true);
        return effect;
    }
};

TEST_F(ParticleEffectTest, ABurstPlaysOnEnableAndTellsItsEndOnce) {
    auto& effect = MakeEffect("pop", true);
    int finished = 0;
    effect.OnFinished([&] { ++finished; });
    Frames(1);
    EXPECT_EQ(effect.ParticleCount(), 12u);
    EXPECT_TRUE(effect.IsAlive());
    Frames(20);  // a third of a second: the emitter is done, the sparks are not
    EXPECT_FALSE(effect.IsEmitting());
    EXPECT_EQ(finished, 0);
    // 33 frames have now run, 0.55 s, and no spark lives beyond 0.5 s. The finish is told when the
    // last spark dies, not when the emitter stops at 0.2 s.
    Frames(12);  // past the longest life
    EXPECT_EQ(effect.ParticleCount(), 0u);
    EXPECT_FALSE(effect.IsAlive());
    EXPECT_EQ(finished, 1);
    Frames(60);
    EXPECT_EQ(finished, 1);

    // Played again, it ends again.
    effect.Play();
    Frames(40);
    EXPECT_EQ(finished, 2);
}

TEST_F(ParticleEffectTest, ARateRunsUntilStoppedAndGoingInactiveClears) {
    auto& effect = MakeEffect("smoke", false);
    Frames(30);
    EXPECT_FALSE(effect.IsAlive());
    int finished = 0;
    effect.OnFinished([&] { ++finished; });
    effect.Play();
    // 110 frames are 1.83 s, past the one-second duration, so the count also shows that the
    // emitter loops. The births still alive are those from 1.35 to 1.80 s, one each 0.05 s: ten.
    Frames(110);
    // Twenty a second, each living a little over half a second.
    EXPECT_EQ(effect.ParticleCount(), 10u);
    effect.Stop();
    // At 2.08 s only the births from 1.60 to 1.80 s remain, five of them. Stopping ends new births
    // but lets the living sparks play out.
    Frames(15);
    EXPECT_EQ(effect.ParticleCount(), 5u);
    EXPECT_EQ(finished, 0);

    effect.Play();
    Frames(30);
    effect.GetNode().SetActive(false);
    EXPECT_EQ(effect.ParticleCount(), 0u);
    Frames(60);
    // Clearing by deactivation is not an ending, so the callback stays silent.
    EXPECT_EQ(finished, 0);
}

TEST_F(ParticleEffectTest, SparksDrawInWorldUnitsOrCanvasPixels) {
    auto& world = MakeEffect("pop", true);
    // The local variable `world` hides the fixture's world(), hence `this->`.
    Node& page = this->world().CreateNode("Page");
    page.MakeRect();
    page.SetActive(false);
    auto& onPage = page.Add<ParticleEffect>();
    onPage.effect = "pop";
    page.SetActive(true);
    Frames(1);
    auto spriteWidth = [](ParticleEffect& effect) {
        DrawList list;
        DrawContext context(list, Mat4(1.0));
        effect.Fill(context);
        EXPECT_EQ(list.Batches().size(), 1u);
        EXPECT_EQ(list.Batches().at(0).blend, BlendMode::Additive);
        // Vertices 0 and 2 are opposite corners of the first quad, so without rotation their x
        // distance is the sprite's width.
        return std::abs(list.Vertices().at(2).x - list.Vertices().at(0).x);
    };
    // An 8-pixel spark at birth; rotation is 0 by default.
    EXPECT_NEAR(spriteWidth(world), 8 / kPixelsPerUnit, 1e-3);
    EXPECT_NEAR(spriteWidth(onPage), 8, 0.1);
}

TEST_F(ParticleEffectTest, WorldSparksStayBehindAndPageSparksRideWithTheirPage) {
    auto drawnX = [](ParticleEffect& effect) {
        DrawList list;
        DrawContext context(list, Mat4(1.0));
        effect.Fill(context);
        return (list.Vertices().at(0).x + list.Vertices().at(2).x) / 2;
    };
    auto& inWorld = MakeEffect("still", true);
    Node& page = world().CreateNode("Page");
    page.MakeRect();
    Node& holder = world().CreateNode("Holder", &page);
    holder.MakeRect();
    holder.SetActive(false);
    auto& onPage = holder.Add<ParticleEffect>();
    onPage.effect = "still";
    holder.SetActive(true);
    Frames(1);
    ASSERT_EQ(inWorld.ParticleCount(), 1u);
    ASSERT_EQ(onPage.ParticleCount(), 1u);

    // Both emitters move after the birth. The world spark keeps the place where it was born, while
    // the other follows the page, although it is the holder's parent that moved.
    inWorld.GetNode().SetPosition({3, 0, 0});
    page.SetPosition({100, 0, 0});
    Frames(1);
    EXPECT_NEAR(drawnX(inWorld), 0, 1e-4);
    EXPECT_NEAR(drawnX(onPage), 100, 1e-3);
}

TEST_F(ParticleEffectTest, AMissingEffectIsReportedAndDoesNothing) {
    auto& effect = MakeEffect("nothing", true);
    Frames(5);
    EXPECT_FALSE(effect.IsAlive());
    // One error after five frames: the failed load is not reported again each frame.
    EXPECT_EQ(ErrorsContaining("Effects/nothing.json"), 1u);
}

}  // namespace
}  // namespace engine
