/*
 * Checks easing curves, single tweens, sequences and the node tweens by running a world frame by
 * frame and reading values between frames. The fixture tweens one number through a getter and a
 * setter, and callbacks write to a journal or a counter that shows their order. Steps are mostly
 * 1/64 of a second, which a double holds exactly, so many results can be compared without a
 * tolerance. A new tween does nothing until a frame is run.
 */
#include <cmath>
#include <string>
#include <vector>

#include "../core/world_fixture.h"
#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "engine/tween/tween_runner.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Exact binary fractions, so that frames land on tween boundaries.
constexpr double kStep = 1.0 / 64;

class TweenTest : public WorldTest {
protected:
    double value = 0;
    // The getter and setter reach the member through this, so tweens made here in one test share
    // the same number, and a later one starts where an earlier one left it.
    Tween Value(double to, double duration) {
        return tween::To([this] { return value; }, [this](double v) { value = v; }, to, duration);
    }
    // 64 frames make one second and 16 make a quarter.
    void Step(int frames) { Frames(frames, kStep); }
};

// Exact at the ends, and close by just inside them (elastic curves keep a trace of their swing).
TEST(Ease, EveryCurveRunsFromZeroToOne) {
    constexpr double kNearEnd = 1e-3;
    // Walks the enum by number, so it relies on Linear being the first curve, InOutFlash the last,
    // and no gaps between them.
    for (int e = int(Ease::Linear); e <= int(Ease::InOutFlash); ++e) {
        const auto ease = static_cast<Ease>(e);
        EXPECT_EQ(Evaluate(ease, 0), 0) << e;
        EXPECT_EQ(Evaluate(ease, 1), 1) << e;
        EXPECT_NEAR(Evaluate(ease, 1e-9), 0, kNearEnd) << e;
        EXPECT_NEAR(Evaluate(ease, 1 - 1e-9), 1, kNearEnd) << e;
    }
}

TEST(Ease, CurvesHaveTheirShapes) {
    EXPECT_DOUBLE_EQ(Evaluate(Ease::Linear, 0.25), 0.25);
    // 1 - (1 - 0.5)² = 0.75, while InCubic below gives 0.5³ = 0.125.
    EXPECT_DOUBLE_EQ(Evaluate(Ease::OutQuad, 0.5), 0.75);
    EXPECT_DOUBLE_EQ(Evaluate(Ease::InCubic, 0.5), 0.125);
    EXPECT_DOUBLE_EQ(Evaluate(Ease::InOutQuad, 0.5), 0.5);
    EXPECT_LT(Evaluate(Ease::InBack, 0.2), 0);   // pulls back first
    EXPECT_GT(Evaluate(Ease::OutBack, 0.8), 1);  // overshoots
    EXPECT_GT(Evaluate(Ease::OutElastic, 0.1), 1);
    EXPECT_NEAR(Evaluate(Ease::OutBounce, 1 / 2.75), 1, 1e-12);  // the first landing
    // A flash goes back and forth: it returns to the start between flashes.
    int returns = 0;
    for (double t = 0.01; t < 1; t += 0.01) {
        if (Evaluate(Ease::Flash, t) < 0.05) ++returns;
    }
    EXPECT_GE(returns, 2);
}

TEST_F(TweenTest, ReadsItsStartInTheNextPassAndEasesOutQuadByDefault) {
    Value(10, 1);
    value = 2;  // changed after the tween was made: this is the start
    EXPECT_EQ(value, 2);
    Step(32);
    // Half a second runs from 2 towards 10, so the value is 2 + 8 * 0.75 = 8. Had the start been
    // read when the tween was made, it would be 0.
    EXPECT_DOUBLE_EQ(value, 2 + 8 * Evaluate(Ease::OutQuad, 0.5));
    Step(32);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(world().Tweens().ActiveCount(), 0u);
}

TEST_F(TweenTest, CallbacksRunInOrder) {
    Journal journal;
    Value(1, 2 * kStep)
        .SetLoops(2)
        .OnStart([&] { journal.push_back("start"); })
        .OnUpdate([&] { journal.push_back("update"); })
        .OnStepComplete([&] { journal.push_back("step"); })
        .OnComplete([&] { journal.push_back("complete"); })
        .OnKill([&] { journal.push_back("kill"); });
    // Two loops of two frames take four frames. The fifth shows that nothing more is called after
    // the kill.
    Step(5);
    EXPECT_EQ(journal,
              (Journal{"start", "update", "update", "step", "update", "update", "step", "complete", "kill"}));
}

