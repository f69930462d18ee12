#pragma once
// The five bottom tabs of the main screen and the five sub-tabs of the hero tab, in bar order.
#include <boost/describe.hpp>

BOOST_DEFINE_ENUM_CLASS(MenuType, Hero, Pet, Summon, Other, Territory)
BOOST_DEFINE_ENUM_CLASS(HeroMenuType, Info, Skill, Talent, Remains, Contract)

inline constexpr int kMenuCount = 5;
inline constexpr int kHeroMenuCount = 5;
