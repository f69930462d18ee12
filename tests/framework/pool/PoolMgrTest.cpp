/*
 * Exercises the object pool, from prefab files read as templates to objects taken by type or key
 * and given back. IsSole decides the path: a non-sole object returns to a queue and is reused
 * before a new copy is made, while a sole one is made once per key. SetUp writes the prefabs,
 * makes the world and then reads the templates, in that order. CountingItem counts its hooks,
 * which lets the tests tell a new copy from a reused object.
 */
#include <gtest/gtest.h>

#include "engine/core/registry.h"
#include "framework/framework_fixture.h"
#include "framework/pool/PoolMgr.h"

namespace frameworktest {

// Counts its hooks, as the pool's callers see them.
class CountingItem : public Lumo::PoolBase {
public:
    // For a non-sole object this stays at 1 through every reuse, while initializes rises with each
    // take that asks for initialisation.
    int awakes = 0;
    int initializes = 0;
    void PoolAwake() override { ++awakes; }
    void Initialize() override { ++initializes; }
    BOOST_DESCRIBE_CLASS(CountingItem, (Lumo::PoolBase), (), (), ())
};

class SoleCtr : public CountingItem {
public:
    BOOST_DESCRIBE_CLASS(SoleCtr, (CountingItem), (), (), ())
};

// SetUp writes no prefab for this type, so a take by type has no template to copy.
class Untemplated : public CountingItem {
public:
    BOOST_DESCRIBE_CLASS(Untemplated, (CountingItem), (), (), ())
};

}  // namespace frameworktest

ENGINE_COMPONENT(frameworktest::CountingItem);
ENGINE_COMPONENT(frameworktest::SoleCtr);
ENGINE_COMPONENT(frameworktest::Untemplated);

namespace frameworktest {
namespace {

using Lumo::PoolMgr;

class PoolMgrTest : public FrameworkTest {
protected:
    void SetUp() override {
        Write("Prefabs/Item.xml", R"(<frameworktest::CountingItem name="Item" IsSole="false"/>)");
        // IsSole is not given here, so the default applies, and the tests rely on that being a
        // sole object.
        Write("Prefabs/Sole.xml", R"(<frameworktest::SoleCtr name="Sole"/>)");
        world();
        ASSERT_TRUE(PoolMgr::ReadPoolPre());
        parent_ = &world().CreateNode("Parent");
    }
    CountingItem* TakeItem() { return PoolMgr::GetPoolPre<CountingItem>(parent_, true); }

