#pragma once

// The save record's entries for the things a player owns or raises: the gold-upgraded attributes,
// equipment, skills, pets and heroes. A record of equipment, a skill or a pet whose Level and Chip are
// both 0 is not owned.

#include <string>
#include <vector>

#include <boost/describe.hpp>

#include "game/save/TQ_BigNumber.h"

// One gold-upgraded attribute; Cost is set only once the level has passed the cost table.
struct TQ_UpgradeInfo {
    std::string Key;
    int Level = 0;
    TQ_BigNumber Value;
    TQ_BigNumber Cost = "";
    bool IsMax = false;
};
BOOST_DESCRIBE_STRUCT(TQ_UpgradeInfo, (), (Key, Level, Value, Cost, IsMax))

struct TQ_EquipmentInfo {
    int Index = 0;
    std::string ID;
    int Level = 0;
    int Chip = 0;
    TQ_BigNumber OwnAttribute, OwnAttribute_Growth, TakeAttribute, TakeAttribute_Growth;
};
BOOST_DESCRIBE_STRUCT(TQ_EquipmentInfo, (),
                      (Index, ID, Level, Chip, OwnAttribute, OwnAttribute_Growth, TakeAttribute,
                       TakeAttribute_Growth))

struct TQ_SkillInfo {
    int Index = 0;
    std::string ID, GroupID;
    int Level = 0;
    int Chip = 0;
    TQ_BigNumber OwnAttribute, OwnAttribute_Growth;
};
BOOST_DESCRIBE_STRUCT(TQ_SkillInfo, (), (Index, ID, GroupID, Level, Chip, OwnAttribute, OwnAttribute_Growth))

struct TQ_PetInfo {
    int Index = 0;
    std::string ID;
    int Level = 0;
    int Chip = 0;
    TQ_BigNumber OwnAttribute, OwnAttribute_Growth, PetAttack;
    float PetAttackSpeed = 0;
};
BOOST_DESCRIBE_STRUCT(TQ_PetInfo, (),
                      (Index, ID, Level, Chip, OwnAttribute, OwnAttribute_Growth, PetAttack, PetAttackSpeed))

// A hero's passive bonus, opened at a hero level.
struct HeroSkillType {
    int UnlockLevel = 0;
    std::string Key;
    TQ_BigNumber Value;
    bool IsUnLock = false;
};
BOOST_DESCRIBE_STRUCT(HeroSkillType, (), (UnlockLevel, Key, Value, IsUnLock))

struct TQ_HeroInfo {
    int Index = 0;
    int Level = 0;
    int Chip = 0;
    bool IsHave = false;
    bool IsSkill = false;
    std::string SelfSkillID;
    std::vector<HeroSkillType> HeroSkill;
};
BOOST_DESCRIBE_STRUCT(TQ_HeroInfo, (), (Index, Level, Chip, IsHave, IsSkill, SelfSkillID, HeroSkill))
