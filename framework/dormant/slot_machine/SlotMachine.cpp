/*
 * Runs the reels by moving nine cells between fixed slots that Start records. StartIdle steps the
 * whole grid until _isIdle is cleared, then hands its step count to StartTurn through _count and
 * ends. A cell is looked up in _targets by its home slot, while its own X and Y say where it is
 * now. The decision is painted on the cells whose home is the pay row, because a spin brings them
 * back there.
 */
#include "framework/dormant/slot_machine/SlotMachine.h"

#include <algorithm>
#include <string>

#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/tween/tween.h"
#include "framework/sound/MusicUtil.h"
#include "framework/tool/GameTool.h"

ENGINE_COMPONENT(Lumo::SlotMachine);

namespace Lumo {

void SlotMachine::Start() {
    if (Targets.size() < std::size_t(kSize * kSize)) {
        engine::LogError("The slot machine " + GetNode().Name() + " has fewer than nine cells");
        return;
    }
    _imgTargets.clear();
    std::size_t next = 0;
    for (int y = 0; y < kSize; ++y) {
        for (int x = 0; x < kSize; ++x) {
            SlotMachineTarget* cell = Targets[next++].Get();
            // The index has already advanced, so a missing cell leaves its own slot empty without
            // shifting the others: Targets[5] is x 2, y 1 either way.
            if (!cell) continue;
            cell->GetNode().SetName(std::to_string(x) + "," + std::to_string(y));
            if (y == kPayRow) _imgTargets.emplace_back(cell);
            const engine::Vec3 at = cell->GetNode().LocalPosition();
            _Points[x][y] = Point{x, y, {at.x, at.y}};
            cell->Init(x, y, {at.x, at.y});
            _targets[x][y] = cell;
        }
    }
}

int SlotMachine::RandomSymbol() const {
    return engine::RandomInt(0, int(Awards.size()));
}

void SlotMachine::RefreshImg(SlotMachineTarget& cell) {
    if (!Awards.empty()) cell.RefreshImg(Awards[std::size_t(RandomSymbol())]);
}

// A move still under way from the step before lands first, so the next starts from its slot.
void SlotMachine::Move(SlotMachineTarget& cell, double time) {
    engine::tween::KillTweensOf(cell.GetNode(), true);
    engine::tween::LocalMoveY(cell.GetNode(), _Points[cell.X][cell.Y].Pos.y, time)
        .SetEase(engine::Ease::Linear);
}

// x and y pick the cell by its home slot; the row it is in now is cell->Y. From the bottom row it
// jumps to the top without a tween, and takes a new symbol there unless it is fixed.
void SlotMachine::Down(int x, int y, double time) {
    SlotMachineTarget* cell = _targets[x][y].Get();
    if (!cell) return;
    if (cell->Y < kSize - 1) {
        ++cell->Y;
        Move(*cell, time);
        return;
    }
    cell->Y = 0;
    engine::tween::KillTweensOf(cell->GetNode());
    const Point& top = _Points[cell->X][0];
    cell->GetNode().SetLocalPosition({top.Pos.x, top.Pos.y, 0});
    RefreshImg(*cell);
}

void SlotMachine::Up(int x, int y, double time) {
    SlotMachineTarget* cell = _targets[x][y].Get();
    if (!cell) return;
    if (cell->Y > 0) {
        --cell->Y;
        Move(*cell, time);
        return;
    }
    cell->Y = kSize - 1;
    engine::tween::KillTweensOf(cell->GetNode());
    const Point& bottom = _Points[cell->X][kSize - 1];
    cell->GetNode().SetLocalPosition({bottom.Pos.x, bottom.Pos.y, 0});
    RefreshImg(*cell);
}

engine::Routine SlotMachine::StartIdle() {
    for (;;) {
        if (!_isIdle) {
            // Idle steps already taken count towards the spin, so the cells still end at home:
            // after 1 idle step, column 0 makes one step up and six down, 1 - 1 + 6 = 6 rows, or
            // two whole turns.
            _count = _idleCount;
            _idleCount = 0;
            StartRoutine(StartTurn());
            co_return;
        }
        _idleCount = _idleCount + 1 == kSize ? 0 : _idleCount + 1;
        for (int x = 0; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) {
                if (_valueIndex == -1) {
                    Up(x, y, _idleTime);
                } else {
                    Down(x, y, _idleTime);
                }
            }
        }
        co_await engine::Wait{_idleTime};
    }
}

engine::Routine SlotMachine::StartTurn() {
    --_startSlotsCount;
    MusicUtil::Instance()->PlayEffectMusic(kSpinSound, false, false);
    _totalInterval = TargetCount * Interval * 2;
    int firstMoving = 0;
    _valueIndex = -1;
    for (;;) {
        if (_count >= TargetCount + _totalInterval) {
            MusicUtil::Instance()->StopTargetEffectMusic(kSpinSound);
            EndTurn();
            co_return;
        }
        _time = _timeTarget;
        Result();
        // Integer division gives the first column still moving: with the defaults, counts 6 to 17
        // give 1 and 18 to 29 give 2.
        if (_count >= TargetCount) firstMoving = (_count - TargetCount) / (TargetCount * Interval) + 1;
        for (int x = firstMoving; x < kSize; ++x) {
            for (int y = 0; y < kSize; ++y) {
                if (_valueIndex == -1) {
                    Up(x, y, kWindUpSeconds);
                    _time = kWindUpSeconds;
                } else {
                    Down(x, y, _time);
                }
            }
        }
        if (_valueIndex == -1) {
            _valueIndex = firstMoving;
            // The wind-up moved the cells one row back, so the count goes back too: 0 becomes -2,
            // then -1 after the increment, which adds the step down that makes up for it.
            _count -= 2;
        }
        ++_count;
        co_await engine::Wait{_time};
        Process(firstMoving);
    }
}

void SlotMachine::Result() {
    // Comes before the first column stops, at count 4 by default, so the symbols change while the
    // reels move.
    if (_count != TargetCount - 2) return;
    Decide(engine::RandomInt(0, 100));
}

void SlotMachine::Decide(int r) {
    _isPrize = false;
    if (Awards.empty()) return;
    // Draws 61 to 99 win, 39 in 100; _infallible forces one win and is then spent.
    if (r > kWinAbove || _infallible) {
        _infallible = false;
        _isPrize = true;
        _spinIndex = RandomSymbol();
        for (auto& cell : _imgTargets)
            if (cell) cell->SetImg(Awards[std::size_t(_spinIndex)]);
        return;
    }
    std::vector<int> order = GameTool::RandomTheNum(int(Awards.size()));
    // Draws 31 to 60 copy the second symbol over the first: an order of 2, 0, 1 shows 0, 0, 1.
    if (r > kNearMissAbove && order.size() >= 2) order[0] = order[1];
    const std::size_t shown = std::min(order.size(), _imgTargets.size());
    for (std::size_t i = 0; i < shown; ++i)
        if (_imgTargets[i]) _imgTargets[i]->SetImg(Awards[std::size_t(order[i])]);
}

void SlotMachine::EndTurn() {
    for (auto& cell : _imgTargets)
        if (cell) cell->SetIsRefreshImg(false);
}

}  // namespace Lumo
