/*
 * Feeds synthetic SDL events to a real Window and checks what its Run loop passes on. Events
 * pushed before Run wait in SDL's queue, and once the loop starts they reach Input or the
 * callbacks given to Run. The frame callback takes the queued pointers and back presses out of
 * Input and can itself end the loop by returning false. A quit event and SIGTERM end it as well,
 * and in the tests here each of these endings returns status 0.
 */
#include <SDL.h>
#include <gtest/gtest.h>

#include <csignal>
#include <cstdlib>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/core/input.h"
#include "engine/render/draw_list.h"
#include "engine/sdl/window.h"

namespace engine::testing {
namespace {

class WindowLoopTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The last argument 0 keeps a driver already set in the environment, so a run can still
        // choose its own. It must come before Open, because SDL reads the variable when video
        // starts.
        setenv("SDL_VIDEODRIVER", "offscreen", 0);
        std::string error;
        window_ = Window::Open({.width = 270, .height = 480, .maxFramesPerSecond = 1000}, &error);
        ASSERT_TRUE(window_) << error;
    }

    // SDL copies the event into its queue, so the address of this by-value parameter need not
    // outlive the call.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    static SDL_Event Button(Uint32 type, int x, int y) {
        SDL_Event event{};
        event.type = type;
        event.button.button = SDL_BUTTON_LEFT;
        event.button.x = x;
        event.button.y = y;
        return event;
    }
    // SDL gives touch positions as fractions of the window, not pixels: (0.5, 0.5) in this 270 x
    // 480 window is (135, 240).
    static SDL_Event Finger(Uint32 type, SDL_FingerID finger, float x, float y) {
        SDL_Event event{};
        event.type = type;
        event.tfinger.fingerId = finger;
        event.tfinger.x = x;
        event.tfinger.y = y;
        return event;
    }

    std::unique_ptr<Window> window_;
    Input input_;
    DrawList list_;
};

TEST_F(WindowLoopTest, MouseTouchAndBackReachTheInputAndQuitEndsTheLoopWithZero) {
    Push(Button(SDL_MOUSEBUTTONDOWN, 10, 20));
    Push(Button(SDL_MOUSEBUTTONUP, 12, 22));
    // Finger ids are arbitrary, while Input numbers its pointers from 0. The mouse has let go of
    // 0, so finger 71 gets it and finger 93 gets 1.
    Push(Finger(SDL_FINGERDOWN, 71, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 93, 0.25f, 0.75f));
    Push(Finger(SDL_FINGERUP, 71, 0.5f, 0.5f));
    Push(Finger(SDL_FINGERDOWN, 55, 0.1f, 0.1f));  // takes the freed pointer 0
    SDL_Event escape{};
    escape.type = SDL_KEYDOWN;
    escape.key.keysym.sym = SDLK_ESCAPE;
    Push(escape);

    std::vector<PointerInput> seen;
    int backs = 0, frames = 0, draws = 0;
    Vec2 resized;
    int status = window_->Run({.input = &input_,
                               .frame =
                                   [&](double seconds) {
                                       EXPECT_GE(seconds, 0);
                                       auto taken = input_.TakeQueued();
                                       seen.insert(seen.end(), taken.begin(), taken.end());
                                       backs += input_.TakeBackPresses();
                                       // The quit is pushed inside the third frame. That frame is
                                       // still drawn, and a fourth does not begin, hence three
                                       // frames and three draws.
                                       if (++frames == 3) {
                                           SDL_Event quit{};
                                           quit.type = SDL_QUIT;
                                           SDL_PushEvent(&quit);
                                       }
                                       // Bounds the loop at ten frames, so a lost quit event fails
                                       // the checks instead of hanging the test.
                                       return frames < 10;
                                   },
                               .draw = [&]() -> const DrawList& {
                                   ++draws;
                                   return list_;
                               },
                               .resized = [&](Vec2 size) { resized = size; }});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames, 3);
    EXPECT_EQ(draws, 3);
    EXPECT_EQ(resized, Vec2(270, 480));
    EXPECT_EQ(backs, 1);
    struct Expected {
        PointerAction action;
        int pointer;
        Vec2 at;
    };
    const std::vector<Expected> expected{
        {PointerAction::Down, 0, {10, 20}},   {PointerAction::Up, 0, {12, 22}},
        {PointerAction::Down, 0, {135, 240}}, {PointerAction::Down, 1, {67.5, 360}},
        {PointerAction::Up, 0, {135, 240}},   {PointerAction::Down, 0, {27, 48}}};
    // Stops the test on a different count, since the loop below indexes both vectors by the same
    // i.
    ASSERT_EQ(seen.size(), expected.size());
    for (std::size_t i = 0; i < seen.size(); ++i) {
        EXPECT_EQ(seen[i].action, expected[i].action) << i;
        EXPECT_EQ(seen[i].pointer, expected[i].pointer) << i;
        EXPECT_NEAR(seen[i].screen.x, expected[i].at.x, 0.01) << i;
        EXPECT_NEAR(seen[i].screen.y, expected[i].at.y, 0.01) << i;
    }
}

TEST_F(WindowLoopTest, TheFrameFunctionCanEndTheLoop) {
    int frames = 0;
    // The fourth call returns false (4 < 4) and is the last. Run is given no draw or resized
    // callback here, so both may be left out.
    EXPECT_EQ(window_->Run({.input = &input_, .frame = [&](double) { return ++frames < 4; }}), 0);
    EXPECT_EQ(frames, 4);
}

TEST_F(WindowLoopTest, SigtermClosesTheWindowWithZero) {
    int frames = 0;
    int status = window_->Run({.input = &input_, .frame = [&](double) {
                                   // The default action of SIGTERM would kill the test process, so
                                   // reaching the checks shows that the signal was handled. This
                                   // frame still returns true, which leaves the signal as the
                                   // reason the loop stops at two.
                                   if (++frames == 2) std::raise(SIGTERM);
                                   return frames < 100;
                               }});
    EXPECT_EQ(status, 0);
    EXPECT_EQ(frames, 2);
}

}  // namespace
}  // namespace engine::testing

namespace engine::testing {
namespace {

TEST_F(WindowLoopTest, MinimisingPausesAndTheIconComesFromThePackagedSprite) {
    std::vector<bool> pauses;
    SDL_Event minimised{};
    minimised.type = SDL_WINDOWEVENT;
    minimised.window.event = SDL_WINDOWEVENT_MINIMIZED;
    SDL_Event restored = minimised;
    restored.window.event = SDL_WINDOWEVENT_RESTORED;
    Push(minimised);
    // A repeated minimise must not call paused again: three events give just true, then false.
    Push(minimised);
    Push(restored);
    int frames = 0;
    EXPECT_EQ(window_->Run({.frame = [&](double) { return ++frames < 3; },
                            .paused = [&](bool paused) { pauses.push_back(paused); }}),
              0);
    EXPECT_EQ(pauses, (std::vector<bool>{true, false}));

    Assets assets(CONTENT_DIR);
    EXPECT_TRUE(window_->SetIcon(assets, "AppIcon"));
    EXPECT_FALSE(window_->SetIcon(assets, "NoSuchSprite"));
}

}  // namespace
}  // namespace engine::testing
