/*
 * Pins down the order in which the world calls a component's callbacks. A Recorder writes each
 * callback into a journal that the test compares as a whole, so an extra, missing or misplaced
 * call fails. Creating and enabling happen as soon as the node allows it, while start, update and
 * late update wait for a frame. Destroying disables at once and removes at the end of the frame.
 * The last test checks the compile-time traits that tell which update callbacks a class overrides.
 */
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/registry.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

using Journal = std::vector<std::string>;

// Writes each callback into a shared journal, with its name; a hook may act inside one callback.
class Recorder : public Component {
public:
    // The journal is only pointed to and must outlive the recorder.
    Recorder(Journal& journal, std::string name) : journal_(&journal), name_(std::move(name)) {}
    // Each hook runs after its callback is noted, so whatever the hook sets off appears later in
    // the journal.
    std::function<void(Recorder&)> onUpdate, onEnable, onCreate;

protected:
    void OnCreate() override {
        Note("create");
        if (onCreate) onCreate(*this);
    }
    void OnEnable() override {
        Note("enable");
        if (onEnable) onEnable(*this);
    }
    void Start() override { Note("start"); }
    void Update() override {
        Note("update");
        if (onUpdate) onUpdate(*this);
    }
    void LateUpdate() override { Note("late"); }
    void OnDisable() override { Note("disable"); }
    void OnDestroy() override { Note("destroy"); }

private:
    void Note(const char* what) { journal_->push_back(name_ + " " + what); }
    Journal* journal_;
    std::string name_;
};

// The journal outlives the world, which writes into it as it goes.
class LifeCycleTest : public WorldTest {
protected:
    // A derived class's members are destroyed before its base's. Without this reset the journal
    // would be gone while the world's recorders could still write to it.
    ~LifeCycleTest() override { world_.reset(); }
    Journal journal;
};

class Quiet : public Component {};
class UpdatesPrivately : public Component {
    void Update() override {}
};
// Overrides nothing itself, so the trait has to find the override in its base.
class UpdatesThroughBase : public UpdatesPrivately {};

TEST_F(LifeCycleTest, LifeCycleRunsInOrderAcrossFrames) {
    Node& node = world().CreateNode("hero");
    node.Add<Recorder>(journal, "a");
    // Both have already run inside Add, before any frame.
    EXPECT_EQ(journal, (Journal{"a create", "a enable"}));
    Frames(1);
    // Off and on between two frames gives one disable and one enable, but no second start: a
    // component starts once.
    node.SetActive(false);
    node.SetActive(true);
    Frames(1);
    node.Destroy();
    Frames(1);
    EXPECT_EQ(journal, (Journal{"a create", "a enable", "a start", "a update", "a late", "a disable",
                                "a enable", "a update", "a late", "a disable", "a destroy"}));
}

TEST_F(LifeCycleTest, ComponentsOnAnInactiveNodeWaitUntilItIsShown) {
    Node& page = world().CreateNode("page");
    page.SetActive(false);
    Node& cell = world().CreateNode("cell", &page);
    // The page above is hidden, so Add calls nothing yet, not even create.
    auto& recorder = cell.Add<Recorder>(journal, "c");
    recorder.SetEnabled(false);
    Frames(2);
    EXPECT_TRUE(journal.empty());
    page.SetActive(true);  // created, but not enabled
    Frames(1);
    EXPECT_EQ(journal, (Journal{"c create"}));
    // Create needs only an active node; enable needs the component switched on too, and start
    // waits for enable.
    recorder.SetEnabled(true);
    Frames(1);
    EXPECT_EQ(journal, (Journal{"c create", "c enable", "c start", "c update", "c late"}));
}

TEST_F(LifeCycleTest, DestroyingWhatWasNeverCreatedCallsNothing) {
    Node& hidden = world().CreateNode("hidden");
    hidden.SetActive(false);
    hidden.Add<Recorder>(journal, "h");
    // A detached node isn't active in the world, so its component is never created and has nothing
    // to undo when destroyed.
    Node& tmpl = world().CreateDetached("template");
    tmpl.Add<Recorder>(journal, "t");
    hidden.Destroy();
    tmpl.Destroy();
    Frames(1);
    EXPECT_TRUE(journal.empty());
}

