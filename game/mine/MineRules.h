#pragma once
// The dig grid's rules apart from its widgets: which cells a tool breaks, where fog lies, which tile
// a rock cell shows, and how a new bottom row is drawn. The grid is the save record's MinePos, first
// index the column (0 left to 5 right), second the row (0 top to 7 bottom).
#include <optional>
#include <string_view>
#include <vector>

#include "game/mine/MineTypes.h"
#include "game/save/TQ_SaveInfo.h"

class TQ_ReadJsonMgr;
struct MineMoldDetailConfigData;

namespace mine {

inline constexpr int kColumns = 6;
inline constexpr int kRows = 8;
// The two bottom rows: digging there brings a new row up.
inline constexpr int kFirstScrollRow = 6;
inline constexpr int kBottomRow = 7;

// Cell ids that mean something of their own.
inline constexpr int kDug = 100;
inline constexpr int kCrackable = 200;  // the hoe cracks it first
inline constexpr int kCracked = 201;
inline constexpr int kPlainRock = 300;
inline constexpr int kClosedRoom = 119;
inline constexpr int kOpenRoom = 19;
// Kind 0 of a random rule: one of the plain cells, drawn evenly.
inline constexpr int kPlainCells[] = {kDug, kCrackable, kPlainRock};

// Slot kinds of the cell table.
inline constexpr int kOpenSlot = 1;
inline constexpr int kHardRockSlot = 2;
inline constexpr int kRockSlot = 3;

struct Cell {
    int x = 0, y = 0;
    friend bool operator==(const Cell&, const Cell&) = default;
};

inline bool InGrid(int x, int y) {
    return x >= 0 && x < kColumns && y >= 0 && y < kRows;
}
inline int& At(TQ_MineGrid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}
inline int At(const TQ_MineGrid& grid, int x, int y) {
    return grid[static_cast<std::size_t>(x)][static_cast<std::size_t>(y)];
}
// Solid for the fog; open for the scroll, which goes on until a solid cell reaches the dug place.
inline bool IsSolid(int id) {
    return id > kDug;
}
inline bool IsOpen(int id) {
    return id <= kDug;
}

// One entry of a random rule: a cell id (0 for a plain cell) and its weight.
struct MineIndexType {
    int Index = 0;
    int Weight = 0;
};
// A random rule: it serves rows down to depth Deep; Weight is the sum of its entries' weights.
struct MineOreRandConfigType {
    int Deep = 0;
    int Weight = 0;
    std::vector<MineIndexType> MineIndexTypes;
};

// The rules of the random-row table, in table order. An ore kind becomes the cell that holds it.
std::vector<MineOreRandConfigType> ParseRandRules(const TQ_ReadJsonMgr& tables);
// The cell id that holds an ore kind: of several, the highest id (the plain rock set); 0 for none.
int CellOfOre(const TQ_ReadJsonMgr& tables, int oreKind);
// The rule for a depth, moving on from `from` only: past the last rule's depth the last one serves.
std::size_t RuleForDepth(const std::vector<MineOreRandConfigType>& rules, std::size_t from, int depth);
// The cell id that `roll` (0 to Weight - 1) picks: the first entry whose running sum of weights is
// above it. 0 stands for a plain cell, and so does a roll that no entry reaches.
int DrawCell(const MineOreRandConfigType& rule, int roll);
// Column 0 to 5 of a designed row.
int DesignedCell(const MineMoldDetailConfigData& row, int column);

// Whether the id is in the cell table with that slot kind.
bool IsSlotType(const TQ_ReadJsonMgr& tables, int id, int slotType);
// The sides of (x, y) whose neighbour has the slot kind, in the order Bottom, Top, Right, Left.
std::vector<MineDirType> SameKindNeighbours(const TQ_MineGrid& grid, const TQ_ReadJsonMgr& tables, int x,
                                            int y, int slotType);
// A rock cell is fogged unless an open cell touches it; row 6 is seen only from above, row 7 never.
bool HasFog(const TQ_MineGrid& grid, int x, int y);

// The tile of a rock cell by its same-kind neighbours: the suffix of "Mine_200" or "Mine_300" and the
// turn in degrees, none when the tile keeps its turn.
struct Tile {
    std::string_view suffix;
    std::optional<double> turn;
};
Tile ChooseTile(const std::vector<MineDirType>& neighbours);

// What a drill at column x breaks: the column from the top to row 6, then row 6 beside it.
std::vector<Cell> DrillCells(int x);
// What a bomb at (x, y) breaks: a diamond of 13 cells, those inside the grid.
std::vector<Cell> BombCells(int x, int y);

// Every row takes the ids of the row below it; the bottom row takes the top row's, to be refilled.
void ShiftUp(TQ_MineGrid& grid);

}  // namespace mine
