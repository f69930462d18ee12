#pragma once
// The currencies that have live labels on the pages, in the order their sprites are numbered.
#include <boost/describe.hpp>

namespace Lumo {

BOOST_DEFINE_ENUM_CLASS(CostType, Gold, Gem, HeroSp, Ore, Hoe, ExpCrystal)

}  // namespace Lumo