TEST_F(LifeCycleTest, AComponentAddedDuringUpdateStartsNextFrame) {
    Node& node = world().CreateNode("spawner");
    auto& spawner = node.Add<Recorder>(journal, "a");
    spawner.onUpdate = [&](Recorder& self) {
        self.onUpdate = nullptr;
        self.GetNode().Add<Recorder>(journal, "b");
    };
    Frames(1);
    // Drops the first frame, in which b was created and enabled but neither started nor updated.
    journal.clear();
    Frames(1);
    // b starts ahead of every update of the frame, and the late updates wait until all updates are
    // done.
    EXPECT_EQ(journal, (Journal{"b start", "a update", "b update", "a late", "b late"}));
}

TEST_F(LifeCycleTest, ActivityWalksParentsBeforeChildren) {
    Node& root = world().CreateNode("root");
    Node& child = world().CreateNode("child", &root);
    root.Add<Recorder>(journal, "root");
    child.Add<Recorder>(journal, "child");
    journal.clear();
    root.SetActive(false);
    root.SetActive(true);
    EXPECT_EQ(journal, (Journal{"root disable", "child disable", "root enable", "child enable"}));
}

// A callback that deactivates its own parent mid-walk leaves the children disabled, not half-enabled.
TEST_F(LifeCycleTest, ACallbackMayChangeTheTreeWhileActivityIsWalked) {
    Node& root = world().CreateNode("root");
    Node& child = world().CreateNode("child", &root);
    auto& head = root.Add<Recorder>(journal, "root");
    auto& tail = child.Add<Recorder>(journal, "child");
    root.SetActive(false);
    journal.clear();
    // The parent is enabled first, so the child has not been reached when the root goes off again.
    // The walk must notice this: the child notes neither an enable nor a disable.
    head.onEnable = [&](Recorder& self) {
        self.onEnable = nullptr;
        self.GetNode().SetActive(false);
    };
    root.SetActive(true);
    EXPECT_FALSE(tail.IsActiveAndEnabled());
    EXPECT_EQ(journal, (Journal{"root enable", "root disable"}));
}

TEST_F(LifeCycleTest, DestructionWaitsForTheEndOfTheFrame) {
    Node& a = world().CreateNode("a");
    Node& b = world().CreateNode("b");
    auto& first = a.Add<Recorder>(journal, "a");
    b.Add<Recorder>(journal, "b");
    Frames(1);
    journal.clear();
    // a destroys b during its update: b is disabled at once, but still there until the frame ends.
    Ref<Node> gone = b;
    // a is updated first, so b is destroyed before its own turn and gets no update in this frame.
    first.onUpdate = [&](Recorder& self) {
        b.Destroy();
        self.Destroy();
        EXPECT_TRUE(gone);
        EXPECT_TRUE(gone->IsDestroying());
    };
    Frames(1);
    // The Ref turns empty when the node is really gone, so it can be tested where the plain
    // reference b no longer may be used.
    EXPECT_FALSE(gone);
    // The disables follow the order of the Destroy calls, b then a, but at the end of the frame a
    // is destroyed before b.
    EXPECT_EQ(journal, (Journal{"a update", "b disable", "a disable", "a destroy", "b destroy"}));
}

TEST_F(LifeCycleTest, AHiddenSubtreeIsOffTheUpdateLists) {
    Node& page = world().CreateNode("page");
    for (int i = 0; i < 50; ++i) world().CreateNode("cell", &page).Add<Recorder>(journal, "cell");
    Frames(1);
    page.SetActive(false);
    // Cleared after hiding, so the fifty disable notes don't count and only calls made by the ten
    // frames would show.
    journal.clear();
    Frames(10);
    EXPECT_TRUE(journal.empty());
}

TEST(ComponentTraits, FindWhatAClassOverridesWhateverItsAccess) {
    EXPECT_TRUE(ComponentTraits::OverridesUpdate<Recorder>());
    EXPECT_TRUE(ComponentTraits::OverridesLateUpdate<Recorder>());
    // The override is private, and the trait must see it all the same.
    EXPECT_TRUE(ComponentTraits::OverridesUpdate<UpdatesPrivately>());
    EXPECT_TRUE(ComponentTraits::OverridesUpdate<UpdatesThroughBase>());
    EXPECT_FALSE(ComponentTraits::OverridesLateUpdate<UpdatesThroughBase>());
    EXPECT_FALSE(ComponentTraits::OverridesUpdate<Quiet>());
}

}  // namespace
}  // namespace engine::testing
