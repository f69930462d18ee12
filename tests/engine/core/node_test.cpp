/*
 * Checks how nodes and components live, link up and find each other, and how rect transforms place
 * them. WorldTest supplies the world that owns the objects, so the tests hold plain references and
 * use Ref where an object may vanish. The placement tests set local values on a node or its
 * ancestors and read world values back. Destroy takes full effect only when a frame ends, which is
 * why the lifetime test calls Frames.
 */
#include <glm/gtc/epsilon.hpp>

#include "engine/core/component.h"
#include "engine/core/rect_transform.h"
#include "world_fixture.h"

namespace engine::testing {
namespace {

// A double because glm::epsilonEqual deduces one scalar type from both the vectors and the
// tolerance.
constexpr double kTolerance = 1e-9;

void ExpectNear(Vec3 actual, Vec3 expected) {
    EXPECT_TRUE(glm::all(glm::epsilonEqual(actual, expected, kTolerance)))
        << actual.x << " " << actual.y << " " << actual.z;
}

class Marker : public Component {};

TEST_F(WorldTest, RefsReadEmptyOnceTheirObjectIsGoneEvenWhenItsSlotIsReused) {
    Node& first = world().CreateNode("first");
    Marker& marker = first.Add<Marker>();
    Ref<Node> node = first;
    Ref<Marker> component = marker;
    first.Destroy();
    EXPECT_EQ(node.Get(), &first);  // until the end of the frame
    Frames(1);
    EXPECT_FALSE(node);
    EXPECT_FALSE(component);
    EXPECT_EQ(node.Get(), nullptr);
    // The freed slots go to new objects; the old handles still read empty.
    Node& second = world().CreateNode("second");
    Ref<Marker> other = second.Add<Marker>();
    // Guards the checks below: unless some freed slot really was reused, stale handles reading
    // empty would prove little. Which new object gets which slot is left open.
    EXPECT_TRUE(second.Id().index == node.Id().index || other.Id().index == node.Id().index ||
                second.Id().index == component.Id().index);
    EXPECT_FALSE(node);
    EXPECT_FALSE(component);
    EXPECT_TRUE(other);
}

TEST_F(WorldTest, ReparentingRefusesCycles) {
    Node& a = world().CreateNode("a");
    Node& b = world().CreateNode("b", &a);
    Node& c = world().CreateNode("c", &b);
    // c is a grandchild of a, so accepting this would close a loop. A refused call returns false
    // and leaves the old parent, here the scene root that parentless nodes hang under.
    EXPECT_FALSE(a.SetParent(&c));
    EXPECT_FALSE(a.SetParent(&a));
    EXPECT_EQ(a.Parent(), &world().SceneRoot());
    EXPECT_EQ(c.Parent(), &b);
    EXPECT_TRUE(c.SetParent(&a));
    EXPECT_EQ(a.ChildCount(), 2u);
    EXPECT_EQ(&a.Child(1), &c);
}

TEST_F(WorldTest, ReparentingKeepsTheWorldPlacementUnlessTold) {
    Node& from = world().CreateNode("from");
    from.SetLocalPosition({10, 0, 0});
    Node& to = world().CreateNode("to");
    to.SetLocalPosition({0, 5, 0});
    to.SetLocalScale(2);
    to.SetLocalAngle(90);
    Node& moving = world().CreateNode("moving", &from);
    moving.SetLocalPosition({1, 1, 0});
    moving.SetLocalAngle(30);
    moving.SetParent(&to);
    // The world position was (10, 0, 0) + (1, 1, 0) and must survive the move. The local values
    // absorb the new parent: 30 - 90 = -60 degrees, and a local scale that cancels the parent's 2.
    ExpectNear(moving.Position(), {11, 1, 0});
    EXPECT_NEAR(moving.LocalAngle(), -60, 1e-6);
    ExpectNear(moving.LossyScale(), {1, 1, 1});
    moving.SetParent(&from, false);
    ExpectNear(moving.Position(), from.TransformPoint(moving.LocalPosition()));
}

TEST_F(WorldTest, WorldMatricesFollowTheirAncestors) {
    Node& root = world().CreateNode("root");
    Node& child = world().CreateNode("child", &root);
    child.SetLocalPosition({1, 0, 0});
    ExpectNear(child.Position(), {1, 0, 0});  // caches the matrices
    root.SetLocalPosition({0, 2, 0});
    root.SetLocalScale(3);
    // Goes stale if a change to the root fails to invalidate the child's cached matrices: 3 * 1 +
    // 0 = 3 and 3 * 0 + 2 = 2.
    ExpectNear(child.Position(), {3, 2, 0});
    ExpectNear(child.InverseTransformPoint(child.TransformPoint({0.5, 0.25, 0})), {0.5, 0.25, 0});
    child.SetPosition({0, 0, 0});
    // Setting a world position solves for the local one: (0 - 2) / 3 on y.
    ExpectNear(child.LocalPosition(), {0, -2.0 / 3, 0});
}

TEST_F(WorldTest, SiblingOrderAndPathsFindNodes) {
    Node& panel = world().CreateNode("Panel");
    Node& a = world().CreateNode("A", &panel);
    Node& b = world().CreateNode("B", &panel);
    Node& c = world().CreateNode("C", &panel);
    Node& deep = world().CreateNode("Text", &world().CreateNode("Frame", &b));
    c.SetAsFirstSibling();
    EXPECT_EQ(panel.Children(), (std::vector<Node*>{&c, &a, &b}));
    // An index past the end is clamped to the last place, here 2.
    a.SetSiblingIndex(99);
    EXPECT_EQ(panel.Children(), (std::vector<Node*>{&c, &b, &a}));
    EXPECT_EQ(a.SiblingIndex(), 2);
    EXPECT_EQ(panel.Find("B/Frame/Text"), &deep);
    EXPECT_EQ(panel.Find("B/Missing/Text"), nullptr);
    EXPECT_EQ(panel.Find(""), nullptr);
    EXPECT_EQ(panel.FindDeep("Text"), &deep);
    EXPECT_TRUE(deep.IsDescendantOf(panel));
    EXPECT_FALSE(panel.IsDescendantOf(deep));
}

TEST_F(WorldTest, GettersSearchChildrenAndParents) {
    Node& root = world().CreateNode("root");
    Node& hidden = world().CreateNode("hidden", &root);
    Node& leaf = world().CreateNode("leaf", &hidden);
    Marker& deep = leaf.Add<Marker>();
    hidden.SetActive(false);
    // The leaf is active itself, but its inactive parent hides the whole branch unless the caller
    // passes true.
    EXPECT_EQ(root.GetInChildren<Marker>(), nullptr);
    EXPECT_EQ(root.GetInChildren<Marker>(true), &deep);
    EXPECT_EQ(root.GetAllInChildren<Marker>(true).size(), 1u);
    EXPECT_EQ(leaf.GetInParent<Marker>(), &deep);
    Marker& top = root.Add<Marker>();
    // The search starts at the node itself and accepts derived types, so the leaf's own Marker
    // wins over the root's.
    EXPECT_EQ(leaf.GetInParent<Component>(), &deep);
    EXPECT_EQ(root.GetAllInChildren<Marker>(true), (std::vector<Marker*>{&top, &deep}));
}

// A 200 x 100 parent with its pivot at the bottom left; children placed by anchors.
class RectTest : public WorldTest {
protected:
    RectTest() : parent(world().CreateNode("parent")), child(world().CreateNode("child", &parent)) {
        RectTransform& rect = parent.MakeRect();
        rect.SetPivot({0, 0});
        rect.SetSizeDelta({200, 100});
        child.MakeRect();
    }
    // Must stay declared before child, whose initializer passes the address of parent; members are
    // initialized in declaration order.
    Node& parent;
    Node& child;
};

TEST_F(RectTest, AnchorsPlaceTheChildRelativeToTheParentsPivot) {
    RectTransform& rect = *child.Rect();
    rect.SetAnchors({1, 1}, {1, 1});
    rect.SetPivot({1, 1});
    rect.SetSizeDelta({20, 10});
    rect.SetAnchoredPosition({-5, -5});
    // The anchor is the parent's top right corner, (200, 100), and the offset of -5 on both axes
    // gives (195, 95). With the pivot at its own top right, the child's rect reaches back to (-20,
    // -10).
    ExpectNear(child.LocalPosition(), {195, 95, 0});
    EXPECT_EQ(rect.LocalRect(), (Rect{-20, -10, 20, 10}));
    parent.Rect()->SetSizeDelta({300, 100});  // the child follows its corner
    ExpectNear(child.Position(), {295, 95, 0});
    EXPECT_TRUE(rect.ContainsWorld({290, 90, 0}));
    EXPECT_FALSE(rect.ContainsWorld({296, 90, 0}));
}

TEST_F(RectTest, StretchFillsTheParentWithInsets) {
    RectTransform& rect = *child.Rect();
    rect.Stretch(10, 20, 30, 40);
    // The insets run left, bottom, right, top: 200 - 10 - 30 = 160 wide and 100 - 20 - 40 = 40
    // high.
    EXPECT_EQ(rect.Size(), Vec2(160, 40));
    Vec3 corners[4];
    rect.WorldCorners(corners);
    ExpectNear(corners[0], {10, 20, 0});
    ExpectNear(corners[2], {170, 60, 0});
    rect.SetSize({50, 50});
    EXPECT_EQ(rect.Size(), Vec2(50, 50));
}

TEST_F(RectTest, SettingTheLocalPositionMovesTheAnchoredPosition) {
    RectTransform& rect = *child.Rect();
    child.SetLocalPosition({120, 30, 2});
    EXPECT_EQ(rect.AnchoredPosition(), Vec2(20, -20));  // anchors at the parent's middle, (100, 50)
    // The anchored position holds only x and y, so the depth of 2 has to be kept separately.
    ExpectNear(child.LocalPosition(), {120, 30, 2});
}

}  // namespace
}  // namespace engine::testing
