#pragma once
// The territory's dig grid: 6 columns by 8 rows of cells, dug with the hoe (one cell), the drill (a
// column) and the bomb (a diamond of 13). A dug ore cell opens its reward box at once. Digging in the
// two bottom rows brings the grid up a row: the top row falls away and a new one comes in at the
// bottom, from the designed rows first and then drawn by depth, until a solid cell reaches the dug
// place. The player presses on the grid, drags the tool's marker and releases to dig.
//
// Hoes come back one at a time while fewer than the limit are held, also for the time the game was
// closed; rewards and purchases may lift the count above the limit, and the recharge never takes
// any away.
//
// The controller draws the mine page's cells itself (TQ_MineUI). One per world, made at start-up.
#include <boost/describe.hpp>

#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"
#include "game/mine/MineRules.h"
#include "game/mine/MineTypes.h"

namespace engine {
class Node;
struct PointerEvent;
}  // namespace engine
class TQ_MineUI;

class TQ_MineCtr : public Lumo::PoolBase {
public:
    static constexpr std::string_view kCountDownCall = "CountDown";
    static constexpr double kCountDownPeriod = 1;  // seconds
    static constexpr std::string_view kSmallRoomKey = "SmallRoom";
    // The "+n" of a reward rises from a little above and right of the dug cell.
    static constexpr engine::Vec3 kRewardOffset{0.5, 0.5, 0};
    static constexpr double kRewardRise = 50;  // canvas pixels
    static constexpr double kRewardRiseSeconds = 1;

    // The tool the mine page has chosen.
    MineType mineType = MineType::Hoe;

    // The controller of the current world: the game manager's, made on first use.
    static TQ_MineCtr& Instance();

    // Once at start-up: fills a new grid from the designed rows, draws it and restores the recharge.
    void Init();
    // Redraws every cell from the grid.
    void RefreshUI();
    // Breaks one cell: its reward box when it holds ore, then it is dug (a closed room opens).
    void DesMine(int x, int y);
    // Brings the grid up while the cell dug at (x, y) lies in the two bottom rows and is open.
    void MoveUp(int x, int y);
    // Digs at a cell with the chosen tool; nothing while a dig or a scroll is under way.
    void Dig(int x, int y);

    // The repeating recharge tick: the countdown, or a hoe when one is due.
    void CountDown();
    // After a spend of hoes: the recharge stops while the count is at or above the limit.
    void CheckHoeCount();
    // Shows the "+n" of a reward over the cell dug last; kind is a MineRewards icon.
    void CreateMineRewardItem(int type, const std::string& str);

    bool IsDigging() const { return _isOnClick; }
    // The cell under the chosen tool's marker, or -1 before the first press.
    int MarkedCell() const { return _item; }
    std::size_t RandRule() const { return _mineOreRandConfigIndex; }

    BOOST_DESCRIBE_CLASS(TQ_MineCtr, (Lumo::PoolBase), (), (), ())

private:
    void FillFirstGrid();
    void DrawCell(int index, int x, int y);
    void CheckMine(int index, int x, int y, int slotType);
    void SetImg(int index, std::string_view value);
    void PlaceSmallRoom(int index);
    void GiveBackSmallRooms();
    void SetCellAlpha(int index, float alpha);
    void ShowIcon(int index, std::string_view sprite);
    void HideIcon(int index);
    int NewBottomCell(int column);

    void DigWithHoe(int x, int y);
    void DigWithDrill(int x);
    void DigWithBomb(int x, int y);
    void CountToolUse(int tool);

    void OnPress(engine::PointerEvent& event);
    void OnDragMarker(engine::PointerEvent& event);
    void OnRelease(engine::PointerEvent& event);
    void FollowPointer(engine::Vec3 world);
    bool CanHoeDig(int index) const;
    void HideMarkers();

    void StartHoeRecharge();
    void RestoreHoeRecharge();
    void StartCountDown();
    void StopHoeRecharge();

    engine::Ref<TQ_MineUI> _mineUI;
    int _index = 0;
    std::size_t _mineOreRandConfigIndex = 0;
    bool _isOnClick = false;
    bool _isButtonDown = false;
    int _item = -1;
    std::vector<MineDirType> _mineDirTypes;
    // Every small-room picture placed since the last redraw: all go back at the next.
    std::vector<engine::Ref<Lumo::PoolBase>> _smallRooms;
    std::vector<mine::MineOreRandConfigType> _mineOreRandConfig;
};
