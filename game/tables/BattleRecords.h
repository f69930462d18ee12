#pragma once

// Rows of the battle tables: waves, enemies, units and dungeon difficulties.

#include <string>
#include <vector>

#include <boost/describe.hpp>

// One wave: Type 1 for the main levels (a Stage above 4 is the boss and closes its level), 2 to 5 for
// the four dungeons.
struct FieldStateConfigData {
    std::string ATKPower, AutoMove, BornPos, BossFieldID, CoinIncome, Difficulty, DropId, FightSize, HPPower,
        HighLevel, ID, IncomeId;
    int LastTime = 0;
    std::string LowLevel, Map, MinPower, Minute, NextID, ParentID, PosesX, PosesY, Recycle, Refresh, Reward;
    int Stage = 0;
    std::string Title;
    int Type = 0;
    std::string UnitIDs;
};
BOOST_DESCRIBE_STRUCT(FieldStateConfigData, (),
                      (ATKPower, AutoMove, BornPos, BossFieldID, CoinIncome, Difficulty, DropId, FightSize,
                       HPPower, HighLevel, ID, IncomeId, LastTime, LowLevel, Map, MinPower, Minute, NextID,
                       ParentID, PosesX, PosesY, Recycle, Refresh, Reward, Stage, Title, Type, UnitIDs))

// An enemy unit's base strength; the wave's factors multiply it.
struct NpcAttributeData {
    std::string Attack, Hp, ID, NPCPose, NPCType;
    float Speed = 0;
};
BOOST_DESCRIBE_STRUCT(NpcAttributeData, (), (Attack, Hp, ID, NPCPose, NPCType, Speed))

// Row index = a dungeon's difficulty.
struct ZonesAttPowerConfigData {
    std::string BossATKPower, BossHPPower;
    std::vector<std::string> BossReward;
    std::string GoldATKPower, GoldHPPower;
    std::vector<std::string> GoldReward;
    std::string ID, LampATKPower, LampHPPower;
    std::vector<std::string> LampReward;
    std::string VillageATKPower, VillageHPPower;
    std::vector<std::string> VillageReward;
};
BOOST_DESCRIBE_STRUCT(ZonesAttPowerConfigData, (),
                      (BossATKPower, BossHPPower, BossReward, GoldATKPower, GoldHPPower, GoldReward, ID,
                       LampATKPower, LampHPPower, LampReward, VillageATKPower, VillageHPPower, VillageReward))

// A unit's look and attack: SkinID is "Npc_<Skin>_<nn>", Skills the id of its attack row.
struct UnitDataConfigData {
    std::string AiRaduis, AttackSkinId, FindEnemy, HideBlood, ID, Profession, Skills, SkinID, TargetMode,
        UnitType;
};
BOOST_DESCRIBE_STRUCT(UnitDataConfigData, (),
                      (AiRaduis, AttackSkinId, FindEnemy, HideBlood, ID, Profession, Skills, SkinID,
                       TargetMode, UnitType))
