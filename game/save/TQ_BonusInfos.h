#pragma once

// The save record's entries for timed and advertisement bonuses, the handbook and summon levels.

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/save/TQ_BigNumber.h"
#include "game/save/TQ_TotalTypes.h"

struct TQ_BlessingType {
    std::string AttrKey;
    TQ_BigNumber AttrValue;  // a fraction
    int Count = 0;
    int Duration = 0;  // minutes
};
BOOST_DESCRIBE_STRUCT(TQ_BlessingType, (), (AttrKey, AttrValue, Count, Duration))

struct TQ_BlessingInfo {
    int Level = 0;
    int Progress = 0;
    std::vector<TQ_BlessingType> BlessingTypes;
};
BOOST_DESCRIBE_STRUCT(TQ_BlessingInfo, (), (Level, Progress, BlessingTypes))

// One ad-VIP level: its attack and hit-point bonus fractions and the running total of advertisements
// that leaves it.
struct TQ_AdVIPType {
    std::string AttrKey;
    TQ_BigNumber AttrValue;
    std::string HpKey;
    TQ_BigNumber HpValue;
    int Count = 0;
};
BOOST_DESCRIBE_STRUCT(TQ_AdVIPType, (), (AttrKey, AttrValue, HpKey, HpValue, Count))

// Progress counts every rewarded advertisement ever watched.
struct TQ_AdVIPInfo {
    int Level = 0;
    int Progress = 0;
    std::vector<TQ_AdVIPType> AdVIPTypes;
};
BOOST_DESCRIBE_STRUCT(TQ_AdVIPInfo, (), (Level, Progress, AdVIPTypes))

// A handbook entry: the items it collects and the bonus it has given so far.
struct TQ_CollectionInfo {
    int Level = 0;
    std::string ID;
    std::vector<int> TargetIndexs;
    TQ_BigNumber OwnValue, OwnValue_Growth = "";
    IntensifyType Type = IntensifyType::ASPD;
};
BOOST_DESCRIBE_STRUCT(TQ_CollectionInfo, (), (Level, ID, TargetIndexs, OwnValue, OwnValue_Growth, Type))

struct TQ_SummonInfo {
    int EquipChip = 0, EquipLevel = 0, SkillChip = 0, SkillLevel = 0, PetChip = 0, PetLevel = 0;
};
BOOST_DESCRIBE_STRUCT(TQ_SummonInfo, (), (EquipChip, EquipLevel, SkillChip, SkillLevel, PetChip, PetLevel))
