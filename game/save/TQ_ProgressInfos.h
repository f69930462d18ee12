#pragma once

// The save record's entries for the talent tree, research and feature unlocks.

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "engine/core/datetime.h"
#include "game/save/TQ_BigNumber.h"

// AttrValue is the talent's value at its current level; before the first level, what that level gives.
struct TQ_TalentInfo {
    std::string ID, Name, Desc;
    std::vector<std::string> ParentIds;
    std::string AttrKey;
    TQ_BigNumber AttrValue, AttrValue_Growth;
    int Cost = 0;
    int StageCount = 0;
    int Level = 0;
};
BOOST_DESCRIBE_STRUCT(TQ_TalentInfo, (),
                      (ID, Name, Desc, ParentIds, AttrKey, AttrValue, AttrValue_Growth, Cost, StageCount,
                       Level))

// Time and AttrValue are kept for the stored form; nothing sets them.
struct TQ_ResearchInfo {
    int Level = 0;
    engine::DateTime Time;
    bool IsMax = false;
    std::string AttrValue;
};
BOOST_DESCRIBE_STRUCT(TQ_ResearchInfo, (), (Level, Time, IsMax, AttrValue))

// One step of a feature key: a condition id and its value; Desc is the whole condition, which is also
// the localisation key of its hint.
struct UnlockType {
    int Count = 0;
    std::string Desc, UnlockId, UnlockValue;
};
BOOST_DESCRIBE_STRUCT(UnlockType, (), (Count, Desc, UnlockId, UnlockValue))

// Level counts the steps used up; a key answers for the step at that index.
struct TQ_UnlockInfo {
    int Level = 0;
    std::vector<UnlockType> Unlock;
};
BOOST_DESCRIBE_STRUCT(TQ_UnlockInfo, (), (Level, Unlock))
