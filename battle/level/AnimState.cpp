/*
 * Maps a pose to its clip name; unlisted values give "empty".
 */
#include "battle/level/AnimState.h"

#include <boost/describe/enum_to_string.hpp>

std::string_view AnimName(AnimState state) {
    return boost::describe::enum_to_string(state, "empty");
}
