/*
 * Steps an AnimationTrack by hand and records the clip events and completions it raises, then
 * checks that a Listeners list can be changed while it is firing. Play sets the clip and starts
 * time at zero, and Advance moves time on and calls the listeners on the way. The track refers to
 * the caller's Clip by pointer, so each clip here is declared before its track and outlives it.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/skeleton/animation_track.h"

namespace engine {
namespace {

Clip MakeClip(std::string name, double length, std::vector<ClipEvent> events = {}) {
    Clip clip;
    clip.name = std::move(name);
    clip.length = length;
    clip.events = std::move(events);
    return clip;
}

TEST(AnimationTrack, LoopCompletesAtEveryLoopEndAndEventsComeFirst) {
    const Clip walk = MakeClip("walk", 0.5, {{0, "step"}, {0.25, "mid"}, {0.5, "end"}});
    AnimationTrack track;
    std::vector<std::string> heard;
    track.events.Add([&](std::string_view name) { heard.emplace_back(name); });
    track.completed.Add([&] { heard.emplace_back("done"); });
    track.Play(&walk, true);
    // Frames of 0.2 s: the loop ends at 0.5, 1.0 and 1.5 s.
    for (int frame = 0; frame < 8; ++frame) track.Advance(0.2);
    // An event at 0 sounds at the start of each turn, and one at the very end still comes before
    // "done". Eight frames reach 1.6 s, so the fourth turn has raised just its first "step".
    const std::vector<std::string> expected{"step", "mid",  "end", "done", "step", "mid", "end",
                                            "done", "step", "mid", "end",  "done", "step"};
    EXPECT_EQ(heard, expected);
    // NormalizedTime keeps counting through the loops (3.2 turns), while PoseTime is the place
    // within the current one: 1.6 - 1.5 = 0.1.
    EXPECT_NEAR(track.NormalizedTime(), 1.6 / 0.5, 1e-9);
    EXPECT_NEAR(track.PoseTime(), 0.1, 1e-9);
    EXPECT_FALSE(track.IsComplete());
}

TEST(AnimationTrack, OneShotCompletesOnceAndHoldsItsLastPose) {
    const Clip attack = MakeClip("attack", 0.5, {{0.25, "shoot"}});
    AnimationTrack track;
    int completions = 0, shots = 0;
    track.completed.Add([&] { ++completions; });
    track.events.Add([&](std::string_view) { ++shots; });
    track.Play(&attack, false);
    track.Advance(0.3);
    EXPECT_EQ(completions, 0);
    // One long step passes the end; later steps raise nothing more.
    track.Advance(2);
    track.Advance(1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(shots, 1);
    EXPECT_TRUE(track.IsComplete());
    // Time runs on to 3.3 s, but the pose is held at exactly the clip's length.
    EXPECT_EQ(track.PoseTime(), 0.5);
    EXPECT_GT(track.NormalizedTime(), 1);
    // Playing it again starts it over.
    track.Play(&attack, false);
    EXPECT_EQ(track.NormalizedTime(), 0);
    track.Advance(0.6);
    EXPECT_EQ(completions, 2);
}

TEST(AnimationTrack, AListenerThatPlaysAnotherClipEndsTheOldOnesTurn) {
    const Clip fast = MakeClip("fast", 0.1, {{0.05, "tick"}});
    const Clip stand = MakeClip("stand", 1);
    AnimationTrack track;
    int completions = 0, ticks = 0;
    track.events.Add([&](std::string_view) { ++ticks; });
    track.completed.Add([&] {
        ++completions;
        // Replaces the clip while Advance is still working through the old one.
        track.Play(&stand, true);
    });
    track.Play(&fast, true);
    // Half a second holds five loops of "fast", but the first completion switches to "stand".
    track.Advance(0.5);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(ticks, 1);
    EXPECT_EQ(track.Current(), &stand);
    // The switch happens at 0.1 s, and the 0.4 s left of the step is not carried over into
    // "stand".
    EXPECT_EQ(track.PoseTime(), 0);
}

TEST(AnimationTrack, AClipOfNoLengthCompletesOnceEvenLooping) {
    const Clip empty = MakeClip("empty", 0);
    AnimationTrack track;
    int completions = 0;
    track.completed.Add([&] { ++completions; });
    // A loop of zero length would fit into a step endlessly often, and time divided by length has
    // no value, so the track completes it once and reports 1.
    track.Play(&empty, true);
    for (int frame = 0; frame < 5; ++frame) track.Advance(0.1);
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(track.NormalizedTime(), 1);
}

TEST(Listeners, RemovalWhileFiringIsHonouredAndAdditionsWait) {
    Listeners<> listeners;
    std::vector<int> ran;
    // Declared ahead of the first listener, which captures it by reference and reads it once
    // Invoke runs, after the real id is stored.
    ListenerId second = 0;
    ListenerId first = listeners.Add([&] {
        ran.push_back(1);
        listeners.Remove(first);
        listeners.Remove(second);
        listeners.Add([&] { ran.push_back(4); });
    });
    second = listeners.Add([&] { ran.push_back(2); });
    listeners.Add([&] { ran.push_back(3); });
    listeners.Invoke();
    // The second listener is removed before its turn and is skipped, the third still runs, and the
    // one added during the call waits for the next Invoke.
    EXPECT_EQ(ran, (std::vector<int>{1, 3}));
    ran.clear();
    listeners.Invoke();
    EXPECT_EQ(ran, (std::vector<int>{3, 4}));
    EXPECT_FALSE(listeners.Remove(first));
}

}  // namespace
}  // namespace engine
