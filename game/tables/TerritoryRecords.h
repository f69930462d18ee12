#pragma once

// Rows of the territory tables: research, the dig grid, ores and reward boxes.

#include <string>
#include <vector>

#include <boost/describe.hpp>

// Row index = research index; the lists hold one entry per research level.
struct ResearchConfigData {
    std::string AttrName, AttrType;
    std::vector<std::string> AttrValues;
    std::string Desc, ID, Name;
    std::vector<int> OreCosts;
    std::vector<std::string> ParentIds;
    std::string ShowType, StageCount;
    std::vector<std::string> TimeCosts;  // minutes, decimal
};
BOOST_DESCRIBE_STRUCT(ResearchConfigData, (),
                      (AttrName, AttrType, AttrValues, Desc, ID, Name, OreCosts, ParentIds, ShowType,
                       StageCount, TimeCosts))

// One designed row of the dig grid: the cell kinds of its six columns.
struct MineMoldDetailConfigData {
    std::string ID;
    int moldID = 0;
    int moldItem1 = 0, moldItem2 = 0, moldItem3 = 0, moldItem4 = 0, moldItem5 = 0, moldItem6 = 0;
};
BOOST_DESCRIBE_STRUCT(MineMoldDetailConfigData, (),
                      (ID, moldID, moldItem1, moldItem2, moldItem3, moldItem4, moldItem5, moldItem6))

// A cell kind: its ore and how it is drawn (1 open, 2 and 3 rock).
struct MineMoldItemConfigData {
    int ID = 0;
    int oreType = 0;
    int slotType = 0;
};
BOOST_DESCRIBE_STRUCT(MineMoldItemConfigData, (), (ID, oreType, slotType))

// An ore kind and the reward box a dug cell of it opens.
struct MineOreConfigData {
    int ID = 0;
    std::string boxID, desc, name, oreIcon, showType;
};
BOOST_DESCRIBE_STRUCT(MineOreConfigData, (), (ID, boxID, desc, name, oreIcon, showType))

// The random rows down to a depth: deep is "label:depth", weight "ore:weight;ore:weight".
struct MineOreRandConfigData {
    std::string ID, deep, weight;
};
BOOST_DESCRIBE_STRUCT(MineOreRandConfigData, (), (ID, deep, weight))

// A fixed box names reward rows; a random box names pools of them.
struct BoxConfigData {
    std::string ID, color, des, displayName, drawCard, hookValue;
    std::vector<std::string> pools, rewards;
    std::string star, type;
};
BOOST_DESCRIBE_STRUCT(BoxConfigData, (),
                      (ID, color, des, displayName, drawCard, hookValue, pools, rewards, star, type))

struct BoxRewardConfigData {
    std::string ID;
    int fix = 0;
    std::string itemId;
    std::vector<std::string> range;
};
BOOST_DESCRIBE_STRUCT(BoxRewardConfigData, (), (ID, fix, itemId, range))

struct BoxPoolConfigData {
    std::string ID;
    std::vector<std::string> rewards;
    std::string weight;
};
BOOST_DESCRIBE_STRUCT(BoxPoolConfigData, (), (ID, rewards, weight))
