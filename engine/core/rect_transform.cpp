/*
 * Works out a rectangle's size and place from its parent's size, its anchors (fractions of that
 * size), its pivot and its offsets. Sizes are not cached: Size climbs the parents on each call,
 * and a parent without a rectangle counts as zero. Changes mark the node dirty, so its world
 * matrix is rebuilt on the next read.
 */
#include "engine/core/rect_transform.h"

#include "engine/core/node.h"

namespace engine {

namespace {

const RectTransform* ParentRect(const Node& node) {
    return node.Parent() ? node.Parent()->Rect() : nullptr;
}

Vec2 ParentSize(const Node& node) {
    const RectTransform* parent = ParentRect(node);
    return parent ? parent->Size() : Vec2(0, 0);
}

}  // namespace

void RectTransform::SetAnchors(Vec2 min, Vec2 max) {
    anchorMin_ = min;
    anchorMax_ = max;
    node_->Dirty();
}

void RectTransform::SetPivot(Vec2 pivot) {
    pivot_ = pivot;
    node_->Dirty();
}

// Setting what a rectangle already has leaves the cached placements below it alone: layouts set
// every child's place each frame.
void RectTransform::SetAnchoredPosition(Vec2 position) {
    if (position == anchoredPosition_) return;
    anchoredPosition_ = position;
    node_->Dirty();
}

void RectTransform::SetSizeDelta(Vec2 size) {
    if (size == sizeDelta_) return;
    sizeDelta_ = size;
    node_->Dirty();
}

// In a parent 1080 wide, anchors 0.25 and 0.75 with a delta of 20 give 540 + 20 = 560.
Vec2 RectTransform::Size() const {
    return ParentSize(*node_) * (anchorMax_ - anchorMin_) + sizeDelta_;
}

void RectTransform::SetSize(Vec2 size) {
    SetSizeDelta(size - ParentSize(*node_) * (anchorMax_ - anchorMin_));
}

// With left 10, right 30 and pivot 0.5 the delta is -40 and the position 10 - 20 = -10; in a
// parent 100 wide that spans 10 to 70.
void RectTransform::Stretch(double left, double bottom, double right, double top) {
    anchorMin_ = {0, 0};
    anchorMax_ = {1, 1};
    sizeDelta_ = {-(left + right), -(bottom + top)};
    anchoredPosition_ = Vec2(left, bottom) + pivot_ * sizeDelta_;
    node_->Dirty();
}

Rect RectTransform::LocalRect() const {
    const Vec2 size = Size();
    return {-pivot_.x * size.x, -pivot_.y * size.y, size.x, size.y};
}

// Order: bottom-left, top-left, top-right, bottom-right.
void RectTransform::WorldCorners(Vec3 (&corners)[4]) const {
    const Rect r = LocalRect();
    corners[0] = node_->TransformPoint({r.x, r.y, 0});
    corners[1] = node_->TransformPoint({r.x, r.y + r.h, 0});
    corners[2] = node_->TransformPoint({r.x + r.w, r.y + r.h, 0});
    corners[3] = node_->TransformPoint({r.x + r.w, r.y, 0});
}

// Tested in local space, so turned and scaled rectangles work; local depth is ignored.
bool RectTransform::ContainsWorld(Vec3 world) const {
    const Vec3 local = node_->InverseTransformPoint(world);
    return LocalRect().Contains(Vec2(local));
}

// Measured from the parent's pivot, the origin of local positions.
Vec2 RectTransform::AnchorReference() const {
    const RectTransform* parent = ParentRect(*node_);
    if (!parent) return {0, 0};
    const Vec2 parentSize = parent->Size();
    const Vec2 parentMin = -parent->Pivot() * parentSize;
    return parentMin + parentSize * (anchorMin_ + (anchorMax_ - anchorMin_) * pivot_);
}

}  // namespace engine
