// The slot machine: its spin, its decision and its pay line, in the base and in the sample scene.
#include <gtest/gtest.h>

#include "engine/core/node.h"
#include "engine/render/text.h"
#include "framework/dormant/dormant_scenes.h"
#include "framework/dormant/slot_machine/SlotMachineSample.h"

namespace {

TEST(SlotMachineScene, SpinsAndStopsOnItsDecision) {
    playtest::Driver game(dormanttest::Sample("SlotMachine"));
    ASSERT_EQ(game.OpenError(), "");
    game.Run(2.5);
    dormanttest::Shot(game, "slot_idle");
    auto* machine = game.Find("SlotMachine")->Get<Lumo::SlotMachineSample>();
    ASSERT_NE(machine, nullptr);
    EXPECT_TRUE(game.SeesText("Tap Spin to try your luck"));
    int wins = 0;
    for (int spin = 0; spin < 8; ++spin) {
        ASSERT_TRUE(game.Tap("SpinBtn"));
        EXPECT_TRUE(machine->IsSpinning());
        EXPECT_FALSE(game.IsTappable("SpinBtn")) << "no second spin while one runs";
        if (spin == 0) {
            game.Run(1.3);
            dormanttest::Shot(game, "slot_spinning");
        }
        ASSERT_TRUE(game.RunUntil([&] { return !machine->IsSpinning(); }, 5));
        game.Run(0.1);
        const auto line = machine->PayLine();
        ASSERT_EQ(line.size(), 3u);
        const bool same = line[0] == line[1] && line[1] == line[2];
        EXPECT_EQ(same, machine->IsPrize());
        EXPECT_TRUE(game.SeesText(machine->IsPrize() ? "Three in a row!" : "So close! Spin again"));
        if (machine->IsPrize()) ++wins;
        if (spin == 0) dormanttest::Shot(game, "slot_stopped");
    }
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 8);
    EXPECT_EQ(dormanttest::ConsoleErrors(game), 0u);
}

}  // namespace
