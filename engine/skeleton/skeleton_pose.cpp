/*
 * Turns a clip and a time into bone placements and slot colours. Pose::Sample starts from the
 * rig's setup values and lays the clip's keyed channels over them, ComputeBoneWorld chains the
 * local results down the hierarchy, and ToMat4 lifts one placement into a 4x4 matrix. Nothing is
 * kept between calls beyond the buffers the caller passes in.
 */
#include "engine/skeleton/skeleton_pose.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

constexpr double kRadiansPerDegree = 3.14159265358979323846 / 180.0;

// Keys ease quadratically: soft enough for a breath, quick enough for a swing.
double EasedFraction(KeyEase ease, double t) {
    // Step stays at 0, so the earlier key's value holds until the later key's time. InOut gives 2
    // * 0.0625 = 0.125 at t = 0.25, and its halves meet at 0.5.
    switch (ease) {
        case KeyEase::Linear: return t;
        case KeyEase::In: return t * t;
        case KeyEase::Out: return 1 - (1 - t) * (1 - t);
        case KeyEase::InOut: return t < 0.5 ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
        case KeyEase::Step: return 0;
    }
    return t;
}

double Mix(double a, double b, double t) {
    return a + (b - a) * t;
}
Color Mix(Color a, Color b, double t) {
    return Lerp(a, b, float(t));
}

template <class T>
T Sample(const std::vector<Key<T>>& keys, double t, T fallback) {
    if (keys.empty()) return fallback;
    // These two guards also keep the search below away from both ends, so `later - 1` exists and
    // `later` can be read. Keys must be in ascending time.
    if (t <= keys.front().t) return keys.front().value;
    if (t >= keys.back().t) return keys.back().value;
    // The first key later than t; the one before it is at or before t.
    auto later = std::upper_bound(keys.begin(), keys.end(), t,
                                  [](double time, const Key<T>& key) { return time < key.t; });
    const Key<T>& from = *(later - 1);
    const double span = later->t - from.t;
    if (span <= 0) return later->value;
    // The ease belongs to the key being approached: 10 at 0 s and 20 at 2 s, with In on the
    // second, give 10 + 10 * 0.25 = 12.5 at 1 s.
    return Mix(from.value, later->value, EasedFraction(later->ease, (t - from.t) / span));
}

}  // namespace

double SampleKeys(const std::vector<Key<double>>& keys, double t, double fallback) {
    return Sample(keys, t, fallback);
}

Color SampleKeys(const std::vector<Key<Color>>& keys, double t, Color fallback) {
    return Sample(keys, t, fallback);
}

void Pose::Sample(const SkeletonRig& rig, const Clip* clip, double time) {
    const auto& setup = rig.Bones();
    bones.resize(setup.size());
    for (std::size_t i = 0; i < setup.size(); ++i) {
        bones[i] = {setup[i].x, setup[i].y, setup[i].rotation, setup[i].scaleX, setup[i].scaleY};
    }
    slots.assign(rig.Slots().size(), Color{});
    if (!clip) return;
    for (const BoneTimeline& timeline : clip->bones) {
        const BoneData& base = setup[timeline.bone];
        BonePose& bone = bones[timeline.bone];
        const auto& channels = timeline.channels;
        // Position and rotation keys are offsets from the setup pose and scale keys are factors,
        // so a channel without keys falls back to 0 or 1 and changes nothing.
        bone.x = base.x + SampleKeys(channels[int(BoneChannel::X)], time, 0);
        bone.y = base.y + SampleKeys(channels[int(BoneChannel::Y)], time, 0);
        bone.rotation = base.rotation + SampleKeys(channels[int(BoneChannel::Rotation)], time, 0);
        bone.scaleX = base.scaleX * SampleKeys(channels[int(BoneChannel::ScaleX)], time, 1);
        bone.scaleY = base.scaleY * SampleKeys(channels[int(BoneChannel::ScaleY)], time, 1);
    }
    for (const SlotTimeline& timeline : clip->slots) {
        Color& slot = slots[timeline.slot];
        // The tint replaces the whole colour, alpha included, so the alpha keys must be applied
        // after it.
        slot = SampleKeys(timeline.tint, time, slot);
        slot.a = float(SampleKeys(timeline.alpha, time, slot.a));
    }
}

void ComputeBoneWorld(const SkeletonRig& rig, const Pose& pose, std::vector<glm::dmat3>& world) {
    const auto& bones = rig.Bones();
    world.resize(bones.size());
    for (std::size_t i = 0; i < bones.size(); ++i) {
        const BonePose& bone = pose.bones[i];
        const double angle = bone.rotation * kRadiansPerDegree;
        const double cosine = std::cos(angle), sine = std::sin(angle);
        // Translate, then rotate, then scale; glm matrices are column by column.
        const glm::dmat3 local(cosine * bone.scaleX, sine * bone.scaleX, 0,   //
                               -sine * bone.scaleY, cosine * bone.scaleY, 0,  //
                               bone.x, bone.y, 1);
        // Reads the parent's finished matrix, so a parent must have the lower index.
        world[i] = bones[i].parent < 0 ? local : world[bones[i].parent] * local;
    }
}

Mat4 ToMat4(const glm::dmat3& m) {
    Mat4 result(1.0);
    result[0] = {m[0][0], m[0][1], 0, 0};
    result[1] = {m[1][0], m[1][1], 0, 0};
    result[3] = {m[2][0], m[2][1], 0, 1};
    return result;
}

}  // namespace engine
