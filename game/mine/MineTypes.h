#pragma once
// The dig grid's tools and the sides of a cell, named as the tables and templates name them.
#include <boost/describe.hpp>

BOOST_DEFINE_ENUM_CLASS(MineType, Hoe, Drill, Bomb)
// A neighbour's side; its value times 90 degrees turns a tile's one open edge towards it.
BOOST_DEFINE_ENUM_CLASS(MineDirType, Left, Bottom, Right, Top)
