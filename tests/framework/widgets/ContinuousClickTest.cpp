/*
 * Checks a button that repeats while held, and the timers built on tweens. The fixture puts a real
 * button on a canvas and sends presses through the world's input, then steps frame by frame and
 * notes the frame number of each firing. Those numbers turn the timing rules into gaps that can be
 * compared, at about 60 frames to a second.
 */
#include <gtest/gtest.h>

#include "engine/core/input.h"
#include "engine/core/rect_transform.h"
#include "engine/render/canvas.h"
#include "engine/render/image.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/framework_fixture.h"
#include "framework/widgets/ContinuousClick.h"
#include "framework/widgets/TweenTimerTool.h"

namespace frameworktest {
namespace {

class ContinuousClickTest : public FrameworkTest {
protected:
    void SetUp() override {
        engine::Node& canvas = world().CreateNode("Canvas");
        canvas.Add<engine::Canvas>();
        button_ = &world().CreateNode("Upgrade", &canvas);
        button_->Add<engine::Image>();
        button_->Add<engine::Button>();
        button_->MakeRect().SetSizeDelta({300, 150});
        hold_ = &button_->Add<Lumo::ContinuousClick>();
        hold_->AddListener([this] { fired_.push_back(frame_); }, [this] { ++released_; });
        Frames(1);
    }
    // Goes through the renderer's view, so that the press lands on the button whatever the scale
    // between canvas and screen.
    engine::Vec2 Screen() {
        return world().Single<engine::RenderSystem>().View().ToScreen(button_->Position());
    }
    void Press() { world().GetInput().Down(0, Screen()); }
    void Release() { world().GetInput().Up(0, Screen()); }
    // The number goes up before the frame runs, so a firing is noted under the frame it happens
    // in, and the first frame after a press is 1. It is not set back between presses.
    void Hold(int frames) {
        for (int i = 0; i < frames; ++i) {
            ++frame_;
            Frames(1);
        }
    }

    engine::Node* button_ = nullptr;
    Lumo::ContinuousClick* hold_ = nullptr;
    std::vector<int> fired_;
    int frame_ = 0;
    int released_ = 0;
};

TEST_F(ContinuousClickTest, HoldingFiresOnPressAfterASecondAndThenEveryFewFrames) {
    Press();
    Hold(30);
    EXPECT_EQ(fired_, std::vector<int>{1}) << "half a second of holding fires once";
    // That makes 72 frames in all. Even with gaps of 4 the firings fall near 1, 61, 65 and 69,
    // which is why at least four are required.
    Hold(42);
    ASSERT_GE(fired_.size(), 4u);
    EXPECT_NEAR(fired_[1] - fired_[0], 60, 2) << "the first repeat after a second";
    for (std::size_t i = 2; i < fired_.size(); ++i) {
        const int gap = fired_[i] - fired_[i - 1];
        EXPECT_TRUE(gap == 3 || gap == 4) << "0.05 s rounded up to whole frames, gap " << gap;
    }
    Release();
    // The release gets time to take effect before the count is taken. The 90 frames that follow
    // outlast the one-second delay, so a repeat left running would be seen.
    Hold(30);
    EXPECT_EQ(released_, 1);
    const std::size_t count = fired_.size();
    Hold(90);
    EXPECT_EQ(fired_.size(), count);
}

TEST_F(ContinuousClickTest, AShortPressFiresOnceAndAClosingPageEndsTheHold) {
    Press();
    Hold(20);
    Release();
    // Together with the press this is 100 frames, past the point near 60 where the first repeat
    // would have come.
    Hold(80);
    EXPECT_EQ(fired_.size(), 1u);

    Press();
    Hold(10);
    // The canvas is switched off with the finger still down and no release sent. The hold must be
    // over at once, before another frame runs.
    button_->Parent()->SetActive(false);
    EXPECT_FALSE(hold_->IsHeld());
    Hold(120);
    EXPECT_EQ(fired_.size(), 2u);
}

// A delay of zero calls back inside the call and returns an empty tween, so there is nothing to
// kill. A loop count of -1 goes on until killed: 3.05 s give ticks at 1, 2 and 3 s, with a little
// slack for frame rounding.
TEST_F(ContinuousClickTest, TweenTimersRunNowOnceRepeatedlyOrCountedAndCanBeKilled) {
    int now = 0;
    EXPECT_FALSE(Lumo::TweenTimerTool::TweenTimer(
        0, [&] { ++now; }, false, 1));
    EXPECT_EQ(now, 1) << "a delay of zero runs at once";

    int ticks = 0;
    engine::Tween countdown = Lumo::TweenTimerTool::TweenTimer(
        1, [&] { ++ticks; }, true, -1);
    int once = 0;
    Lumo::TweenTimerTool::TweenTimer(
        0.5f, [&] { ++once; }, false, 0);
    Run(3.05);
    EXPECT_EQ(ticks, 3);
    EXPECT_EQ(once, 1);
    countdown.Kill();
    Run(2);
    EXPECT_EQ(ticks, 3);

    std::vector<std::string> steps;
    engine::Tween counted = Lumo::TweenTimerTool::TweenTimer(
        0.2f, [&] { steps.push_back("tick"); }, 3, [&] { steps.push_back("done"); });
    // Three ticks of 0.2 s end at 0.6 s, well inside the second. The restart adds another three
    // ticks and one "done", 4 + 4 = 8.
    Run(1);
    EXPECT_EQ(steps, (std::vector<std::string>{"tick", "tick", "tick", "done"}));
    counted.Restart();
    Run(1);
    EXPECT_EQ(steps.size(), 8u) << "kept when it completes, it plays again";

    std::vector<float> values;
    // This form passes on values from 2 to 4 over half a second, and the last one must land on the
    // end value.
    Lumo::TweenTimerTool::TweenTimer(
        2, 4, 0.5f, [&](float value) { values.push_back(value); }, false);
    Run(0.6);
    ASSERT_FALSE(values.empty());
    EXPECT_FLOAT_EQ(values.back(), 4);
}

}  // namespace
}  // namespace frameworktest
