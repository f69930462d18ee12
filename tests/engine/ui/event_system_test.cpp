/*
 * Checks how presses, drags and wheel turns find the node that handles them, how a scroll view
 * takes over a drag, and how an Event calls its listeners. Input is queued through input() and
 * delivered when a frame runs, so the tests queue, run Frames and then read the log, a counter or
 * the content's position. Positions are given in canvas pixels and turned into screen pixels by
 * Screen or Center; one screen pixel is two canvas pixels. The last test needs no world and works
 * on an Event alone.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/canvas.h"
#include "engine/ui/button.h"
#include "engine/ui/event.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/scroll_rect.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Each box below is a reason for a press to miss it: covered, no raycast target, clipped, in a
// group that lets presses through, or inactive. Back spans 300 px each way from the centre and
// catches what falls through.
TEST_F(UiTest, PressesHitTheTopmostGraphicThatTakesThemInsideItsClipping) {
    Box("Back", {600, 600});
    Box("Front", {200, 200});                          // over Back, drawn after it
    Node& glass = Box("Glass", {200, 200}, {0, 200});  // takes no presses
    glass.Get<Image>()->raycastTarget = false;
    Node& mask = Box("Mask", {200, 200}, {-200, -200});
    mask.Add<RectMask>();
    // Spill covers x from -500 to 100, but the mask shows just -300 to -100. The case at (0, -200)
    // therefore lies on Spill yet must hit Back.
    Box(mask, "Spill", {600, 100});  // reaches outside its mask
    Node& group = world().CreateNode("Group", &canvas_);
    group.MakeRect();
    group.Add<CanvasGroup>().blocksRaycasts = false;
    Box(group, "Ghost", {100, 100}, {200, 0});
    Node& hidden = Box("Hidden", {100, 100}, {200, -200});
    hidden.SetActive(false);
    Frames(1);

    struct Case {
        Vec2 at;
        const char* expected;
    };
    const Case cases[] = {
        {{0, 0}, "Front"},   {{150, 150}, "Back"}, {{0, 200}, "Back"},    {{-200, -200}, "Spill"},
        {{0, -200}, "Back"}, {{200, 0}, "Back"},   {{200, -200}, "Back"}, {{400, 400}, nullptr},
    };
    for (const Case& c : cases) {
        Graphic* hit = world().Single<EventSystem>().Raycast(Screen(c.at));
        // Raycast gives null when nothing is hit, as at (400, 400), so the name is read only after
        // that check.
        std::string name = hit ? hit->GetNode().Name() : "nothing";
        EXPECT_EQ(name, c.expected ? c.expected : "nothing") << c.at.x << "," << c.at.y;
    }
}

TEST_F(UiTest, APressRisesToTheFirstNodeThatHandlesIt) {
    Node& row = Box("Row", {600, 200});
    row.Add<PointerLog>(log_, "row");
    Node& icon = Box(row, "Icon", {100, 100});  // no handler of its own
    Node& badge = Box(row, "Badge", {100, 100}, {200, 0});
    badge.Add<PointerLog>(log_, "badge");
    badge.Add<PointerLog>(log_, "badge2");
    Frames(1);

    Tap(Center(icon));
    // The icon is what the press hits, but it has no handler, so its parent row gets all three
    // events.
    EXPECT_EQ(log_, (Log{"row down", "row up", "row click"}));
    log_.clear();
    Tap(Center(badge));
    // Both components on the badge hear each event before the next kind is sent, and the row hears
    // nothing because the press stopped at its child.
    EXPECT_EQ(log_,
              (Log{"badge down", "badge2 down", "badge up", "badge2 up", "badge click", "badge2 click"}));
}

// Back is a sibling of the button, not its parent, so its log would fill only if a press fell
// through the button.
TEST_F(UiTest, ADisabledButtonBlocksWhatLiesUnderIt) {
    Node& back = Box("Back", {600, 600});
    back.Add<PointerLog>(log_, "back");
    Node& node = Box("Buy", {200, 120});
    Button& button = node.Add<Button>();
    int clicks = 0;
    button.onClick.AddListener([&] { ++clicks; });
    Frames(1);

    Tap(Center(node));
    EXPECT_EQ(clicks, 1);
    button.SetInteractable(false);
    Tap(Center(node));
    EXPECT_EQ(clicks, 1);
    // A canvas group can forbid it too.
    button.SetInteractable(true);
    // Unlike blocksRaycasts, interactable = false leaves the button in the way of the press; it
    // just does not click. The button itself was enabled again first, so the group alone stops
    // this one.
    canvas_.Add<CanvasGroup>().interactable = false;
    Tap(Center(node));
    EXPECT_EQ(clicks, 1);
    EXPECT_TRUE(log_.empty());
}

TEST_F(UiTest, APressAndReleaseInOneFrameAreBothDelivered) {
    Node& node = Box("Buy", {200, 120});
    node.Add<PointerLog>(log_, "buy");
    Frames(1);
    Vec2 at = Center(node);
    input().Down(0, at);
    input().Up(0, at);
    input().Down(0, at);
    input().Up(0, at);
    Frames(1);
    // Input is replayed as a queue: looking only at the finger's state at the end of the frame
    // would lose both taps.
    EXPECT_EQ(log_, (Log{"buy down", "buy up", "buy click", "buy down", "buy up", "buy click"}));
}

TEST_F(UiTest, FingersPressOnTheirOwn) {
    Node& left = Box("Left", {200, 200}, {-300, 0});
    left.Add<PointerLog>(log_, "left");
    Node& right = Box("Right", {200, 200}, {300, 0});
    right.Add<PointerLog>(log_, "right");
    Frames(1);

    input().Down(0, Center(left));
    input().Down(1, Center(right));
    Frames(1);
    input().Up(1, Center(right));
    Frames(1);
    input().Up(0, Center(left));
    Frames(1);
    // Each pointer number keeps its own pressed node, so lifting finger 1 gives its click while
    // finger 0 is still down.
    EXPECT_EQ(log_, (Log{"left down", "right down", "right up", "right click", "left up", "left click"}));
}

TEST_F(UiTest, AReleaseAwayFromThePressedNodeIsNoClick) {
    Node& a = Box("A", {200, 200}, {-300, 0});
    a.Add<PointerLog>(log_, "a");
    Node& b = Box("B", {200, 200}, {300, 0});
    b.Add<PointerLog>(log_, "b");
    Frames(1);
    input().Down(0, Center(a));
    input().Up(0, Center(b));
    Frames(1);
    // Neither takes drags, so the press stays with A to the end.
    EXPECT_EQ(log_, (Log{"a down", "a up"}));
}

// The content can travel 1000 - 400 = 600 px, so ContentY runs from 0 at the top to 600 at the
// end, beyond which it can go only while it is pulled elastically.
class ScrollTest : public UiTest {
protected:
    // A vertical list 400 px high showing the top of 1000 px of content with a button in it.
    ScrollTest() : view_(Box("View", {600, 400})), content_(world().CreateNode("Content", &view_)) {
        view_.Add<RectMask>();
        scroll_ = &view_.Add<ScrollRect>();
        scroll_->content = &content_;
        RectTransform& rect = content_.MakeRect();
        rect.SetAnchors({0, 1}, {1, 1});
        rect.SetPivot({0.5, 1});
        rect.SetSizeDelta({0, 1000});
        Node& buy = Box(content_, "Buy", {200, 100}, {0, -150});
        // Moves the anchor to the content's top edge, so the y of -150 counts from there and the
        // button is in view from the start.
        buy.Rect()->SetAnchors({0.5, 1}, {0.5, 1});
        button_ = &buy.Add<Button>();
        button_->onClick.AddListener([this] { ++clicks_; });
        Frames(1);
    }
    double ContentY() const { return content_.Rect()->AnchoredPosition().y; }

    // Declared before content_, whose initialiser uses it as the parent; members are built in
    // declaration order.
    Node& view_;
    Node& content_;
    ScrollRect* scroll_ = nullptr;
    Button* button_ = nullptr;
    int clicks_ = 0;
};

TEST_F(ScrollTest, ADragOnAButtonScrollsTheViewAndEndsThePressWithoutAClick) {
    Vec2 at = Center(button_->GetNode());
    Vec3 restScale = button_->GetNode().LocalScale();
    input().Down(0, at);
    Frames(1);
    EXPECT_TRUE(button_->IsPressed());
    EXPECT_LT(button_->GetNode().LocalScale().x, restScale.x);

    // Up the screen by 200 canvas pixels, and let go.
    for (int i = 1; i <= 10; ++i) {
        // Screen y grows downwards, so negative steps move the finger up: ten steps of 10 screen
        // pixels make 200 canvas pixels.
        input().Move(0, at + Vec2(0, -10.0 * i));
        Frames(1);
    }
    EXPECT_FALSE(button_->IsPressed()) << "the press ends when the view takes the drag";
    input().Up(0, at + Vec2(0, -100));
    Frames(1);
    EXPECT_EQ(clicks_, 0);
    EXPECT_FALSE(button_->IsPressed());
    // Losing the press to the view must also undo the shrinking that the press caused.
    EXPECT_EQ(button_->GetNode().LocalScale(), restScale);
    EXPECT_GT(ContentY(), 100);

    // Back at the top, a tap that does not move is a click.
    Frames(120);
    // The frames before this let the glide die down, so that it does not carry the content away
    // from the top again. Center is taken after the next frame, when the button is back in place.
    scroll_->SetVerticalNormalizedPosition(1);
    Frames(1);
    Tap(Center(button_->GetNode()));
    EXPECT_EQ(clicks_, 1);
}

TEST_F(ScrollTest, AFlingGlidesAndSettlesAndAPullSpringsBack) {
    Vec2 start = Screen({0, -100});
    // A quick flick: 60 screen pixels in 3 frames, or 40 canvas pixels a frame, leaves the content
    // with speed when the finger lifts.
    Drag(start, start + Vec2(0, -60), 3);
    double released = ContentY();
    Frames(5);
    EXPECT_GT(ContentY(), released) << "glides on after the finger lifts";
    Frames(600);
    double settled = ContentY();
    Frames(10);
    // Compared exactly on purpose: a settled view stands still, with its velocity at zero, and
    // does not creep on by tiny amounts.
    EXPECT_EQ(ContentY(), settled);
    EXPECT_EQ(scroll_->Velocity(), Vec2(0, 0));
    EXPECT_GE(settled, 0);
    EXPECT_LE(settled, 600);

    // Pulled down past the top, it comes back to rest exactly there.
    scroll_->SetVerticalNormalizedPosition(1);
    Frames(1);
    // The finger moves 150 screen pixels, which is 300 canvas pixels, so content that followed it
    // fully would reach -300.
    Drag(start, start + Vec2(0, 150), 5);
    EXPECT_LT(ContentY(), 0);
    EXPECT_GT(ContentY(), -300) << "the pull gives less than the finger moved";
    Frames(600);
    EXPECT_NEAR(ContentY(), 0, 1e-9);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 1, 1e-9);
}

TEST_F(ScrollTest, AClampedViewNeverLeavesItsContentAndTheWheelScrolls) {
    scroll_->movementType = MovementType::Clamped;
    Vec2 start = Screen({0, -100});
    Drag(start, start + Vec2(0, 150), 5);
    // Clamped content does not give at all, where the elastic view above went below 0.
    EXPECT_EQ(ContentY(), 0);

    input().Wheel(Center(view_), -2);  // towards the user: further down the list
    Frames(1);
    EXPECT_NEAR(ContentY(), 2 * ScrollRect::kWheelStep, 1e-9);
    input().Wheel(Center(view_), -100);
    Frames(1);
    // A turn this large is cut off at the end of the 600 px range.
    EXPECT_NEAR(ContentY(), 600, 1e-9);
    EXPECT_NEAR(scroll_->VerticalNormalizedPosition(), 0, 1e-9);
}

// The trigger sits on the button's node and listens for presses alone, so the drag has to pass it
// and rise to the ScrollRect.
TEST_F(ScrollTest, ATriggerForPressesLeavesTheDragToTheView) {
    Node& row = button_->GetNode();
    EventTrigger& trigger = row.Add<EventTrigger>();
    int downs = 0;
    trigger.onPointerDown.AddListener([&](PointerEvent&) { ++downs; });
    Vec2 at = Center(row);
    Drag(at, at + Vec2(0, -100));
    EXPECT_EQ(downs, 1);
    EXPECT_GT(ContentY(), 100);
}

TEST(EventListeners, RunInOrderFromASnapshotAndGoByHandle) {
    Event<int> event;
    std::vector<std::string> calls;
    ListenerHandle second;
    event.AddListener([&](int v) { calls.push_back("first " + std::to_string(v)); });
    second = event.AddListener([&](int) {
        calls.push_back("second");
        event.AddListener([&](int) { calls.push_back("added"); });
    });
    event.AddListener([&](int) {
        calls.push_back("third");
        event.RemoveListener(second);
    });
    event.Invoke(1);
    // The listener added during this call is not run by it, because Invoke works from the list as
    // it stood at the start.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 1", "second", "third"}));
    calls.clear();
    event.Invoke(2);
    // The second listener was removed by the third, so it neither runs nor adds another listener;
    // the one it added earlier now comes last.
    EXPECT_EQ(calls, (std::vector<std::string>{"first 2", "third", "added"}));
    EXPECT_FALSE(event.RemoveListener(second));
    event.RemoveAllListeners();
    event.Invoke(3);
    // Still the three calls of the previous round, so nothing ran after RemoveAllListeners.
    EXPECT_EQ(calls.size(), 3u);
}

}  // namespace
}  // namespace engine::testing
