#pragma once

// Rows of the timed and advertisement bonuses.

#include <string>

#include <boost/describe.hpp>

// One level of one blessing (Categoty is the blessing's id, spelt as the table spells it).
struct BlessingConfigData {
    std::string Attribute;  // "key:percent%"
    int Categoty = 0;
    int Count = 0;     // finished blessings that reach the next level; 0 on the last
    int Duration = 0;  // minutes
    std::string Description, ID, Name;
};
BOOST_DESCRIBE_STRUCT(BlessingConfigData, (), (Attribute, Categoty, Count, Duration, Description, ID, Name))

// Row index = ad-VIP level 0 to 10; Count is the running total of advertisements that leaves it.
struct VIPConfigData {
    std::string Attribute1, Attribute2;
    int Count = 0;
    std::string ID;
};
BOOST_DESCRIBE_STRUCT(VIPConfigData, (), (Attribute1, Attribute2, Count, ID))
