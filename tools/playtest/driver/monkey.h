#pragma once
// A careless player: random taps, holds and drags through the real hit-testing, from a new, a
// middle and a late save, with restarts, the calendar jumping both ways, and advertisements and
// purchases that fail. After every move it checks what must always hold; the first fault ends the
// run with the seed, the move and what was seen.
#include <cstdint>
#include <filesystem>
#include <functional>
#include <set>
#include <string>
#include <vector>

namespace playtest {

enum class SaveKind { New, Middle, Late };

struct MonkeyOptions {
    std::uint64_t seed = 1;
    double minutes = 10;   // of game time, shared out over the three saves
    bool verbose = false;  // every move on standard output
    // The content folder; the build's content beside the executable when empty.
    std::filesystem::path content;
    // Runs before every check: tests of the monkey plant their faults here.
    std::function<void()> plant;
};

struct MonkeyFigures {
    int moves = 0, taps = 0, holds = 0, drags = 0, restarts = 0, clockJumps = 0, escapes = 0;
    std::set<std::string> pagesSeen;
    double gameSeconds = 0;
};

struct MonkeyResult {
    bool ok = true;
    std::string fault;                   // what was seen, when not ok
    std::vector<std::string> lastMoves;  // the moves before it, oldest first
    MonkeyFigures figures;
};

MonkeyResult RunMonkey(const MonkeyOptions& options);

const char* SaveKindName(SaveKind kind);

}  // namespace playtest
