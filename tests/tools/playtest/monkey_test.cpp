// The monkey stops on each kind of fault, with the seed and the move: faults planted in the real
// game are found, and a clean run of the real game passes.
#include <gtest/gtest.h>

#include <csignal>
#include <functional>
#include <string>

#include "driver/monkey.h"
#include "engine/core/console.h"
#include "framework/view/ViewMgr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/settings/TQ_SettingUI.h"

namespace {

constexpr double kShortRun = 0.6;  // game minutes, shared over the three saves
// The first nine checks see the game untouched, so a reported fault comes after real moves and the
// move number in the report has something to count.
constexpr int kFirstFaultyCheck = 10;

// Builds a run whose `plant` hook counts its own calls and starts the fault at the tenth. The
// count sits behind a shared_ptr because copying a std::function copies its captures: a plain int
// would be counted apart in each copy. From the tenth call on the fault is planted again every
// time, so one that the game repairs in between comes back.
playtest::MonkeyOptions Options(std::function<void()> fault) {
    auto checks = std::make_shared<int>(0);
    return {.seed = 3, .minutes = kShortRun, .content = CONTENT_DIR, .plant = [checks, fault] {
                if (++*checks >= kFirstFaultyCheck) fault();
            }};
}

// Looked up at each call and not kept, so a fault writes to the record in use at the moment it
// fires.
TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

struct Planted {
    const char* name;
    std::function<void()> fault;
    // A part of the expected fault text; the rest of the message may vary.
    const char* seen;
};

TEST(MonkeyTest, StopsOnEachFaultWithTheSeedAndTheMove) {
    const Planted cases[] = {
        {"negative hoes", [] { Save().HoeCount = -3; }, "a negative balance of hoes: -3"},
        {"gold in an exponent", [] { Save().Gold = "1.5e12"; }, "a malformed gold balance \"1.5e12\""},
        {"a miscounted page", [] { ++TQ_Mgr::OccludedMainWindowCount(); }, "the covering count is"},
        {"a console error", [] { engine::LogError("the sword has no sprite"); },
         "a console error: the sword has no sprite"},
        {"a popup that comes back", [] { Lumo::ViewMgr::ShowViewPage<TQ_SettingUI>(); },
         "no way back to the battle: covered by TQ_SettingUI"},
    };
    for (const Planted& planted : cases) {
        const playtest::MonkeyResult result = playtest::RunMonkey(Options(planted.fault));
        EXPECT_FALSE(result.ok) << planted.name;
        EXPECT_NE(result.fault.find(planted.seen), std::string::npos) << planted.name << ": " << result.fault;
        EXPECT_NE(result.fault.find("(seed 3, "), std::string::npos) << planted.name;
        // Together with the seed this pins the form of the report but leaves open which save was
        // in play and how many moves had passed.
        EXPECT_NE(result.fault.find(" save, move "), std::string::npos) << planted.name;
        EXPECT_FALSE(result.lastMoves.empty()) << planted.name;
    }
}

TEST(MonkeyTest, ACrashNamesTheSeedAndTheMove) {
    // This style starts the test program afresh for the child process instead of going on from a
    // bare fork, which matters once the process has other threads.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    // The signal is raised in the child only, and the parent matches what the child wrote to its
    // error stream. Move and time are patterns because they depend on the run.
    EXPECT_DEATH(playtest::RunMonkey(Options([] { std::raise(SIGSEGV); })),
                 "monkey: crashed during seed 3, new save, move [0-9]+, [0-9.]+ s of play: ");
}

TEST(MonkeyTest, TheRealGamePassesAShortRun) {
    const playtest::MonkeyResult result =
        playtest::RunMonkey({.seed = 5, .minutes = 1.5, .content = CONTENT_DIR});
    EXPECT_TRUE(result.ok) << result.fault;
    EXPECT_GE(result.figures.restarts, 3) << "the three saves and one restart at least";
    EXPECT_GT(result.figures.taps, 20);
    // 1.5 minutes are 90 s; the last move may carry the run past that, so this is a lower bound.
    EXPECT_GE(result.figures.gameSeconds, 90);
}

}  // namespace