    engine::Node* parent_ = nullptr;
};

TEST_F(PoolMgrTest, NonSoleObjectsAreCopiedOnceAndReusedFromTheQueue) {
    CountingItem* first = TakeItem();
    CountingItem* second = TakeItem();
    ASSERT_NE(first, nullptr);
    ASSERT_NE(second, nullptr);
    EXPECT_NE(first, second);
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(second->awakes, 1);
    EXPECT_EQ(first->GetNode().Parent(), parent_);

    // Given back twice, it is queued once: the next take returns it, the one after makes a copy.
    first->EnqueueSelf();
    first->EnqueueSelf();
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_EQ(PoolMgr::QueuedCount("frameworktest::CountingItem"), 1u);
    engine::Node& elsewhere = world().CreateNode("Elsewhere");
    elsewhere.SetLocalPosition({5, 0, 0});
    // Keeping this world position under the parent at (5, 0, 0) means a local position of (-4, 2,
    // 0). Keeping the local one instead would show the object at (6, 2, 0).
    first->GetNode().SetPosition({1, 2, 0});
    CountingItem* again = PoolMgr::GetPoolPre<CountingItem>(&elsewhere, true);
    EXPECT_EQ(again, first);
    EXPECT_TRUE(again->GetNode().ActiveInHierarchy());
    // One from the first take and one from this reuse.
    EXPECT_EQ(again->initializes, 2);
    EXPECT_EQ(again->awakes, 1);
    EXPECT_EQ(again->GetNode().Parent(), &elsewhere);
    EXPECT_EQ(again->GetNode().Position(), engine::Vec3(1, 2, 0))
        << "a queued object keeps its world placement";
    CountingItem* fresh = TakeItem();
    EXPECT_NE(fresh, first);
    EXPECT_NE(fresh, second);

    // Without initialisation the hook does not run.
    fresh->EnqueueSelf();
    // fresh is the only object in the queue, so this take returns it, and its count still stands
    // at the 1 from TakeItem.
    EXPECT_EQ(PoolMgr::GetPoolPre<CountingItem>(parent_, false)->initializes, 1);
}

TEST_F(PoolMgrTest, ASoleKeyIsMadeOnceAndNeverInitialised) {
    SoleCtr* first = PoolMgr::GetPoolPre<SoleCtr>(parent_, true);
    // Switched off so that the check below can tell whether a later take switches it on again.
    first->GetNode().SetActive(false);
    SoleCtr* second = PoolMgr::GetPoolPre<SoleCtr>(nullptr, true);
    SoleCtr* third = PoolMgr::GetPoolPre<SoleCtr>(nullptr, true);
    EXPECT_EQ(first, second);
    EXPECT_EQ(first, third);
    EXPECT_EQ(first->awakes, 1);
    EXPECT_EQ(first->initializes, 0);
    EXPECT_TRUE(first->GetNode().ActiveSelf()) << "the take by type activates a sole object";
    EXPECT_TRUE(PoolMgr::PoolIsCreate("frameworktest::SoleCtr"));

    // The take by key returns it as it is, inactive.
    first->EnqueueSelf();
    EXPECT_EQ(PoolMgr::GetPoolPre("frameworktest::SoleCtr", nullptr, true), first);
    EXPECT_FALSE(first->GetNode().ActiveSelf());
    EXPECT_EQ(first->initializes, 0);
}

TEST_F(PoolMgrTest, ATypeWithoutATemplateGetsAFreshObjectOnce) {
    // The type alone is enough to build an object, which takes its node name from the type. The
    // second take returns the same one, so it behaves as a sole object.
    Untemplated* made = PoolMgr::GetPoolPre<Untemplated>(parent_, true);
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->GetNode().Name(), "frameworktest::Untemplated");
    EXPECT_EQ(made->awakes, 1);
    EXPECT_EQ(PoolMgr::GetPoolPre<Untemplated>(parent_, true), made);
}

TEST_F(PoolMgrTest, AKeyWithoutATemplateGivesNothingAndSaysSo) {
    // A bare key names no type to build from, so without a template the result is null and a
    // console line.
    EXPECT_EQ(PoolMgr::GetPoolPre("Pet7", parent_, true), nullptr);
    EXPECT_TRUE(ConsoleHas("AllPool No (Pet7) Key!!!!"));
}

TEST_F(PoolMgrTest, ASoleObjectInTheSceneIsItsKeysObjectWhenItWakes) {
    // Waking is enough to enter it in the pool; no take and no frame come before the checks.
    SoleCtr& placed = world().CreateNode("Placed").Add<SoleCtr>();
    EXPECT_TRUE(PoolMgr::PoolIsCreate("frameworktest::SoleCtr"));
    EXPECT_EQ(placed.awakes, 1);
    EXPECT_EQ(PoolMgr::GetPoolPre<SoleCtr>(parent_, true), &placed);
}

TEST_F(PoolMgrTest, PlainTemplatesAreTakenUnderTheCallersKey) {
    // The template is a bare node without a pool component. The object handed out carries a
    // PoolStrBase and is named after the key, not after the template.
    engine::Node& skin = world().CreateDetached("Skin");
    auto* first = PoolMgr::GetPoolPre("Pet3", skin, false, parent_);
    ASSERT_NE(first, nullptr);
    EXPECT_NE(dynamic_cast<Lumo::PoolStrBase*>(first), nullptr);
    EXPECT_EQ(first->GetNode().Name(), "Pet3");
    EXPECT_FALSE(first->IsSole);
    first->EnqueueSelf();
    EXPECT_EQ(PoolMgr::GetPoolPre("Pet3", skin, false, parent_), first);

    ASSERT_NE(PoolMgr::GetPoolPre("SmallRoom", skin, true, parent_), nullptr);
    // A second take of a sole plain key gives null and a console line, where a sole object taken
    // by type would be returned again.
    EXPECT_EQ(PoolMgr::GetPoolPre("SmallRoom", skin, true, parent_), nullptr);
    EXPECT_TRUE(ConsoleHas("poolName:SmallRoom"));
}

TEST_F(PoolMgrTest, TemplatesComeFromFeatureFoldersAndTheFirstOfANameWins) {
    Write("Prefabs/Battle/Item.xml", R"(<frameworktest::CountingItem name="Later" IsSole="false"/>)");
    // A prefab file may hold something other than a pool object; reading the templates must still
    // succeed.
    Write("Prefabs/Shared/Styles.xml", R"(<Shared><Style name="Plain"/></Shared>)");
    // Neither the file name nor the node name matches the type, yet the take by type below finds
    // this template.
    Write("Prefabs/Cells/Extra.xml", R"(<frameworktest::Untemplated name="FromFolder" IsSole="false"/>)");
    Restart();
    // The old parent went away with the old world, so the pointer has to be renewed before
    // anything is taken.
    parent_ = &world().CreateNode("Parent");
    ASSERT_TRUE(PoolMgr::ReadPoolPre());
    EXPECT_EQ(TakeItem()->GetNode().Name(), "Item");
    EXPECT_EQ(PoolMgr::GetPoolPre<Untemplated>(parent_, true)->GetNode().Name(), "FromFolder");

    // The element is never closed, so the file cannot be parsed.
    Write("Prefabs/Broken.xml", R"(<frameworktest::CountingItem name="Broken")");
    EXPECT_FALSE(PoolMgr::ReadPoolPre()) << "a template that does not load fails the boot step";
}

// kept is still in use and must survive the clearing, while queued waits in the queue and is
// destroyed. The frame gives the destruction time to finish before the checks, and the last take
// has to make a new copy.
TEST_F(PoolMgrTest, ClearPoolDestroysOnlyQueuedObjects) {
    CountingItem* kept = TakeItem();
    CountingItem* queued = TakeItem();
    queued->EnqueueSelf();
    PoolMgr::ClearPool<CountingItem>();
    Frames(1);
    EXPECT_EQ(PoolMgr::QueuedCount("frameworktest::CountingItem"), 0u);
    EXPECT_TRUE(engine::Ref<CountingItem>(kept));
    EXPECT_NE(TakeItem(), nullptr) << "a destroyed queued object is not handed out";
}

}  // namespace
}  // namespace frameworktest
