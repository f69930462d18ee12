#pragma once

// Where the Info sub-page reaches the equipment pages, which are built beside it: a slot opens the
// weapon list (true) or the armour list (false). Empty until the equipment pages connect it; a tap on
// a slot then does nothing. One per world.

#include <functional>

#include "game/mgr/TQ_Seams.h"

struct TQ_InfoLinks {
    std::function<void(bool weapons)> showEquipment;
};
