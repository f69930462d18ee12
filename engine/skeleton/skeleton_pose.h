#pragma once
// A skeleton's pose at one moment of a clip, and the bone placements it gives. Everything is in rig
// pixels, y up, rotations in degrees counter-clockwise.
#include <vector>

#include <glm/mat3x3.hpp>

#include "engine/core/math.h"
#include "engine/skeleton/skeleton_data.h"

namespace engine {

struct BonePose {
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct Pose {
    std::vector<BonePose> bones;  // local to each bone's parent
    std::vector<Color> slots;     // tint, with the slot's alpha in a

    // The setup pose, moved by `clip` at `time` (seconds into the clip) when there is a clip.
    void Sample(const SkeletonRig& rig, const Clip* clip, double time);
};

// The value of a channel at time t: eased between the keys around t, held outside them.
double SampleKeys(const std::vector<Key<double>>& keys, double t, double fallback);
Color SampleKeys(const std::vector<Key<Color>>& keys, double t, Color fallback);

// Each bone's placement in the skeleton's space, as a 2D affine matrix (parents before children).
void ComputeBoneWorld(const SkeletonRig& rig, const Pose& pose, std::vector<glm::dmat3>& world);

// A 2D placement in a 3D transform, for drawing.
Mat4 ToMat4(const glm::dmat3& placement);

}  // namespace engine
