#pragma once

// Rows of the hero tables: the heroes, their growth, the talent tree and the remains.

#include <string>
#include <vector>

#include <boost/describe.hpp>

// Row index = hero index.
struct SlimeHandBookData {
    std::string ID, getPath;
    int maxLevel = 0;
    std::string noumenonId, quality, roleName;
    std::string selfSkill;  // its text less the last three characters is the skill's group
    int selfSkillUnlockLevel = 0;
    std::string selfbreakSkillID;
    std::vector<std::string> skill;  // passive bonuses, "key:percent%"
    std::vector<int> skillUnlock;    // the hero level that opens each bonus
    int upLevelAddExp = 0;
    std::string upLevelExpend, upLevelItemId;
};
BOOST_DESCRIBE_STRUCT(SlimeHandBookData, (),
                      (ID, getPath, maxLevel, noumenonId, quality, roleName, selfSkill, selfSkillUnlockLevel,
                       selfbreakSkillID, skill, skillUnlock, upLevelAddExp, upLevelExpend, upLevelItemId))

// Row index = hero level: the chips that level needs for the next.
struct SlimeGrowthData {
    std::string ID;
    int Process = 0;
};
BOOST_DESCRIBE_STRUCT(SlimeGrowthData, (), (ID, Process))

// Row index = talent index. AttrValues reads "key:growth:first".
struct ProficiencyConfigData {
    std::string AttrValues;
    int Costs = 0;
    std::string Desc, ID, Name;
    std::vector<std::string> ParentIds;
    std::string ShowType;
    int StageCount = 0;
    std::string Type;
};
BOOST_DESCRIBE_STRUCT(ProficiencyConfigData, (),
                      (AttrValues, Costs, Desc, ID, Name, ParentIds, ShowType, StageCount, Type))

// Loaded with the others; nothing reads it.
struct RemainsConfigData {
    std::string AddATT, Condition, Hyperlink, ID, MainType, MethodType, Name, SecondType, SkillGroupID,
        SkillSkinId, SkillType;
};
BOOST_DESCRIBE_STRUCT(RemainsConfigData, (),
                      (AddATT, Condition, Hyperlink, ID, MainType, MethodType, Name, SecondType, SkillGroupID,
                       SkillSkinId, SkillType))
