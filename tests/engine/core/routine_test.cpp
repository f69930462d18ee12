/*
 * Checks when coroutine routines run, wait, stop and free their frames. Runner's routines write to
 * its journal as they pass their waits, and a Guard local adds an entry when the frame holding it
 * is destroyed. StartRoutine runs a routine up to its first wait; after that, Frames moves the
 * world on and the runner resumes whatever is due. Routines end by finishing, by handle, or with
 * their node's deactivation or destruction.
 */
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/routine_runner.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Notes when it goes, so that a test sees a routine's frame destroyed.
struct Guard {
    // Must outlive the routine's frame, since the destructor writes through it.
    Journal* journal;
    ~Guard() { journal->push_back("frame gone"); }
};

class Runner : public Component {
public:
    Journal journal;
    bool ready = false;

    Routine Steps() {
        Guard guard{&journal};
        journal.push_back("begin");
        co_await NextFrame{};
        journal.push_back("next frame");
        co_await Wait{0.5};
        journal.push_back("waited");
        // The lambda keeps the component's this, so the wait must not outlast the component.
        co_await WaitUntil{[this] { return ready; }};
        journal.push_back("ready");
        co_await Inner();
        journal.push_back("end");
    }
    Routine Inner() {
        journal.push_back("inner");
        co_await WaitRealtime{1};
        journal.push_back("inner end");
    }
    Routine Forever() {
        Guard guard{&journal};
        while (true) co_await NextFrame{};
    }
    // A coroutine cannot have its frame destroyed while it is executing, so the stop takes hold
    // when the next co_await suspends it.
    Routine StopsItself() {
        Guard guard{&journal};
        GetNode().SetActive(false);
        co_await NextFrame{};
        journal.push_back("not reached");
    }
};

class RoutineTest : public WorldTest {
protected:
    ~RoutineTest() override { world_.reset(); }
    Runner& runner = world().CreateNode("runner").Add<Runner>();
};

TEST_F(RoutineTest, RunsAtOnceThenWaitsFramesTimesAndConditions) {
    runner.StartRoutine(runner.Steps());
    EXPECT_EQ(runner.journal, (Journal{"begin"}));
    Frames(1);
    EXPECT_EQ(runner.journal.back(), "next frame");
    Frames(29, 1.0 / 60);  // 0.483 s
    EXPECT_EQ(runner.journal.back(), "next frame");
    // Reaches 31 / 60 = 0.517 s. A single frame would land on 0.5 s, where rounding could decide
    // the result.
    Frames(2, 1.0 / 60);
    EXPECT_EQ(runner.journal.back(), "waited");
    Frames(5);
    EXPECT_EQ(runner.journal.back(), "waited");
    runner.ready = true;
    Frames(1);
    EXPECT_EQ(runner.journal.back(), "inner");
    // Real time adds up to 1.1 s, past the wait of 1. Game time steps at most 0.25 s a frame and
    // would reach only 0.5 s. When the inner routine ends, the outer one finishes in the same
    // frame.
    Frames(1, 0.5);
    Frames(1, 0.6);
    EXPECT_EQ(runner.journal,
              (Journal{"begin", "next frame", "waited", "ready", "inner", "inner end", "end", "frame gone"}));
    EXPECT_EQ(world().Routines().Count(), 0u);
}

TEST_F(RoutineTest, DeactivatingTheNodeStopsAndFreesItsRoutines) {
    runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Steps());
    Frames(2);
    runner.GetNode().SetActive(false);
    // Both routines hold a Guard, and both frames are gone before another frame of the world runs.
    EXPECT_EQ(std::count(runner.journal.begin(), runner.journal.end(), "frame gone"), 2);
    EXPECT_EQ(world().Routines().Count(), 0u);
    runner.GetNode().SetActive(true);
    Frames(2);
    EXPECT_EQ(runner.journal.back(), "frame gone");  // nothing resumed
}

TEST_F(RoutineTest, ARoutineThatDeactivatesItsNodeEndsAtItsNextWait) {
    runner.StartRoutine(runner.StopsItself());
    EXPECT_EQ(runner.journal, (Journal{"frame gone"}));
    Frames(2);
    EXPECT_EQ(runner.journal, (Journal{"frame gone"}));
}

TEST_F(RoutineTest, StoppingByHandleLeavesTheOthers) {
    RoutineHandle forever = runner.StartRoutine(runner.Forever());
    runner.StartRoutine(runner.Steps());
    runner.StopRoutine(forever);
    // Forever writes nothing until it is stopped, so begin comes from Steps and the Guard entry
    // from Forever.
    EXPECT_EQ(runner.journal, (Journal{"begin", "frame gone"}));
    Frames(1);
    EXPECT_EQ(runner.journal.back(), "next frame");
    runner.StopAllRoutines();
    EXPECT_EQ(runner.journal.back(), "frame gone");
}

TEST_F(RoutineTest, StartingOnAnInactiveNodeDoesNothing) {
    runner.GetNode().SetActive(false);
    EXPECT_FALSE(runner.StartRoutine(runner.Steps()));
    EXPECT_EQ(runner.journal, (Journal{}));  // the routine never ran; its frame went unstarted
    EXPECT_EQ(world().Routines().Count(), 0u);
}

TEST_F(RoutineTest, DestroyingTheOwnerFreesItsRoutines) {
    runner.StartRoutine(runner.Forever());
    runner.GetNode().Destroy();
    Frames(1);
    // The journal went with its component, so only the count can still be checked.
    EXPECT_EQ(world().Routines().Count(), 0u);
}

}  // namespace
}  // namespace engine::testing
