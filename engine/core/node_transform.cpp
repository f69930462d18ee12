// Node placement: local values, and world matrices cached until something above them moves.
#include <glm/gtc/matrix_transform.hpp>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"

namespace engine {

namespace {
constexpr Vec3 kAxisZ{0, 0, 1};
}

// A dirty node has only dirty descendants, since cleaning one cleans its ancestors first.
void Node::Dirty() const {
    if (worldDirty_) return;
    worldDirty_ = true;
    for (const auto& child : children_) child->Dirty();
}

Vec3 Node::LocalPosition() const {
    if (!rect_) return localPosition_;
    const Vec2 at = rect_->AnchorReference() + rect_->AnchoredPosition();
    return {at.x, at.y, localPosition_.z};
}

// Setting the placement a node already has leaves the cached world matrices below it alone.
void Node::SetLocalPosition(Vec3 position) {
    if (rect_) {
        const Vec2 anchored = Vec2(position) - rect_->AnchorReference();
        if (anchored == rect_->AnchoredPosition() && position == localPosition_) return;
        rect_->SetAnchoredPosition(anchored);
    } else if (position == localPosition_) {
        return;
    }
    localPosition_ = position;
    Dirty();
}

Vec3 Node::Position() const {
    return Vec3(LocalToWorld()[3]);
}

void Node::SetPosition(Vec3 position) {
    SetLocalPosition(parent_ ? parent_->InverseTransformPoint(position) : position);
}

void Node::SetLocalRotation(Quat rotation) {
    if (rotation == localRotation_) return;
    localRotation_ = rotation;
    Dirty();
}

double Node::LocalAngle() const {
    return glm::degrees(2 * std::atan2(localRotation_.z, localRotation_.w));
}

void Node::SetLocalAngle(double degrees) {
    SetLocalRotation(glm::angleAxis(glm::radians(degrees), kAxisZ));
}

Quat Node::Rotation() const {
    return parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
}

void Node::SetRotation(Quat rotation) {
    SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * rotation : rotation);
}

void Node::SetLocalScale(Vec3 scale) {
    if (scale == localScale_) return;
    localScale_ = scale;
    Dirty();
}

Vec3 Node::LossyScale() const {
    return parent_ ? parent_->LossyScale() * localScale_ : localScale_;
}

// Every placement is a move, a turn and a scale, so its bottom row is always 0 0 0 1: the products
// below skip the terms that would only add zeros, which a general matrix product spends most of
// its time on when a moving camera re-places a whole page each frame.
namespace {

Mat4 Placement(Vec3 position, Quat rotation, Vec3 scale) {
    Mat4 local = glm::mat4_cast(rotation);
    local[0] *= scale.x;
    local[1] *= scale.y;
    local[2] *= scale.z;
    local[3] = glm::dvec4(position, 1);
    return local;
}

Mat4 AffineProduct(const Mat4& outer, const Mat4& inner) {
    Mat4 product;
    for (int column = 0; column < 3; ++column) {
        product[column] =
            outer[0] * inner[column][0] + outer[1] * inner[column][1] + outer[2] * inner[column][2];
    }
    product[3] = outer[0] * inner[3][0] + outer[1] * inner[3][1] + outer[2] * inner[3][2] + outer[3];
    return product;
}

}  // namespace

const Mat4& Node::LocalToWorld() const {
    if (worldDirty_) {
        const Mat4 local = Placement(LocalPosition(), localRotation_, localScale_);
        localToWorld_ = parent_ ? AffineProduct(parent_->LocalToWorld(), local) : local;
        worldDirty_ = false;
    }
    return localToWorld_;
}

Mat4 Node::WorldToLocal() const {
    return glm::inverse(LocalToWorld());
}

Vec3 Node::TransformPoint(Vec3 local) const {
    return Vec3(LocalToWorld() * glm::dvec4(local, 1));
}

Vec3 Node::InverseTransformPoint(Vec3 world) const {
    return Vec3(WorldToLocal() * glm::dvec4(world, 1));
}

RectTransform& Node::MakeRect() {
    if (!rect_) {
        const Vec3 position = LocalPosition();
        rect_ = std::make_unique<RectTransform>(*this);
        SetLocalPosition(position);
    }
    return *rect_;
}

}  // namespace engine
