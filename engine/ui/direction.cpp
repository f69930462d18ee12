/*
 * Converts between fractions along a direction and a rectangle: one function anchors a part, the
 * other measures a point.
 */
#include "engine/ui/direction.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"

namespace engine {

void PlaceAlong(Node& part, Direction direction, double from, double to) {
    RectTransform& rect = part.Rect() ? *part.Rect() : part.MakeRect();
    int axis = AxisOf(direction);
    if (Reversed(direction)) {
        // Anchors count from the low end, so right to left 0 to 0.3 becomes 0.7 to 1.
        std::tie(from, to) = std::pair(1 - to, 1 - from);
    }
    Vec2 min(0, 0), max(1, 1);
    min[axis] = from;
    max[axis] = to;
    if (rect.AnchorMin() != min || rect.AnchorMax() != max) rect.SetAnchors(min, max);
}

double FractionAlong(const Node& area, Vec2 localPoint, Direction direction) {
    if (!area.Rect()) return 0;
    Rect box = area.Rect()->LocalRect();
    int axis = AxisOf(direction);
    double start = axis == 0 ? box.x : box.y;
    double length = axis == 0 ? box.w : box.h;
    // An empty area would divide by zero, so it reads as 0 in either direction.
    if (length <= 0) return 0;
    double fraction = std::clamp((localPoint[axis] - start) / length, 0.0, 1.0);
    return Reversed(direction) ? 1 - fraction : fraction;
}

}  // namespace engine
