#pragma once
// One dungeon run as it began: its dungeon, the difficulty it was entered at, the round, the unit ids
// of a round and the rows it fights with. A run ends once, by a win, the time limit, the run-away
// button or the hero's death, whichever comes first; a won run waits for its reward popup.
#include <string>
#include <vector>

#include "game/save/TQ_ConstInfo.h"
#include "game/tables/BattleRecords.h"

struct TQ_DungeonRun {
    enum class Phase {
        None,      // no run
        Fighting,  // the run is on
        Won,       // the last round is beaten; the reward popup is up
        Losing,    // the hero died; the loss fades out
    };

    Phase phase = Phase::None;
    DungeonType type = DungeonType::FeudalLord;
    // The difficulty the run was entered at: what a win pays for.
    int difficulty = 0;
    // The round, from 0.
    int round = 0;
    std::vector<std::string> enemys;
    FieldStateConfigData field;
    // The difficulty row fought now and its index; the lamp climbs from row to row.
    ZonesAttPowerConfigData zone;
    int stage = 0;

    bool IsOn() const { return phase == Phase::Fighting; }
};