TEST_F(TweenTest, YoyoComesBackAndIncrementalKeepsGoing) {
    Tween yoyo = Value(4, 0.5).SetEase(Ease::Linear).SetLoops(2, LoopType::Yoyo);
    // 48 frames are 0.75 seconds: half a second up to 4, then half of the way back, which leaves
    // 2.
    Step(32 + 16);
    EXPECT_DOUBLE_EQ(value, 2);
    Step(16);
    EXPECT_EQ(value, 0);
    EXPECT_FALSE(yoyo.IsActive());

    double x = 1;
    tween::To([&] { return x; }, [&](double v) { x = v; }, 3, 0.25)
        .SetEase(Ease::Linear)
        .SetLoops(3, LoopType::Incremental);
    Step(16 * 3);
    // The first loop goes from 1 to 3, a gain of 2, and each loop adds the same gain again: 3, 5,
    // 7.
    EXPECT_EQ(x, 7);
}

TEST_F(TweenTest, DelaysRelativeEndsAndRealTime) {
    value = 5;
    Value(1, 0.25).SetDelay(0.25).SetRelative().SetEase(Ease::Linear);
    Step(16);
    EXPECT_EQ(value, 5);
    Step(16);
    // After the quarter second of delay the relative end is counted from the start, 5 + 1 = 6.
    EXPECT_EQ(value, 6);

    double real = 0;
    tween::Virtual(0, 1, 1, [&](double v) { real = v; }).SetRealtime().SetEase(Ease::Linear);
    Frames(1, 0.5);  // a long frame: game time takes only 0.25 of it
    // The real-time tween takes the full 0.5 of the frame, although game time is held to 0.25.
    EXPECT_EQ(real, 0.5);
}

TEST_F(TweenTest, KillCompletePauseAndRestart) {
    Journal journal;
    Tween t = Value(10, 1).OnComplete([&] { journal.push_back("complete"); });
    Step(8);
    t.Pause();
    const double paused = value;
    Step(8);
    EXPECT_EQ(value, paused);
    EXPECT_FALSE(t.IsPlaying());
    t.Play();
    // Killing with true finishes the tween first: the value jumps to 10 and the complete callback
    // runs.
    t.Kill(true);
    EXPECT_EQ(value, 10);
    EXPECT_EQ(journal, (Journal{"complete"}));
    EXPECT_FALSE(t.IsActive());

    // Without auto kill a finished tween stays active, which is what lets Restart work on it
    // below.
    Tween kept = Value(20, 0.25).SetAutoKill(false).SetEase(Ease::Linear);
    Step(16);
    EXPECT_EQ(value, 20);
    EXPECT_TRUE(kept.IsActive());
    kept.Restart();
    EXPECT_EQ(value, 10);  // back to where it began
    Step(8);
    // The start of 10 was kept from the first run, so half of the way to 20 is 15.
    EXPECT_EQ(value, 15);
    kept.Kill();
    Step(8);
    EXPECT_EQ(value, 15);
}

TEST_F(TweenTest, ATweenKilledInsideItsOwnCallbackStopsThere) {
    int updates = 0;
    // The handle is declared before the tween is made because the callback captures it by
    // reference and kills through it.
    Tween t;
    t = Value(1, 1).OnUpdate([&] {
        if (++updates == 2) t.Kill();
    });
    Step(10);
    EXPECT_EQ(updates, 2);
    EXPECT_FALSE(t.IsActive());
}

TEST_F(TweenTest, TweensGoWithTheirTarget) {
    Node& a = world().CreateNode("a");
    Node& b = world().CreateNode("b");
    tween::LocalMoveX(a, 5, 1);
    tween::Scale(a, 2, 1);
    Tween kept = tween::LocalMoveX(b, 5, 1);
    // The count covers just the two tweens of a; the one on b keeps running until its node is
    // destroyed.
    EXPECT_EQ(tween::KillTweensOf(a), 2);
    Step(4);
    EXPECT_EQ(a.LocalPosition().x, 0);
    // This one has not had a frame yet when its node goes, while kept has run for four. Both must
    // end.
    Tween gone = tween::LocalMoveY(b, 3, 1);
    b.Destroy();
    Step(1);
    EXPECT_FALSE(kept.IsActive());
    EXPECT_FALSE(gone.IsActive());
}

TEST_F(TweenTest, TweensKeepRunningOnInactiveNodes) {
    Node& node = world().CreateNode("hidden");
    node.SetActive(false);
    tween::LocalMoveY(node, 4, 0.25).SetEase(Ease::Linear);
    Step(16);
    EXPECT_EQ(node.LocalPosition().y, 4);
}

