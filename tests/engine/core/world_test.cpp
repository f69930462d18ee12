/*
 * Checks the world as a whole: the order of passes in a frame, its clocks, its systems, its single
 * objects and which world is current. Systems and components write to a shared journal, and the
 * order of the entries is what gets compared. The world keeps references to systems it does not
 * own, so a test must remove them or end the world before they go out of scope.
 */
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/tween/tween.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

class FrameSystem : public WorldSystem {
public:
    explicit FrameSystem(Journal& journal) : journal_(&journal) {}
    void BeforeUpdate() override { journal_->push_back("before"); }
    void AfterLateUpdate() override { journal_->push_back("after"); }

private:
    Journal* journal_;
};

// The journal has to be set before the first frame, because the callbacks use it without a check.
// Start is put off until a frame, which leaves time for that after Add.
class Stepper : public Component {
public:
    Journal* journal = nullptr;
    Routine Resumes() {
        while (true) {
            co_await NextFrame{};
            journal->push_back("routine");
        }
    }

protected:
    void Start() override { journal->push_back("start"); }
    void Update() override { journal->push_back("update"); }
    void LateUpdate() override { journal->push_back("late"); }
    void OnDestroy() override { journal->push_back("destroy"); }
};

TEST_F(WorldTest, AFrameRunsItsPassesInOrder) {
    Journal journal;
    FrameSystem system(journal);
    world().AddSystem(system, 0);
    auto& stepper = world().CreateNode("stepper").Add<Stepper>();
    stepper.journal = &journal;
    stepper.StartRoutine(stepper.Resumes());
    stepper.Invoke("Timer", 0, [&] { journal.push_back("timer"); });
    tween::DelayedCall(0, [&] { journal.push_back("tween"); });
    auto& doomed = world().CreateNode("doomed").Add<Stepper>();
    doomed.journal = &journal;
    // Runs in the timer pass, ahead of Start. The doomed component therefore never starts or
    // updates, and its only entry is the destroy at the end of the frame.
    stepper.Invoke("End", 0, [&] { doomed.GetNode().Destroy(); });
    world().Frame(WorldTest::kFrame);
    EXPECT_EQ(journal, (Journal{"before", "timer", "routine", "tween", "start", "update", "late", "after",
                                "destroy"}));
    // The stepper is still alive and writes to the journal when it is destroyed, so the world must
    // end before the local journal does. The commit count then shows that shutting down adds no
    // commit to the one made by the frame.
    world_.reset();
    EXPECT_EQ(prefs_.commits, 1);
}

TEST_F(WorldTest, GameTimeStepsAtMostAQuarterSecond) {
    world().Frame(3);
    EXPECT_EQ(world().GetTime().Delta(), Time::kMaxFrameStep);
    EXPECT_EQ(world().GetTime().RealDelta(), 3);
    world().Frame(0.1);
    // The three-second frame counts as 0.25 s of game time, and 0.25 + 0.1 = 0.35; real time takes
    // it in full.
    EXPECT_DOUBLE_EQ(GameTime(), 0.35);
    EXPECT_DOUBLE_EQ(RealTime(), 3.1);
    EXPECT_EQ(world().GetTime().FrameCount(), 2u);
}

TEST_F(WorldTest, SystemsRunByOrder) {
    Journal journal;
    struct Named : WorldSystem {
        Named(Journal& j, std::string n) : journal(&j), name(std::move(n)) {}
        void BeforeUpdate() override { journal->push_back(name); }
        Journal* journal;
        std::string name;
    };
    Named render(journal, "render"), input(journal, "input"), anim(journal, "anim");
    // Added out of order on purpose, so that order of adding cannot pass for sorting by number.
    world().AddSystem(render, 1000);
    world().AddSystem(input, 0);
    world().AddSystem(anim, 100);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"input", "anim", "render"}));
    for (WorldSystem* system : {static_cast<WorldSystem*>(&render), static_cast<WorldSystem*>(&input),
                                static_cast<WorldSystem*>(&anim)}) {
        world().RemoveSystem(*system);
    }
}

// Single constructs its objects without arguments, so the journal cannot be handed to them. It
// must point to a live journal until the world is gone.
Journal* singleJournal = nullptr;

struct Inner {
    ~Inner() { singleJournal->push_back("inner gone"); }
};
struct Outer {
    // Inner is finished before Outer is, so reverse order destroys Outer first and Inner is still
    // there for its destructor.
    Outer() { Single<Inner>(); }
    ~Outer() { singleJournal->push_back("outer gone"); }
};

TEST(World, SinglesAreMadeOnceAndGoInReverseOrder) {
    Journal journal;
    singleJournal = &journal;
    ManualClock clock(DateTime::FromParts(2024, 1, 1));
    CountingPrefs prefs;
    {
        World world({&clock, &prefs});
        Outer& outer = world.Single<Outer>();
        EXPECT_EQ(&world.Single<Outer>(), &outer);
        EXPECT_NE(world.FindSingle<Inner>(), nullptr);  // made by Outer's constructor, so before it
    }
    EXPECT_EQ(journal, (Journal{"outer gone", "inner gone"}));
    singleJournal = nullptr;
}

TEST(World, TheCurrentWorldIsTheLatestAlive) {
    ManualClock clock(DateTime::FromParts(2024, 1, 1));
    CountingPrefs prefs;
    // Also fails if an earlier test left a world alive.
    EXPECT_EQ(World::Current(), nullptr);
    auto first = std::make_unique<World>(WorldConfig{&clock, &prefs});
    Ref<Node> node = first->CreateNode("kept");
    {
        World second({&clock, &prefs});
        EXPECT_EQ(World::Current(), &second);
        auto third = std::make_unique<World>(WorldConfig{&clock, &prefs});
        // Ending the latest world hands the role back to the one before it, not to the first.
        third.reset();
        EXPECT_EQ(World::Current(), &second);
    }
    EXPECT_EQ(World::Current(), first.get());
    EXPECT_TRUE(node);
    first.reset();
    EXPECT_EQ(World::Current(), nullptr);
}

TEST_F(WorldTest, ARestartMakesAFreshWorldOverTheSamePreferences) {
    world().CreateNode("old");
    // Ends the old world before the new one is built; a plain assignment would have both alive for
    // a moment.
    world_.reset();
    WorldConfig config{&clock_, &prefs_};
    world_ = std::make_unique<World>(config);
    EXPECT_EQ(world().SceneRoot().ChildCount(), 0u);
    Frames(1);
    // The single commit comes from the new world's frame, as the old world ran none.
    EXPECT_EQ(prefs_.commits, 1);
}

}  // namespace
}  // namespace engine::testing
