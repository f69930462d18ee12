#pragma once
// The poses the fighters play.
#include <string_view>

#include <boost/describe.hpp>

// A pose's name is also the name of the skeleton clip that plays it.
enum class AnimState { empty, stand, walk, attack, beattack, fast };
BOOST_DESCRIBE_ENUM(AnimState, empty, stand, walk, attack, beattack, fast)

// The clip name of a pose ("walk").
std::string_view AnimName(AnimState state);
