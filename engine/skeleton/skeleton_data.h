#pragma once
// Skeletons as content describes them: a rig (bones, slots and the clips that move them, shared by
// every skin of one body type) and a skin file that names the rig and dresses its slots.
//
// Clip keys move a bone away from its setup pose: x, y and rotation are added to the setup values,
// scaleX and scaleY multiply them. Slot keys set alpha and tint outright. A channel holds its first
// key's value before that key and its last key's value after the last.
#include <array>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace engine {

class Assets;

struct BoneData {
    std::string name;
    int parent = -1;  // always an earlier bone, so bones can be posed in list order
    double x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;
};

struct SlotData {
    std::string name;
    int bone = 0;
};

// How a channel approaches a key from the one before it.
enum class KeyEase { Linear, In, Out, InOut, Step };

template <class T>
struct Key {
    double t = 0;
    T value{};
    KeyEase ease = KeyEase::Linear;
};

enum class BoneChannel { X, Y, Rotation, ScaleX, ScaleY };
inline constexpr int kBoneChannels = 5;

struct BoneTimeline {
    int bone = 0;
    std::array<std::vector<Key<double>>, kBoneChannels> channels;  // by BoneChannel
};

struct SlotTimeline {
    int slot = 0;
    std::vector<Key<double>> alpha;
    std::vector<Key<Color>> tint;
};

struct ClipEvent {
    double t = 0;
    std::string name;
};

struct Clip {
    std::string name;
    double length = 0;  // seconds
    bool loop = false;  // how the clip plays when nobody says otherwise
    std::vector<BoneTimeline> bones;
    std::vector<SlotTimeline> slots;
    std::vector<ClipEvent> events;  // by time
};

class SkeletonRig {
public:
    // "Skeletons/rigs/<Rig>.json"; nullptr, with a console error naming the file, when it is missing
    // or malformed.
    static std::unique_ptr<SkeletonRig> Load(Assets& assets, std::string_view path);
    static std::unique_ptr<SkeletonRig> Parse(std::string_view json, std::string_view path);

    const std::vector<BoneData>& Bones() const { return bones_; }
    const std::vector<SlotData>& Slots() const { return slots_; }
    const std::map<std::string, Clip, std::less<>>& Clips() const { return clips_; }
    // -1 when there is none of that name.
    int FindBone(std::string_view name) const;
    int FindSlot(std::string_view name) const;
    const Clip* FindClip(std::string_view name) const;

private:
    friend class RigReader;
    std::vector<BoneData> bones_;
    std::vector<SlotData> slots_;
    std::map<std::string, Clip, std::less<>> clips_;
};

class SkeletonData {
public:
    // "Skeletons/<Skin>.json" with its rig; nullptr, with a console error naming the file, when either
    // is missing or malformed.
    static std::unique_ptr<SkeletonData> Load(Assets& assets, std::string_view path);
    // A skin file read against a rig that is already loaded and outlives it (rigs live in Assets).
    static std::unique_ptr<SkeletonData> Parse(std::string_view json, std::string_view path,
                                               const SkeletonRig& rig);
    // The path of a skeleton named in a template: "Hero1" is "Skeletons/Hero1.json"; a path stays.
    static std::string PathOf(std::string_view nameOrPath);

    const SkeletonRig& Rig() const { return *rig_; }
    const std::string& RigName() const { return rigName_; }
    // Canvas pixels of the picture per rig pixel.
    double Scale() const { return scale_; }
    bool HasSkin(std::string_view skin) const { return skins_.find(skin) != skins_.end(); }
    // The sprite drawn in each slot, by slot index; an empty name leaves the slot empty. nullptr for
    // an unknown skin.
    const std::vector<std::string>* SkinSprites(std::string_view skin) const;
    const std::map<std::string, std::vector<std::string>, std::less<>>& Skins() const { return skins_; }

private:
    const SkeletonRig* rig_ = nullptr;
    std::string rigName_;
    double scale_ = 1;
    std::map<std::string, std::vector<std::string>, std::less<>> skins_;
};

}  // namespace engine
