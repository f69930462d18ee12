#pragma once
// Which way a slider or a scroll bar grows, and the arithmetic of placing a part along it.
#include <boost/describe.hpp>

#include "engine/core/math.h"

namespace engine {

class Node;

BOOST_DEFINE_ENUM_CLASS(Direction, LeftToRight, RightToLeft, BottomToTop, TopToBottom)

// 0 for the x axis, 1 for y.
inline int AxisOf(Direction direction) {
    return direction == Direction::LeftToRight || direction == Direction::RightToLeft ? 0 : 1;
}
inline bool Reversed(Direction direction) {
    return direction == Direction::RightToLeft || direction == Direction::TopToBottom;
}

// Stretches a part across the whole of its parent and along it from `from` to `to` (fractions
// along the direction), keeping the part's own offsets.
void PlaceAlong(Node& part, Direction direction, double from, double to);
// How far along a node's rectangle, 0..1 in the direction, a pointer's local point lies.
double FractionAlong(const Node& area, Vec2 localPoint, Direction direction);

}  // namespace engine
