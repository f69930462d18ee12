/*
 * Drives tabs, buttons, sliders, scroll bars and dropdowns through simulated taps and direct
 * setter calls, then checks values, node geometry and the order of notifications. Tap queues a
 * press and a release and runs one frame, so its effects can be read as soon as it returns. Where
 * one control has to catch up with another, as a scroll bar with its view, the tests run a further
 * frame before they look. Listeners append to a log or a local vector, which records both that
 * they ran and in which order.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/text.h"
#include "engine/ui/action.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "engine/ui/scroll_rect.h"
#include "engine/ui/scrollbar.h"
#include "engine/ui/slider.h"
#include "engine/ui/toggle.h"
#include "ui_fixture.h"

namespace engine::testing {
namespace {

using Log = std::vector<std::string>;

// Three tabs in one ToggleGroup, 250 px wide with centres 300 px apart, so a 50 px gap separates
// neighbours. Each tab's own image is its toggle's graphic, which is how a test can read the on
// state from graphic->Enabled().
class TabsTest : public UiTest {
protected:
    TabsTest() : bar_(Box("Tabs", {900, 150})) {
        group_ = &bar_.Add<ToggleGroup>();
        for (int i = 0; i < 3; ++i) {
            Node& tab = Box(bar_, "Tab" + std::to_string(i), {250, 120}, {-300.0 + 300 * i, 0});
            Toggle& toggle = tab.Add<Toggle>();
            toggle.group = group_;
            toggle.graphic = tab.Get<Image>();
            // The index is captured by value because the listener runs after the loop variable is
            // gone.
            toggle.onValueChanged.AddListener(
                [this, i](bool on) { log_.push_back("tab" + std::to_string(i) + (on ? " on" : " off")); });
            tabs_.push_back(&toggle);
        }
        Frames(1);
    }
    Node& bar_;
    ToggleGroup* group_ = nullptr;
    std::vector<Toggle*> tabs_;
};

TEST_F(TabsTest, SettingAToggleRunsItsListenersAndTheGroupSwitchesTheOthersOff) {
    tabs_[0]->SetIsOn(true);
    EXPECT_EQ(log_, (Log{"tab0 on"}));
    Tap(Center(tabs_[2]->GetNode()));
    // The group switches the old tab off, with its notification, before the new tab reports that
    // it is on.
    EXPECT_EQ(log_, (Log{"tab0 on", "tab0 off", "tab2 on"}));
    EXPECT_EQ(group_->ActiveToggle(), tabs_[2]);
    EXPECT_FALSE(tabs_[0]->graphic->Enabled());
    EXPECT_TRUE(tabs_[2]->graphic->Enabled());

    // The tab that is on stays on when tapped again, unless the group lets all go off.
    Tap(Center(tabs_[2]->GetNode()));
    EXPECT_TRUE(tabs_[2]->IsOn());
    group_->allowSwitchOff = true;
    Tap(Center(tabs_[2]->GetNode()));
    EXPECT_FALSE(tabs_[2]->IsOn());
    EXPECT_EQ(log_.back(), "tab2 off");

    // A hidden tab is still one of the group.
    tabs_[1]->SetIsOn(true);
    tabs_[1]->GetNode().SetActive(false);
    log_.clear();
    // Only tab0's own listener is kept quiet: tab1, which the group switches off as a result,
    // still reports the change.
    tabs_[0]->SetIsOnWithoutNotify(true);
    EXPECT_FALSE(tabs_[1]->IsOn());
    EXPECT_EQ(log_, (Log{"tab1 off"}));
}

// Answers the actions that templates wire to its buttons.
class Page : public Component, public ActionHandler {
public:
    explicit Page(Log& log) : log_(log) {}
    bool OnAction(std::string_view action) override {
        // False means not answered here; true is returned only once "Hide" has been logged.
        if (action != "Hide") return false;
        log_.push_back("hide");
        return true;
    }
    // Refers to the fixture's log, so entries from the page and from the button's listener fall
    // into one sequence.
    Log& log_;
};

TEST_F(UiTest, AButtonsActionRisesToThePageThatAnswersIt) {
    Node& page = Box("Page", {800, 800});
    page.Add<Page>(log_);
    Node& frame = Box(page, "Frame", {600, 600});
    Node& close = Box(frame, "Close", {120, 120}, {200, 200});
    Button& button = close.Add<Button>();
    button.action = "Hide";
    button.onClick.AddListener([this] { log_.push_back("listener"); });
    Frames(1);
    Tap(Center(close));
    // The button's own listeners run first; then the action climbs from Close past Frame to Page.
    EXPECT_EQ(log_, (Log{"listener", "hide"}));
}

TEST_F(UiTest, ASliderFollowsThePointerAndTellsOnlyOfChanges) {
    Node& node = Box("Volume", {400, 60});
    Slider& slider = node.Add<Slider>();
    Node& area = world().CreateNode("Fill Area", &node);
    area.MakeRect().Stretch();
    Node& fill = Box(area, "Fill", {0, 0});
    fill.Rect()->Stretch();
    slider.fillRect = &fill;
    std::vector<float> values;
    slider.onValueChanged.AddListener([&](float v) { values.push_back(v); });
    Frames(1);

    Tap(Screen({100, 0}));  // three quarters along the 400 px track
    EXPECT_FLOAT_EQ(slider.Value(), 0.75f);
    EXPECT_NEAR(fill.Rect()->AnchorMax().x, 0.75, 1e-6);
    EXPECT_NEAR(fill.Rect()->Size().x, 300, 1e-6);
    slider.SetValue(0.75f);
    slider.SetValue(7);  // beyond the range: held at its end
    // Setting 0.75 again adds nothing, and 7 is reported as the held value 1, so two entries are
    // left.
    EXPECT_EQ(values, (std::vector<float>{0.75f, 1.0f}));

    slider.direction = Direction::RightToLeft;
    slider.wholeNumbers = true;
    slider.maxValue = 10;
    // The same point is now measured from the right end: 100 of 400 px is 0.25, which gives 2.5 of
    // 10 and becomes 3 as a whole number.
    Tap(Screen({100, 0}));
    EXPECT_FLOAT_EQ(slider.Value(), 3);
}

TEST_F(UiTest, AScrollBarAndItsViewMoveTogether) {
    Node& view = Box("View", {600, 400});
    ScrollRect& scroll = view.Add<ScrollRect>();
    Node& content = world().CreateNode("Content", &view);
    RectTransform& rect = content.MakeRect();
    // Anchored and pivoted at the view's top edge, so the anchored y is the distance scrolled: 0
    // at the top and 1600 - 400 = 1200 at the bottom.
    rect.SetAnchors({0, 1}, {1, 1});
    rect.SetPivot({0.5, 1});
    rect.SetSizeDelta({0, 1600});
    scroll.content = &content;
    Node& track = Box("Track", {40, 400}, {320, 0});
    Scrollbar& bar = track.Add<Scrollbar>();
    Node& handle = Box(track, "Handle", {0, 0});
    bar.handleRect = &handle;
    scroll.verticalScrollbar = &bar;
    Frames(1);

    // A quarter of the content shows, from the top.
    EXPECT_NEAR(bar.size, 0.25, 1e-6);
    EXPECT_NEAR(bar.value, 1, 1e-6);
    // The handle covers 0.25 of the track and sits at the top, so its lower edge is at 0.75.
    EXPECT_NEAR(handle.Rect()->AnchorMin().y, 0.75, 1e-6);
    bar.SetValue(0);
    Frames(1);
    EXPECT_NEAR(scroll.VerticalNormalizedPosition(), 0, 1e-9);
    EXPECT_NEAR(rect.AnchoredPosition().y, 1200, 1e-6);
    scroll.SetVerticalNormalizedPosition(0.5);
    Frames(1);
    EXPECT_NEAR(bar.value, 0.5, 1e-6);
}

TEST_F(UiTest, ADropdownListsItsOptionsAndTakesTheOneChosen) {
    Node& node = Box("Language", {400, 100});
    Dropdown& dropdown = node.Add<Dropdown>();
    Node& caption = world().CreateNode("Caption", &node);
    caption.MakeRect().Stretch();
    dropdown.captionText = &caption.Add<Text>();
    Node& list = world().CreateNode("List", &node);
    list.MakeRect().SetAnchoredPosition({0, -300});
    Node& item = Box(list, "Item", {400, 100});
    item.Add<Toggle>();
    Node& label = world().CreateNode("Label", &item);
    label.MakeRect();
    label.Add<Text>();
    dropdown.list = &list;
    // This item is the pattern that is copied for each option; it stays hidden itself.
    dropdown.item = item.Get<Toggle>();
    std::vector<int> chosen;
    dropdown.onValueChanged.AddListener([&](int v) { chosen.push_back(v); });
    dropdown.SetOptions({"English", "Deutsch", "Русский"});
    list.SetActive(false);
    item.SetActive(false);
    Frames(1);
    EXPECT_EQ(caption.Get<Text>()->text, "English");

    Tap(Center(node));
    ASSERT_TRUE(dropdown.IsExpanded());
    ASSERT_EQ(list.ChildCount(), 4u);  // the hidden item and a copy for each option
    // The pattern is child 0, so option n is child n + 1: child 3 shows option 2, and child 1 is
    // on because the value starts at 0.
    EXPECT_EQ(list.Child(3).GetInChildren<Text>()->text, "Русский");
    EXPECT_TRUE(list.Child(1).Get<Toggle>()->IsOn());

    // Nothing lays the copies out here, so they overlap and the last is on top.
    Tap(Center(list.Child(3)));
    EXPECT_EQ(dropdown.value, 2);
    EXPECT_EQ(chosen, (std::vector<int>{2}));
    EXPECT_EQ(caption.Get<Text>()->text, "Русский");
    EXPECT_FALSE(dropdown.IsExpanded());
    EXPECT_FALSE(list.ActiveSelf());
    Frames(1);
    // After one more frame the copies are gone and just the pattern item is left.
    EXPECT_EQ(list.ChildCount(), 1u);
}

}  // namespace
}  // namespace engine::testing
