// The slot machine: its spin, its decision and its pay line, in the base and in the sample scene.
#include <gtest/gtest.h>

#include <set>

#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/render/sprite_renderer.h"
#include "engine/render/text.h"
#include "framework/dormant/dormant_scenes.h"
#include "framework/dormant/slot_machine/SlotMachineSample.h"
#include "framework/framework_fixture.h"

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
        // Checked in both directions: a prize shows three equal symbols, and a spin without one
        // must never happen to show them.
        EXPECT_EQ(same, machine->IsPrize());
        EXPECT_TRUE(game.SeesText(machine->IsPrize() ? "Three in a row!" : "So close! Spin again"));
        if (machine->IsPrize()) ++wins;
        if (spin == 0) dormanttest::Shot(game, "slot_stopped");
    }
    // Both outcomes have to turn up within eight spins, so a change to the odds or to the order of
    // the random draws can fail these two lines even when each spin is right.
    EXPECT_GT(wins, 0);
    EXPECT_LT(wins, 8);
    EXPECT_EQ(dormanttest::ConsoleErrors(game), 0u);
}

}  // namespace

namespace {

// The base with its state in reach, over nine world cells of its own.
class OpenSlotMachine : public Lumo::SlotMachine {
public:
    using SlotMachine::_count;
    using SlotMachine::_idleCount;
    using SlotMachine::_imgTargets;
    using SlotMachine::_infallible;
    using SlotMachine::_isIdle;
    using SlotMachine::_isPrize;
    using SlotMachine::_spinIndex;
    using SlotMachine::_targets;
    using SlotMachine::Decide;
    using SlotMachine::StartIdle;
    using SlotMachine::StartTurn;
    // Counts finished spins. It never goes back, so a test notes the value first and waits for it
    // to grow.
    int ends = 0;

protected:
    // The base runs first, so once the count has grown the base's own ending is complete.
    void EndTurn() override {
        SlotMachine::EndTurn();
        ++ends;
    }
};

class SlotMachineTest : public frameworktest::FrameworkTest {
protected:
    void SetUp() override {
        UsePackagedContent();
        engine::Node& node = world().CreateNode("Machine");
        machine_ = &node.Add<OpenSlotMachine>();
        for (const char* name : {"Equip_001", "Equip_002", "Equip_003", "Equip_004", "Equip_005"})
            machine_->Awards.push_back(world().GetAssets().FindSprite(name));
        // Cells are added row by row, so Targets[row * 3 + column] is the cell at that place. Rows
        // lie 2 apart from the top down, at y 2, 0 and -2, and the spin test works out its resting
        // positions from the same numbers.
        for (int row = 0; row < 3; ++row) {
            for (int column = 0; column < 3; ++column) {
                engine::Node& cell = world().CreateNode("Cell", &node);
                cell.SetLocalPosition({column * 2.0, 2.0 - row * 2.0, 0});
                cell.Add<engine::SpriteRenderer>().sprite = machine_->Awards[0];
                machine_->Targets.emplace_back(&cell.Add<Lumo::SlotMachineTarget>());
            }
        }
        // The tests read cell names, the grid and the pay line, none of which is set here; the
        // machine fills them in itself and gets this frame to do so.
        Frames(1);
    }
    // Looks before each frame and once more after the last, so a condition that already holds
    // costs no frame and one met in the final frame still counts.
    bool RunUntil(const std::function<bool()>& done, double limit) {
        for (double passed = 0; passed < limit; passed += kFrame) {
            if (done()) return true;
            Frames(1);
        }
        return done();
    }
    // Sprites are compared by address, so two cells are equal when they show the same entry of
    // Awards.
    std::vector<const engine::Sprite*> PayLine() {
        std::vector<const engine::Sprite*> shown;
        for (auto& cell : machine_->_imgTargets) shown.push_back(cell->Shown());
        return shown;
    }
    OpenSlotMachine* machine_ = nullptr;
};

TEST_F(SlotMachineTest, TheDrawDecidesAWinANearMissOrThreeOthers) {
    // Index 5 is row 5 / 3 = 1 and column 5 % 3 = 2, hence x 2 and y 1.
    EXPECT_EQ(machine_->GetNode().Find("2,1"), &machine_->Targets[5]->GetNode()) << "cells are named x,y";
    ASSERT_EQ(machine_->_imgTargets.size(), 3u);
    // The three loops pin both edges of each band: 61 and up wins, 31 to 60 shows two alike and
    // then another, 30 and below shows three different symbols.
    for (int r : {61, 99}) {
        machine_->Decide(r);
        EXPECT_TRUE(machine_->_isPrize) << r;
        const auto line = PayLine();
        EXPECT_TRUE(line[0] == line[1] && line[1] == line[2]) << r;
        EXPECT_EQ(line[0], machine_->Awards[std::size_t(machine_->_spinIndex)]);
    }
    for (int r : {60, 31}) {
        machine_->Decide(r);
        EXPECT_FALSE(machine_->_isPrize) << r;
        const auto line = PayLine();
        EXPECT_EQ(line[0], line[1]) << "a near miss at " << r;
        EXPECT_NE(line[1], line[2]) << r;
    }
    for (int r : {30, 0}) {
        machine_->Decide(r);
        const auto line = PayLine();
        EXPECT_TRUE(line[0] != line[1] && line[1] != line[2] && line[0] != line[2]) << r;
    }
    // The draw of 0 would otherwise give three different symbols, so the win can only come from
    // the flag.
    machine_->_infallible = true;
    machine_->Decide(0);
    EXPECT_TRUE(machine_->_isPrize);
    EXPECT_FALSE(machine_->_infallible) << "used up by the decision";
}

TEST_F(SlotMachineTest, ASpinFromAnyIdlePhaseEndsOnThePayLineItDecided) {
    for (int idleSteps : {0, 1, 2, 3, 4}) {
        // The idle routine steps at once and then once a second; the spin takes over at its next look.
        machine_->_isIdle = idleSteps > 0;
        // Only the round with one idle step is set to win. The others take what they draw, and are
        // checked against the decision instead of a fixed result.
        machine_->_infallible = idleSteps == 1;
        const int endsBefore = machine_->ends;
        machine_->StartRoutine(machine_->StartIdle());
        if (idleSteps > 0) {
            // Steps fall at 0, 1, 2 seconds and so on, so stopping at half a second past one gives
            // exactly the wanted number: 0.5 seconds holds one step, 2.5 seconds three. Stopping
            // on a whole second would leave the count to rounding.
            Run(idleSteps - 0.5);
            machine_->_isIdle = false;
        }
        ASSERT_TRUE(RunUntil([&] { return machine_->ends > endsBefore; }, 8)) << idleSteps;
        Run(0.2);
        std::vector<const engine::Sprite*> resting;
        for (int x = 0; x < 3; ++x) {
            for (int y = 0; y < 3; ++y) {
                // The grid is indexed column first. Cells travel and wrap while they spin, so
                // index, stored row and height must all agree again at rest, or the next spin
                // would start from a shifted grid.
                Lumo::SlotMachineTarget* cell = machine_->_targets[x][y].Get();
                EXPECT_EQ(cell->Y, y)
                    << "every cell back in its own row after " << idleSteps << " idle steps";
                EXPECT_NEAR(cell->GetNode().LocalPosition().y, 2.0 - cell->Y * 2.0, 1e-9);
                EXPECT_FALSE(cell->IsFixed());
            }
            resting.push_back(machine_->_targets[x][1]->Shown());
        }
        EXPECT_EQ(resting == std::vector(3, resting[0]), machine_->_isPrize) << idleSteps;
        if (idleSteps == 1) {
            EXPECT_TRUE(machine_->_isPrize) << "a spin set to win wins";
        }
    }
    // Started straight again, the spin finds its count at the end and ends at once.
    const int endsBefore = machine_->ends;
    // No frame runs between this and the check, so the routine has to finish inside the call that
    // starts it.
    machine_->StartRoutine(machine_->StartTurn());
    EXPECT_EQ(machine_->ends, endsBefore + 1);
}

TEST_F(SlotMachineTest, CellsOffTheLineChangeAsTheyWrapAndFixedOnesKeepTheirSymbol) {
    // A winning draw is used to fix the pay line, and the idle steps then run over it.
    machine_->Decide(99);
    const auto fixed = PayLine();
    std::set<const engine::Sprite*> seenOff;
    machine_->StartRoutine(machine_->StartIdle());
    Run(9);
    for (int x = 0; x < 3; ++x) {
        EXPECT_EQ(machine_->_targets[x][1]->Shown(), fixed[std::size_t(x)]) << "fixed through every wrap";
        seenOff.insert(machine_->_targets[x][0]->Shown());
        seenOff.insert(machine_->_targets[x][2]->Shown());
    }
    // All nine cells began with the same sprite, so a second one among these six proves that
    // symbols were changed.
    EXPECT_GT(seenOff.size(), 1u) << "the others were dealt new symbols";
}

}  // namespace
