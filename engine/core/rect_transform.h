#pragma once
// Where a page element sits inside its parent's rectangle, in canvas pixels: anchors are fractions
// of the parent's rectangle, the pivot a fraction of this one's, and the anchored position the
// offset of the pivot from the anchors' reference point (as in any common UI layout).
#include "engine/core/math.h"

namespace engine {

class Node;

class RectTransform {
public:
    explicit RectTransform(Node& node) : node_(&node) {}

    Vec2 AnchorMin() const { return anchorMin_; }
    Vec2 AnchorMax() const { return anchorMax_; }
    Vec2 Pivot() const { return pivot_; }
    void SetAnchors(Vec2 min, Vec2 max);
    void SetPivot(Vec2 pivot);

    Vec2 AnchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vec2 position);
    // The size beyond what the anchors span; with anchors together it is the size.
    Vec2 SizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vec2 size);
    // The rectangle's width and height now, given the parent's.
    Vec2 Size() const;
    // Sets the size delta that gives this size under the current parent.
    void SetSize(Vec2 size);
    // Stretches over the whole parent with the given insets (left, bottom, right, top).
    void Stretch(double left = 0, double bottom = 0, double right = 0, double top = 0);

    // The rectangle in the node's own space, its pivot at the origin.
    Rect LocalRect() const;
    // The rectangle's corners in world space: bottom-left, top-left, top-right, bottom-right.
    void WorldCorners(Vec3 (&corners)[4]) const;
    // Whether a world point lies inside the rectangle.
    bool ContainsWorld(Vec3 world) const;

    // The offset of the anchors' reference point from the parent's pivot, in the parent's space.
    Vec2 AnchorReference() const;

private:
    Node* node_;
    Vec2 anchorMin_{0.5, 0.5};
    Vec2 anchorMax_{0.5, 0.5};
    Vec2 pivot_{0.5, 0.5};
    Vec2 anchoredPosition_{0, 0};
    Vec2 sizeDelta_{100, 100};
};

}  // namespace engine
