#pragma once
// Turning things in three dimensions, for rigs that look at what they follow: +z is forward and +y
// up, as a camera behind its target sees it (left-handed, the usual convention of game rigs).
#include <algorithm>
#include <cmath>
#include <numbers>

#include <glm/gtc/quaternion.hpp>

#include "engine/core/math.h"

namespace engine {

inline constexpr Vec3 kForward{0, 0, 1};
inline constexpr Vec3 kUp{0, 1, 0};

// The rotation whose forward is `forward` and whose up leans toward `up`; none for a zero forward.
inline Quat LookRotation(Vec3 forward, Vec3 up = kUp) {
    if (glm::length(forward) < 1e-12) return Quat(1, 0, 0, 0);
    forward = glm::normalize(forward);
    // An up along the forward line gives no sideways axis: any other up will do.
    if (glm::length(glm::cross(up, forward)) < 1e-12)
        up = std::abs(forward.z) < 0.9 ? kForward : Vec3(1, 0, 0);
    return glm::quatLookAtLH(forward, up);
}

// The spherical blend from a to b, t clamped to 0..1, along the shorter way.
inline Quat Slerp(Quat a, Quat b, double t) {
    return glm::normalize(glm::slerp(a, b, std::clamp(t, 0.0, 1.0)));
}

inline Vec3 Forward(Quat rotation) {
    return rotation * kForward;
}

// The turn about the up axis, in degrees, 0 facing +z and 90 facing +x.
inline double Yaw(Quat rotation) {
    const Vec3 forward = Forward(rotation);
    return std::atan2(forward.x, forward.z) * 180 / std::numbers::pi;
}

// A turn of `degrees` about the up axis.
inline Quat YawRotation(double degrees) {
    return glm::angleAxis(degrees * std::numbers::pi / 180, kUp);
}

}  // namespace engine
