#pragma once
// A three-by-three reel grid, the base of a slot-machine game object: it idles, spins with a wind-up,
// decides the middle row early in the spin and stops its columns one after another. Its state is
// for subclasses: one clears _isIdle to start a spin from the idle routine and reads _isPrize when
// EndTurn comes.
//
// With the defaults a spin is one wind-up step of 0.5 s and then steps of 0.05 s: column 0 stops at
// step 6, column 1 at 18 and the spin ends at 30. Every column makes a whole number of turns, so the
// pay line ends where it began, showing what was decided.
#include <boost/describe.hpp>

#include <array>
#include <vector>

#include "engine/core/object.h"
#include "engine/core/routine.h"
#include "engine/render/sprite.h"
#include "framework/dormant/slot_machine/SlotMachineTarget.h"
#include "framework/pool/PoolBase.h"

namespace Lumo {

class SlotMachine : public PoolBase {
public:
    static constexpr int kSize = 3;
    static constexpr int kPayRow = 1;
    static constexpr double kWindUpSeconds = 0.5;
    static constexpr const char* kSpinSound = "老虎机";
    // A draw from 0 to 99 above this wins.
    static constexpr int kWinAbove = 60;
    // A losing draw above this shows two equal symbols.
    static constexpr int kNearMissAbove = 30;

    std::vector<const engine::Sprite*> Awards;
    // The nine cells, row by row, each left to right.
    std::vector<engine::Ref<SlotMachineTarget>> Targets;
    int TargetCount = 6;
    int Interval = 2;

    BOOST_DESCRIBE_CLASS(SlotMachine, (PoolBase), (Awards, Targets, TargetCount, Interval), (), ())

protected:
    // Builds the grid from the cells where they stand.
    void Start() override;
    virtual engine::Routine StartIdle();
    virtual engine::Routine StartTurn();
    // Decides the pay line on the step TargetCount - 2.
    virtual void Result();
    // Decides with a draw r from 0 to 99.
    void Decide(int r);
    virtual void Down(int x, int y, double time);
    virtual void Up(int x, int y, double time);
    virtual void RefreshImg(SlotMachineTarget& cell);
    // After each spin step, with the first column still moving.
    virtual void Process(int) {}
    virtual void EndTurn();

    bool _isPrize = false;
    bool _isIdle = true;
    bool _infallible = false;
    std::array<std::array<engine::Ref<SlotMachineTarget>, kSize>, kSize> _targets;  // [x][y]
    std::array<std::array<Point, kSize>, kSize> _Points;
    std::vector<engine::Ref<SlotMachineTarget>> _imgTargets;
    double _time = 0;
    double _timeTarget = 0.05;
    double _idleTime = 1;
    int _count = 0;
    int _idleCount = 0;
    int _totalInterval = 0;
    int _valueIndex = 0;
    int _spinIndex = 0;
    int _startSlotsCount = 0;

private:
    void Move(SlotMachineTarget& cell, double time);
    int RandomSymbol() const;
};

}  // namespace Lumo
