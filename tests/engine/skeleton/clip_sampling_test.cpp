/*
 * Parses small rigs and skins from JSON text and checks the poses sampled from them, with no files
 * involved. SkeletonRig::Parse yields bones, slots and clips, Pose::Sample lays a clip over the
 * setup pose, and ComputeBoneWorld chains the bones into world matrices. SkeletonData::Parse needs
 * a parsed rig, because skins are matched against its slots. Parse errors go to the console
 * returned by GetConsole, which the tests share and therefore clear around their checks.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>

#include "engine/core/console.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_pose.h"

namespace engine {
namespace {

// Two bones and two slots; the clip "move" takes the arm's x from 0 to 10 with the ease under test,
// and "still" names nothing.
std::string RigWithEase(std::string_view ease) {
    // Doubled braces are literal ones to fmt; the single pair takes the ease. It sits on the
    // second key, so a key's ease shapes the stretch that leads up to it.
    return fmt::format(R"({{
        "bones": [
            {{"name": "root"}},
            {{"name": "arm", "parent": "root", "x": 100, "y": 20, "rotation": 30, "scaleX": 2}}
        ],
        "slots": [{{"name": "body", "bone": "root"}}, {{"name": "hand", "bone": "arm"}}],
        "clips": {{
            "move": {{"length": 1, "loop": true, "bones": {{
                "arm": [{{"t": 0, "x": 0}}, {{"t": 1, "x": 10, "ease": "{}"}}]
            }}}},
            "still": {{"length": 0.5}}
        }}
    }})",
                       ease);
}

struct EaseCase {
    const char* ease;
    double t;
    double x;  // the arm's offset from its setup x
};

TEST(ClipSampling, EachEaseAtKeysAndBetween) {
    // The curves are quadratic. At t = 0.25, "in" gives 10 * 0.25² = 0.625, "out" gives 10 * (1 -
    // 0.75²) = 4.375 and "inout" gives 10 * 2 * 0.25² = 1.25. "step" keeps the old value until the
    // next key is reached.
    const EaseCase cases[] = {
        {"linear", 0, 0},
        {"linear", 0.25, 2.5},
        {"linear", 0.5, 5},
        {"linear", 1, 10},
        {"in", 0.25, 0.625},
        {"in", 0.5, 2.5},
        {"in", 1, 10},
        {"out", 0.25, 4.375},
        {"out", 0.5, 7.5},
        {"out", 1, 10},
        {"inout", 0.25, 1.25},
        {"inout", 0.5, 5},
        {"inout", 0.75, 8.75},
        {"step", 0, 0},
        {"step", 0.99, 0},
        {"step", 1, 10},
        // Outside the keys a channel holds the nearest key.
        {"linear", -1, 0},
        {"linear", 3, 10},
    };
    for (const EaseCase& c : cases) {
        auto rig = SkeletonRig::Parse(RigWithEase(c.ease), "rig.json");
        ASSERT_TRUE(rig) << c.ease;
        Pose pose;
        pose.Sample(*rig, rig->FindClip("move"), c.t);
        // Key values are added to the setup pose, so linear at 0.25 puts the arm at 100 + 2.5.
        EXPECT_NEAR(pose.bones[1].x, 100 + c.x, 1e-9) << c.ease << " at " << c.t;
        // Channels the clip does not name stay in the setup pose.
        EXPECT_EQ(pose.bones[1].y, 20) << c.ease;
        EXPECT_EQ(pose.bones[1].rotation, 30) << c.ease;
        EXPECT_EQ(pose.bones[1].scaleX, 2) << c.ease;
    }
}

TEST(ClipSampling, KeysOffsetPositionsAndRotationAndMultiplyScale) {
    auto rig = SkeletonRig::Parse(R"({
        "bones": [{"name": "root"}, {"name": "body", "parent": "root", "y": 40, "rotation": 10, "scaleY": 2}],
        "slots": [{"name": "body", "bone": "body"}],
        "clips": {"breathe": {"length": 1.2, "loop": true, "bones": {
            "body": [{"t": 0.6, "y": -3, "scaleY": 0.5, "rotation": 5}, {"t": 0, "y": 0, "scaleY": 1}]
        }, "slots": {
            "body": [{"t": 0, "alpha": 1, "tint": "#ffffff"}, {"t": 1, "alpha": 0, "tint": "#000000"}]
        }}}
    })",
                                  "rig.json");
    ASSERT_TRUE(rig);
    Pose pose;
    // Keys arrive out of order and are sorted; rotation has one key and holds it throughout.
    pose.Sample(*rig, rig->FindClip("breathe"), 0.3);
    // Sorted, y runs from 0 at 0 s to -3 at 0.6 s, so 0.3 s is halfway: -1.5.
    EXPECT_NEAR(pose.bones[1].y, 40 - 1.5, 1e-9);
    // Scale multiplies the setup instead of adding to it: halfway from 1 to 0.5 is 0.75, times the
    // setup's 2.
    EXPECT_NEAR(pose.bones[1].scaleY, 2 * 0.75, 1e-9);
    EXPECT_NEAR(pose.bones[1].rotation, 15, 1e-9);
    // Slot colours blend linearly too: at 0.3 s of a one-second fade from 1 to 0, both alpha and
    // red stand at 0.7.
    EXPECT_NEAR(pose.slots[0].a, 0.7, 1e-6);
    EXPECT_NEAR(pose.slots[0].r, 0.7, 1e-6);
    // Without a clip, Sample puts the setup pose back, so a reused Pose keeps nothing of the clip
    // sampled before.
    pose.Sample(*rig, nullptr, 0.3);
    EXPECT_EQ(pose.bones[1].y, 40);
    EXPECT_EQ(pose.slots[0], Color{});
}

TEST(ClipSampling, BonesPlaceChildrenThroughTheirParents) {
    auto rig = SkeletonRig::Parse(R"({
        "bones": [
            {"name": "root", "x": 10, "rotation": 90},
            {"name": "arm", "parent": "root", "x": 5, "scaleX": 2},
            {"name": "hand", "parent": "arm", "x": 3}
        ]
    })",
                                  "rig.json");
    ASSERT_TRUE(rig);
    Pose pose;
    pose.Sample(*rig, nullptr, 0);
    std::vector<glm::dmat3> world;
    // The matrices come in the rig's bone order, so index 2 is the hand.
    ComputeBoneWorld(*rig, pose, world);
    // The root turns a quarter: the arm's +x points up, and the arm's scale stretches the hand's offset.
    const glm::dvec3 hand = world[2] * glm::dvec3(0, 0, 1);
    // The root's quarter turn sends both child offsets along y, which leaves x at the root's own
    // 10.
    EXPECT_NEAR(hand.x, 10, 1e-9);
    EXPECT_NEAR(hand.y, 5 + 2 * 3, 1e-9);
    // The third component 1 makes this a point, so translation applies. One unit along the hand's
    // x spans 2 in the world, because the arm's scale is inherited.
    const glm::dvec3 handTip = world[2] * glm::dvec3(1, 0, 1);
    EXPECT_NEAR(handTip.y - hand.y, 2, 1e-9);
}

TEST(SkeletonFiles, MistakesAreReportedWithTheFileAndTheName) {
    struct Case {
        const char* json;
        const char* named;  // a word the error must contain
    };
    // Unknown names and misspelt keys fail the whole parse instead of being skipped, and so does a
    // clip with no length.
    const Case cases[] = {
        {R"({"bones": [)", "JSON"},
        {R"({"slots": []})", "bones"},
        {R"({"bones": [{"name": "a", "parent": "b"}]})", "\"b\""},
        {R"({"bones": [{"name": "a"}], "slots": [{"name": "s", "bone": "nope"}]})", "\"nope\""},
        {R"({"bones": [{"name": "a"}], "clips": {"c": {"length": 1, "bones": {"leg": []}}}})", "\"leg\""},
        {R"({"bones": [{"name": "a"}], "clips": {"c": {"length": 1, "bones": {"a": [{"t": 0, "ease": "wobbly", "x": 1}]}}}})",
         "\"wobbly\""},
        {R"({"bones": [{"name": "a"}], "clips": {"c": {"length": 1, "bones": {"a": [{"t": 0, "rotaton": 1}]}}}})",
         "\"rotaton\""},
        {R"({"bones": [{"name": "a"}], "clips": {"c": {"bones": {}}}})", "length"},
    };
    for (const Case& c : cases) {
        // The console is shared, so it is emptied for each case; otherwise the count of one below
        // would include earlier errors.
        GetConsole().Clear();
        EXPECT_FALSE(SkeletonRig::Parse(c.json, "Skeletons/rigs/bad.json")) << c.json;
        ASSERT_EQ(GetConsole().ErrorCount(), 1u) << c.json;
        const std::string& line = GetConsole().Lines().back().text;
        EXPECT_NE(line.find("Skeletons/rigs/bad.json"), std::string::npos) << line;
        EXPECT_NE(line.find(c.named), std::string::npos) << line;
    }
    GetConsole().Clear();
}

TEST(SkeletonFiles, SkinsDressSlotsByName) {
    auto rig = SkeletonRig::Parse(RigWithEase("linear"), "rig.json");
    ASSERT_TRUE(rig);
    auto data = SkeletonData::Parse(
        R"({"rig": "imp", "scale": 0.5, "skins": {"default": {"hand": "imp_hand"}, "red": {"body": "red_body", "hand": "red_hand"}}})",
        "Skeletons/Imp.json", *rig);
    ASSERT_TRUE(data);
    EXPECT_EQ(data->RigName(), "imp");
    EXPECT_EQ(data->Scale(), 0.5);
    // A skin has one entry per slot, in the rig's slot order (body, hand), and a slot it does not
    // name keeps its place with an empty string.
    EXPECT_EQ(*data->SkinSprites("default"), (std::vector<std::string>{"", "imp_hand"}));
    EXPECT_EQ(*data->SkinSprites("red"), (std::vector<std::string>{"red_body", "red_hand"}));
    EXPECT_EQ(data->SkinSprites("blue"), nullptr);

    GetConsole().Clear();
    // The rig has no slot "tail", so the skeleton is refused as a whole.
    EXPECT_FALSE(SkeletonData::Parse(R"({"rig": "imp", "skins": {"default": {"tail": "x"}}})",
                                     "Skeletons/Imp.json", *rig));
    ASSERT_EQ(GetConsole().ErrorCount(), 1u);
    EXPECT_NE(GetConsole().Lines().back().text.find("\"tail\""), std::string::npos);
    GetConsole().Clear();

    // A bare name gains the folder and extension; a full path passes through unchanged.
    EXPECT_EQ(SkeletonData::PathOf("Hero1"), "Skeletons/Hero1.json");
    EXPECT_EQ(SkeletonData::PathOf("Skeletons/Pet01.json"), "Skeletons/Pet01.json");
}

}  // namespace
}  // namespace engine
