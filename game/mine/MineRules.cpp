/*
 * Turns the random-row table into weighted draws and answers questions about the dig grid without
 * touching a widget. A new cell comes from DesignedCell, or from the rule that RuleForDepth finds
 * and DrawCell rolls on. For rock, SameKindNeighbours gathers the matching sides, ChooseTile makes
 * a tile and a turn of them, and HasFog decides the cover. Nothing is remembered between calls:
 * the grid, the tables and the current rule index come from the caller, and ShiftUp alone changes
 * the grid.
 */
#include "game/mine/MineRules.h"

#include <algorithm>

#include "game/save/TableText.h"
#include "game/tables/TQ_ReadJsonMgr.h"

namespace mine {

namespace {

constexpr double kQuarterTurn = 90;  // degrees

bool Has(const std::vector<MineDirType>& sides, MineDirType side) {
    return std::find(sides.begin(), sides.end(), side) != sides.end();
}

double Turns(int quarters) {
    return kQuarterTurn * quarters;
}

}  // namespace

// The weight text holds kind:weight pairs parted by semicolons. "0:70;3:30" sums to 100, so rolls
// 0 to 69 mean a plain cell and 70 to 99 the cell of ore 3. An ore that no cell holds also becomes
// 0 and adds to the plain share.
std::vector<MineOreRandConfigType> ParseRandRules(const TQ_ReadJsonMgr& tables) {
    std::vector<MineOreRandConfigType> rules;
    for (const MineOreRandConfigData& row : tables.mineOreRandConfigDatas) {
        MineOreRandConfigType rule;
        rule.Deep = table_text::ToInt(table_text::Piece(row.deep, ':', 1));
        for (std::string_view pair : table_text::Split(row.weight, ';')) {
            const int kind = table_text::ToInt(table_text::Piece(pair, ':', 0));
            // A negative weight counts as 0, so DrawCell's running sum cannot fall and Weight
            // stays its true end.
            const int weight = std::max(table_text::ToInt(table_text::Piece(pair, ':', 1)), 0);
            rule.Weight += weight;
            rule.MineIndexTypes.push_back({kind == 0 ? 0 : CellOfOre(tables, kind), weight});
        }
        rules.push_back(std::move(rule));
    }
    return rules;
}

int CellOfOre(const TQ_ReadJsonMgr& tables, int oreKind) {
    int cell = 0;
    for (const auto& [id, row] : tables.mineMoldItemConfigDatas) {
        if (row.oreType == oreKind) cell = std::max(cell, id);
    }
    return cell;
}

std::size_t RuleForDepth(const std::vector<MineOreRandConfigType>& rules, std::size_t from, int depth) {
    // With Deep values 50 and 100, depth 50 keeps the first rule, 51 moves to the second and 101
    // stays there. An empty list returns `from`, which the caller must not use as an index.
    std::size_t rule = from;
    while (rule + 1 < rules.size() && rules[rule].Deep < depth) ++rule;
    return rule;
}

int DrawCell(const MineOreRandConfigType& rule, int roll) {
    int sum = 0;
    for (const MineIndexType& entry : rule.MineIndexTypes) {
        sum += entry.Weight;
        if (sum > roll) return entry.Index;
    }
    return 0;
}

int DesignedCell(const MineMoldDetailConfigData& row, int column) {
    const int cells[] = {row.moldItem1, row.moldItem2, row.moldItem3,
                         row.moldItem4, row.moldItem5, row.moldItem6};
    return cells[std::clamp(column, 0, kColumns - 1)];
}

bool IsSlotType(const TQ_ReadJsonMgr& tables, int id, int slotType) {
    auto found = tables.mineMoldItemConfigDatas.find(id);
    return found != tables.mineMoldItemConfigDatas.end() && found->second.slotType == slotType;
}

std::vector<MineDirType> SameKindNeighbours(const TQ_MineGrid& grid, const TQ_ReadJsonMgr& tables, int x,
                                            int y, int slotType) {
    std::vector<MineDirType> sides;
    auto check = [&](bool inside, int nx, int ny, MineDirType side) {
        if (inside && IsSlotType(tables, At(grid, nx, ny), slotType)) sides.push_back(side);
    };
    check(y < kBottomRow, x, y + 1, MineDirType::Bottom);
    check(y > 0, x, y - 1, MineDirType::Top);
    check(x < kColumns - 1, x + 1, y, MineDirType::Right);
    check(x > 0, x - 1, y, MineDirType::Left);
    return sides;
}

bool HasFog(const TQ_MineGrid& grid, int x, int y) {
    if (y == kBottomRow) return true;
    if (y == kFirstScrollRow) return IsSolid(At(grid, x, y - 1));
    // From here a side beyond the grid's edge is left out of the test, so a top corner cell
    // depends on two neighbours.
    bool fogged = IsSolid(At(grid, x, y + 1));
    if (y > 0) fogged = fogged && IsSolid(At(grid, x, y - 1));
    if (x < kColumns - 1) fogged = fogged && IsSolid(At(grid, x + 1, y));
    if (x > 0) fogged = fogged && IsSolid(At(grid, x - 1, y));
    return fogged;
}

// Each turn starts from the suffix's resting shape. "_3" joins Left and Bottom at 0 degrees,
// Bottom and Right at 90, Right and Top at 180, Top and Left at 270; "_1" lacks Right at 0, Top at
// 90, Left at 180 and Bottom at 270.
Tile ChooseTile(const std::vector<MineDirType>& neighbours) {
    using enum MineDirType;
    switch (neighbours.size()) {
        case 0: return {"_0", 0.0};
        case 1: return {"_4", Turns(static_cast<int>(neighbours.front()))};
        case 2:
            if (Has(neighbours, Left) && Has(neighbours, Right)) return {"_2", 0.0};
            if (Has(neighbours, Top) && Has(neighbours, Bottom)) return {"_2", Turns(1)};
            if (Has(neighbours, Bottom)) return {"_3", Has(neighbours, Left) ? 0.0 : Turns(1)};
            return {"_3", Has(neighbours, Right) ? Turns(2) : Turns(3)};
        case 3:
            if (!Has(neighbours, Right)) return {"_1", 0.0};
            if (!Has(neighbours, Top)) return {"_1", Turns(1)};
            if (!Has(neighbours, Bottom)) return {"_1", Turns(3)};
            return {"_1", Turns(2)};
        default: return {"_5", std::nullopt};
    }
}

std::vector<Cell> DrillCells(int x) {
    std::vector<Cell> cells;
    for (int y = 0; y <= kFirstScrollRow; ++y) cells.push_back({x, y});
    if (x > 0) cells.push_back({x - 1, kFirstScrollRow});
    if (x < kColumns - 1) cells.push_back({x + 1, kFirstScrollRow});
    return cells;
}

// The centre comes first, then the arms and the diagonals. At the corner (0, 0) six of the 13
// cells are left.
std::vector<Cell> BombCells(int x, int y) {
    const Cell blast[] = {{x, y},         {x - 1, y},     {x - 2, y},    {x + 1, y}, {x + 2, y},
                          {x, y - 1},     {x, y - 2},     {x, y + 1},    {x, y + 2}, {x - 1, y - 1},
                          {x - 1, y + 1}, {x + 1, y - 1}, {x + 1, y + 1}};
    std::vector<Cell> cells;
    for (const Cell& cell : blast) {
        if (InGrid(cell.x, cell.y)) cells.push_back(cell);
    }
    return cells;
}

void ShiftUp(TQ_MineGrid& grid) {
    for (auto& column : grid) std::rotate(column.begin(), column.begin() + 1, column.end());
}

}  // namespace mine
