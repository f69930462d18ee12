/*
 * Checks the named calls that a component schedules with Invoke and InvokeRepeating. The calls
 * wait in the world's timer runner and run in the timer pass of a frame, so a test schedules them,
 * advances the clock with Frames and counts what ran. They can be cancelled by name and disappear
 * with their component, but deactivating the node does not stop them.
 */
#include <cmath>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/timer_runner.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

class Host : public Component {};

// A frame and a period that binary fractions hold exactly, so that due times and frames line up.
constexpr double kStep = 1.0 / 64;

class TimerTest : public WorldTest {
protected:
    Host& host = world().CreateNode("host").Add<Host>();
};

TEST_F(TimerTest, ADelayOfZeroWaitsForTheNextTimerPass) {
    int calls = 0;
    host.Invoke("Now", 0, [&] { ++calls; });
    EXPECT_EQ(calls, 0);
    EXPECT_TRUE(host.IsInvoking("Now"));
    Frames(1);
    EXPECT_EQ(calls, 1);
    EXPECT_FALSE(host.IsInvoking("Now"));
}

TEST_F(TimerTest, ACallMadeInsideAPassRunsInALaterOne) {
    int inner = 0;
    host.Invoke("Outer", 0, [&] { host.Invoke("Inner", 0, [&] { ++inner; }); });
    Frames(1);
    // The new call is already due, yet it waits. Otherwise a zero-delay call that schedules itself
    // again could keep one pass going forever.
    EXPECT_EQ(inner, 0);
    Frames(1);
    EXPECT_EQ(inner, 1);
}

// A period that does not divide the frame time: each call lands in the first frame at or after its
// due time, and the rhythm never slips.
TEST_F(TimerTest, RepeatsKeepTheirRhythmOverAThousandCalls) {
    constexpr double kPeriod = 0.1;
    constexpr double kFrameTime = 0.03;
    std::vector<double> times;
    host.InvokeRepeating("Tick", kPeriod, kPeriod, [&] { times.push_back(world().GetTime().Now()); });
    while (times.size() < 1000) Frames(1, kFrameTime);
    for (std::size_t i = 0; i < times.size(); ++i) {
        // Due times are multiples of the period, not the last call plus a period. Calls land at
        // 0.12, 0.21 and 0.30 s; counting on from 0.12 would make the second due at 0.22 and the
        // delay would grow. The 1e-9 absorbs the rounding of summed frame times.
        const double due = kPeriod * double(i + 1);
        ASSERT_GE(times[i], due - 1e-9) << i;
        ASSERT_LT(times[i], due + kFrameTime + 1e-9) << i;
    }
}

TEST_F(TimerTest, ALongFrameCatchesUpOnceAndThenKeepsTheRhythm) {
    int calls = 0;
    host.InvokeRepeating("Tick", 0.05, 0.05, [&] { ++calls; });
    Frames(1, 0.25);  // five calls fell due: two run now
    EXPECT_EQ(calls, 2);
    // A pass runs at most two calls of a repeating timer. The three left from the long frame run
    // as two and then one, and the next is not due until 0.30 s, after the last frame here at 0.28
    // s.
    Frames(1, 0.01);
    EXPECT_EQ(calls, 4);
    Frames(1, 0.01);
    EXPECT_EQ(calls, 5);
    Frames(1, 0.01);
    EXPECT_EQ(calls, 5);
}

TEST_F(TimerTest, CallbacksMayCancelOrDestroyThemselves) {
    int ticks = 0, others = 0;
    host.InvokeRepeating("Tick", kStep, kStep, [&] {
        // Cancelling inside the callback must not disturb the pass: Other still gets its call in
        // all ten frames.
        if (++ticks == 3) host.CancelInvoke("Tick");
    });
    host.InvokeRepeating("Other", kStep, kStep, [&] { ++others; });
    Frames(10, kStep);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(others, 10);

    Host& doomed = world().CreateNode("doomed").Add<Host>();
    int runs = 0;
    doomed.InvokeRepeating("Die", kStep, kStep, [&] {
        ++runs;
        doomed.GetNode().Destroy();
    });
    doomed.Invoke("After", kStep, [&] { ++runs; });
    Frames(3, kStep);
    // Both calls fall due in the same pass. Destroying the node cancels After at once, although
    // the node itself lasts until the frame ends.
    EXPECT_EQ(runs, 1);
}

TEST_F(TimerTest, CallsRunWhileTheNodeIsInactiveAndGoWithIt) {
    int calls = 0;
    host.InvokeRepeating("Tick", kStep, kStep, [&] { ++calls; });
    host.GetNode().SetActive(false);
    Frames(3, kStep);
    EXPECT_EQ(calls, 3);
    host.GetNode().Destroy();
    Frames(3, kStep);
    EXPECT_EQ(calls, 3);
    EXPECT_EQ(world().Timers().Count(), 0u);
}

TEST_F(TimerTest, CallsOfOneNameCancelTogether) {
    int calls = 0;
    host.Invoke("Close", 0.5, [&] { ++calls; });
    host.Invoke("Close", 0.7, [&] { ++calls; });
    host.Invoke("Keep", 0.5, [&] { calls += 10; });
    host.CancelInvoke("Close");
    EXPECT_FALSE(host.IsInvoking("Close"));
    Frames(60);
    // The frames cover one second, past both delays. Ten means that Keep ran once and neither
    // Close did.
    EXPECT_EQ(calls, 10);
}

}  // namespace
}  // namespace engine::testing
