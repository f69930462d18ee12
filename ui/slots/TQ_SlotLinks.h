#pragma once

// Where the skill and pet pages reach what is built beside them: the item level-ups, the battle
// screen's skill bar and the main screen's Summon tab. Each is empty until its feature connects it;
// an empty one is skipped (an enhance button then does nothing). One per world.

#include <functional>

#include "game/mgr/TQ_Seams.h"
#include "game/save/TQ_ConstInfo.h"

struct TQ_SlotLinks {
    // TQ_SummonCtr::Upgrade: one item of the kind, or every item of it with index -1.
    std::function<void(SummonType type, int index)> levelUp;
    // TQ_UpgradeUI::RefreshSkillUI: the skill bar redraws its slots from the saved skill slots.
    std::function<void()> refreshSkillBar;
    // TQ_MainUI shown with its Summon tab selected.
    std::function<void()> openSummon;
};