TEST_F(TweenTest, SequencesPlaceTheirPartsInTime) {
    Journal journal;
    double a = 0, b = 0;
    // The part holds a reference to the number, so a and b have to outlive the sequence.
    auto part = [&](double& x, double to, double d) {
        return tween::To([&x] { return x; }, [&x](double v) { x = v; }, to, d).SetEase(Ease::Linear);
    };
    Tween seq = tween::NewSequence();
    // Append places a part at the end, Join beside the part before it. So a rises from 0 to 0.25,
    // b from 0 to 0.5, the gap lasts until 0.75, the callback fires there, and a falls until 1.0.
    // InsertCallback takes an absolute time and doesn't move the end.
    seq.Append(part(a, 1, 0.25))
        .Join(part(b, 1, 0.5))
        .AppendInterval(0.25)
        .AppendCallback([&] { journal.push_back("callback"); })
        .Append(part(a, 0, 0.25))
        .InsertCallback(0.125, [&] { journal.push_back("early"); })
        .OnComplete([&] { journal.push_back("done"); });
    EXPECT_EQ(seq.Duration(), 1.0);
    Step(8);  // 0.125
    EXPECT_EQ(a, 0.5);
    EXPECT_EQ(b, 0.25);
    EXPECT_EQ(journal, (Journal{"early"}));
    Step(40);  // 0.75
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(journal, (Journal{"early", "callback"}));
    Step(8);
    // At 0.875 the second part of a is halfway from 1 to 0, so it read its start when its turn
    // came, not when a was still 0.
    EXPECT_EQ(a, 0.5);
    Step(8);
    EXPECT_EQ(a, 0);
    EXPECT_EQ(journal, (Journal{"early", "callback", "done"}));
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, ARepeatingRealTimeSequenceFiresEveryPeriodUntilKilled) {
    int ticks = 0;
    Tween seq = tween::NewSequence();
    seq.AppendInterval(0.25).AppendCallback([&] { ++ticks; }).SetLoops(-1).SetRealtime();
    for (int i = 0; i < 40; ++i) Frames(1, 0.0625);
    // 40 frames of 0.0625 are 2.5 seconds, which holds ten periods of 0.25.
    EXPECT_EQ(ticks, 10);
    seq.Kill();
    Frames(8, 0.0625);
    EXPECT_EQ(ticks, 10);
}

TEST_F(TweenTest, RestartLoopsOfASequenceReplayItsParts) {
    Tween seq = tween::NewSequence();
    seq.Append(Value(1, 0.25).SetEase(Ease::Linear)).SetLoops(2);
    Step(16 + 8);
    // 24 frames are one full loop and half of the next. The value is 0.5 because the second loop
    // plays from 0 again.
    EXPECT_EQ(value, 0.5);
    Step(8);
    EXPECT_EQ(value, 1);
    EXPECT_FALSE(seq.IsActive());
}

TEST_F(TweenTest, PunchesSwingAndSettleWhereTheyBegan) {
    Node& node = world().CreateNode("panel");
    node.SetLocalPosition({0, 220, 0});
    tween::PunchPosition(node, {4, 4, 0}, 0.3, 10, 1);
    double farthest = 0;
    // 30 frames of 0.01 cover the whole punch of 0.3 seconds, so the loop sees its widest swing
    // and its end.
    for (int i = 0; i < 30; ++i) {
        Frames(1, 0.01);
        farthest = std::max(farthest, std::abs(node.LocalPosition().x));
    }
    EXPECT_GT(farthest, 1);
    EXPECT_LE(farthest, 4 + 1e-9);
    EXPECT_NEAR(node.LocalPosition().x, 0, 1e-9);
    EXPECT_NEAR(node.LocalPosition().y, 220, 1e-9);

    tween::ShakePosition(node, 0.2, {3, 3, 0});
    Frames(5, 0.01);
    EXPECT_NE(node.LocalPosition(), Vec3(0, 220, 0));
    // Together with the five frames above this makes 0.25 seconds, past the end of the 0.2 second
    // shake, so the node must be back in place.
    Frames(20, 0.01);
    EXPECT_NEAR(node.LocalPosition().x, 0, 1e-9);
}

TEST_F(TweenTest, AnEndlessTurnStaysSmooth) {
    Node& icon = world().CreateNode("Loading");
    tween::LocalRotateZ(icon, 360, 1).SetRelative().SetEase(Ease::Linear).SetLoops(-1, LoopType::Incremental);
    Step(64 + 16);
    // 80 frames are one and a quarter turns, or 450 degrees, which reads as 90. Adding 360 before
    // the remainder keeps it positive if the angle is given as a negative one.
    EXPECT_NEAR(std::fmod(icon.LocalAngle() + 360, 360), 90, 1e-6);
}

TEST_F(TweenTest, DelayedCallsAreCancellable) {
    int calls = 0;
    tween::DelayedCall(0.5, [&] { ++calls; });
    Tween cancelled = tween::DelayedCall(0.5, [&] { calls += 10; });
    Step(16);
    cancelled.Kill();
    Step(32);
    // The cancelled call would add 10, so a total of 1 shows both that the first call ran once and
    // that the second never did.
    EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace engine::testing
