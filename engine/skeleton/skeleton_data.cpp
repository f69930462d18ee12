/*
 * Turns the JSON text of rig and skin files into SkeletonRig and SkeletonData, with bone and slot
 * names resolved to indices. A rig is read in one pass, bones then slots then clips, since the
 * later parts refer to the earlier ones. The readers throw on the first fault; the Parse functions
 * catch that, log it and return nullptr, so a half-filled object never gets out. Loading a skin
 * file parses its text twice: first for the rig's name, then in full against that rig.
 */
#include "engine/skeleton/skeleton_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/skeleton/json_fields.h"

namespace engine {

namespace json = boost::json;
using content::ContentError;

namespace {

constexpr std::string_view kSkeletonFolder = "Skeletons/";
constexpr std::string_view kRigFolder = "Skeletons/rigs/";
constexpr std::string_view kRigExtension = ".json";

KeyEase EaseNamed(std::string_view name, std::string_view owner) {
    if (name == "linear") return KeyEase::Linear;
    if (name == "in") return KeyEase::In;
    if (name == "out") return KeyEase::Out;
    if (name == "inout") return KeyEase::InOut;
    if (name == "step") return KeyEase::Step;
    throw ContentError(
        fmt::format("{} has unknown ease \"{}\" (linear, in, out, inout or step)", owner, name));
}

// Keys may stand in the file in any order. The sort is stable, so two keys with the same t stay in
// the order written.
template <class T>
void SortByTime(std::vector<Key<T>>& keys) {
    std::stable_sort(keys.begin(), keys.end(), [](const auto& a, const auto& b) { return a.t < b.t; });
}

}  // namespace

// Turns a rig document into a SkeletonRig, checking every name it refers to.
class RigReader {
public:
    explicit RigReader(SkeletonRig& rig) : rig_(rig) {}

    // The order is a rule: ReadSlot looks its bone up among the bones read so far, and ReadClip
    // looks up both bones and slots, so swapping the parts would make valid names unknown.
    void Read(const json::value& document) {
        const auto& root = content::AsObject(document, "the rig");
        content::CheckMembers(root, {"bones", "slots", "clips"}, "the rig");
        for (const auto& bone : content::AsArray(content::Required(root, "bones", "the rig"), "bones")) {
            ReadBone(bone);
        }
        // Required and AsArray let an empty list through, so this is the check that refuses it.
        if (rig_.bones_.empty()) throw ContentError("the rig has no bones");
        if (const auto* slots = root.if_contains("slots")) {
            for (const auto& slot : content::AsArray(*slots, "slots")) ReadSlot(slot);
        }
        if (const auto* clips = root.if_contains("clips")) {
            for (const auto& [name, clip] : content::AsObject(*clips, "clips")) ReadClip(name, clip);
        }
    }

private:
    void ReadBone(const json::value& value) {
        const auto& object = content::AsObject(value, "a bone");
        content::CheckMembers(object, {"name", "parent", "x", "y", "rotation", "scaleX", "scaleY"}, "a bone");
        BoneData bone;
        bone.name = content::AsString(content::Required(object, "name", "a bone"), "a bone's name");
        // FindBone returns the first match, so a second bone of the same name could never be
        // reached by a parent, slot or clip.
        if (rig_.FindBone(bone.name) >= 0)
            throw ContentError(fmt::format("bone \"{}\" is listed twice", bone.name));
        // The bone joins the list only at the end of this method, so the lookup finds earlier
        // bones alone: a parent's index is below its child's, and neither a self-reference nor a
        // cycle can pass. With "hip" first and "spine" naming it as parent, spine gets parent 0
        // and then index 1 itself. Without the member, parent stays -1.
        if (const auto* parent = object.if_contains("parent")) {
            const std::string parentName = content::AsString(*parent, "a bone's parent");
            bone.parent = rig_.FindBone(parentName);
            if (bone.parent < 0) {
                throw ContentError(fmt::format(
                    "bone \"{}\" names parent \"{}\", which is not listed before it", bone.name, parentName));
            }
        }
        bone.x = content::NumberOr(object, "x", 0);
        bone.y = content::NumberOr(object, "y", 0);
        bone.rotation = content::NumberOr(object, "rotation", 0);
        bone.scaleX = content::NumberOr(object, "scaleX", 1);
        bone.scaleY = content::NumberOr(object, "scaleY", 1);
        rig_.bones_.push_back(std::move(bone));
    }

    void ReadSlot(const json::value& value) {
        const auto& object = content::AsObject(value, "a slot");
        content::CheckMembers(object, {"name", "bone"}, "a slot");
        SlotData slot;
        slot.name = content::AsString(content::Required(object, "name", "a slot"), "a slot's name");
        if (rig_.FindSlot(slot.name) >= 0)
            throw ContentError(fmt::format("slot \"{}\" is listed twice", slot.name));
        const std::string boneName =
            content::AsString(content::Required(object, "bone", "a slot"), "a slot's bone");
        slot.bone = rig_.FindBone(boneName);
        if (slot.bone < 0)
            throw ContentError(fmt::format("slot \"{}\" names unknown bone \"{}\"", slot.name, boneName));
        rig_.slots_.push_back(std::move(slot));
    }

    void ReadClip(std::string_view name, const json::value& value) {
        const std::string owner = fmt::format("clip \"{}\"", name);
        const auto& object = content::AsObject(value, owner);
        content::CheckMembers(object, {"length", "loop", "bones", "slots", "events"}, owner);
        Clip clip;
        clip.name = std::string(name);
        clip.length = content::AsNumber(content::Required(object, "length", owner), owner + " length");
        // Zero passes: AnimationTrack completes a clip of no length once instead of looping over
        // it.
        if (clip.length < 0) throw ContentError(owner + " has a negative length");
        clip.loop = content::BoolOr(object, "loop", false);
        if (const auto* bones = object.if_contains("bones")) {
            for (const auto& [boneName, keys] : content::AsObject(*bones, owner + " bones")) {
                clip.bones.push_back(ReadBoneTimeline(owner, boneName, keys));
            }
        }
        if (const auto* slots = object.if_contains("slots")) {
            for (const auto& [slotName, keys] : content::AsObject(*slots, owner + " slots")) {
                clip.slots.push_back(ReadSlotTimeline(owner, slotName, keys));
            }
        }
        if (const auto* events = object.if_contains("events")) {
            for (const auto& event : content::AsArray(*events, owner + " events")) {
                clip.events.push_back(ReadEvent(owner, event));
            }
            // AnimationTrack raises the events of a step in list order, so they must be in time
            // order here; those at the same t fire in file order.
            std::stable_sort(clip.events.begin(), clip.events.end(),
                             [](const ClipEvent& a, const ClipEvent& b) { return a.t < b.t; });
        }
        // The key is copied from clip.name before the clip is moved from: std::move is only a
        // cast, and the pair builds its first member before its second.
        rig_.clips_.emplace(clip.name, std::move(clip));
    }

    // One key in the file becomes a separate key in each channel it names. A key with t 0.5, x 10
    // and rotation 30 adds to channels 0 and 2, both at 0.5 with the same ease, and adds nothing
    // to y or the scales, so a channel can end up with fewer keys than the list, or none.
    BoneTimeline ReadBoneTimeline(const std::string& clip, std::string_view boneName,
                                  const json::value& keys) {
        BoneTimeline timeline;
        timeline.bone = rig_.FindBone(boneName);
        if (timeline.bone < 0)
            throw ContentError(fmt::format("{} moves unknown bone \"{}\"", clip, boneName));
        // Must stay in the order of BoneChannel: the position in this list is the index into
        // timeline.channels.
        constexpr std::array<std::string_view, kBoneChannels> channelNames{"x", "y", "rotation", "scaleX",
                                                                           "scaleY"};
        const std::string owner = fmt::format("{} key of bone \"{}\"", clip, boneName);
        for (const auto& value : content::AsArray(keys, owner + "s")) {
            const auto& key = content::AsObject(value, owner);
            content::CheckMembers(key, {"t", "ease", "x", "y", "rotation", "scaleX", "scaleY"}, owner);
            const double t = content::AsNumber(content::Required(key, "t", owner), owner + " t");
            const KeyEase ease = ReadEase(key, owner);
            for (int channel = 0; channel < kBoneChannels; ++channel) {
                if (const auto* found = key.if_contains(channelNames[channel])) {
                    timeline.channels[channel].push_back(
                        {t, content::AsNumber(*found, channelNames[channel]), ease});
                }
            }
        }
        for (auto& channel : timeline.channels) SortByTime(channel);
        return timeline;
    }

    // Works like ReadBoneTimeline with two channels of different types, which may be keyed at
    // different times. A key holding only t and ease is accepted and adds nothing.
    SlotTimeline ReadSlotTimeline(const std::string& clip, std::string_view slotName,
                                  const json::value& keys) {
        SlotTimeline timeline;
        timeline.slot = rig_.FindSlot(slotName);
        if (timeline.slot < 0)
            throw ContentError(fmt::format("{} changes unknown slot \"{}\"", clip, slotName));
        const std::string owner = fmt::format("{} key of slot \"{}\"", clip, slotName);
        for (const auto& value : content::AsArray(keys, owner + "s")) {
            const auto& key = content::AsObject(value, owner);
            content::CheckMembers(key, {"t", "ease", "alpha", "tint"}, owner);
            const double t = content::AsNumber(content::Required(key, "t", owner), owner + " t");
            const KeyEase ease = ReadEase(key, owner);
            if (const auto* alpha = key.if_contains("alpha")) {
                timeline.alpha.push_back({t, content::AsNumber(*alpha, "alpha"), ease});
            }
            if (const auto* tint = key.if_contains("tint")) {
                timeline.tint.push_back({t, content::AsColor(*tint, "tint"), ease});
            }
        }
        SortByTime(timeline.alpha);
        SortByTime(timeline.tint);
        return timeline;
    }

    static ClipEvent ReadEvent(const std::string& clip, const json::value& value) {
        const std::string owner = clip + " event";
        const auto& object = content::AsObject(value, owner);
        content::CheckMembers(object, {"t", "name"}, owner);
        return {content::AsNumber(content::Required(object, "t", owner), owner + " t"),
                content::AsString(content::Required(object, "name", owner), owner + " name")};
    }

    static KeyEase ReadEase(const json::object& key, const std::string& owner) {
        const auto* ease = key.if_contains("ease");
        return ease ? EaseNamed(content::AsString(*ease, owner + " ease"), owner) : KeyEase::Linear;
    }

    SkeletonRig& rig_;
};

// An exception from the parser or the reader leaves the lambda, which destroys the partly filled
// rig, and ReportingErrors returns an empty unique_ptr in its place.
std::unique_ptr<SkeletonRig> SkeletonRig::Parse(std::string_view json, std::string_view path) {
    return content::ReportingErrors(path, [&] {
        auto rig = std::make_unique<SkeletonRig>();
        RigReader(*rig).Read(content::ParseDocument(json));
        return rig;
    });
}

std::unique_ptr<SkeletonRig> SkeletonRig::Load(Assets& assets, std::string_view path) {
    auto text = content::ReadOrReport(assets, path);
    return text ? Parse(*text, path) : nullptr;
}

// The index returned is what parents, slots and timelines store, so bones must not be reordered
// once they are read.
int SkeletonRig::FindBone(std::string_view name) const {
    for (std::size_t i = 0; i < bones_.size(); ++i) {
        if (bones_[i].name == name) return int(i);
    }
    return -1;
}

int SkeletonRig::FindSlot(std::string_view name) const {
    for (std::size_t i = 0; i < slots_.size(); ++i) {
        if (slots_[i].name == name) return int(i);
    }
    return -1;
}

// The pointer goes into the map's own node, which later insertions don't move, so it holds as long
// as the rig does.
const Clip* SkeletonRig::FindClip(std::string_view name) const {
    auto found = clips_.find(name);
    return found == clips_.end() ? nullptr : &found->second;
}

namespace {

// Also checks the top level of the skin file, so once this returns both callers know that the root
// is an object with known members.
std::string RigNameOf(const json::value& document) {
    const auto& root = content::AsObject(document, "the skin file");
    content::CheckMembers(root, {"rig", "scale", "skins"}, "the skin file");
    return content::AsString(content::Required(root, "rig", "the skin file"), "rig");
}

}  // namespace

std::unique_ptr<SkeletonData> SkeletonData::Parse(std::string_view json, std::string_view path,
                                                  const SkeletonRig& rig) {
    return content::ReportingErrors(path, [&] {
        const json::value document = content::ParseDocument(json);
        auto data = std::make_unique<SkeletonData>();
        data->rig_ = &rig;
        data->rigName_ = RigNameOf(document);
        // No type check is needed here: RigNameOf has already thrown if the root isn't an object.
        const auto& root = document.get_object();
        data->scale_ = content::NumberOr(root, "scale", 1);
        const auto& skins = content::AsObject(content::Required(root, "skins", "the skin file"), "skins");
        for (const auto& [skinName, slots] : skins) {
            // One entry for each rig slot, so that a slot's index works here too; slots the skin
            // doesn't mention keep an empty name. With three slots and only the third dressed, the
            // list is two empty names, then the sprite's.
            std::vector<std::string> sprites(rig.Slots().size());
            const std::string owner = fmt::format("skin \"{}\"", std::string_view(skinName));
            for (const auto& [slotName, sprite] : content::AsObject(slots, owner)) {
                const int slot = rig.FindSlot(slotName);
                if (slot < 0) {
                    throw ContentError(
                        fmt::format("{} dresses unknown slot \"{}\"", owner, std::string_view(slotName)));
                }
                sprites[slot] = content::AsString(sprite, owner + " sprite");
            }
            data->skins_.emplace(std::string(skinName), std::move(sprites));
        }
        return data;
    });
}

std::unique_ptr<SkeletonData> SkeletonData::Load(Assets& assets, std::string_view path) {
    auto text = content::ReadOrReport(assets, path);
    if (!text) return nullptr;
    // The return type is spelt out so that a failure comes back as nullopt; with a plain string,
    // ReportingErrors would return an empty path that looks like a result. A rig named "Biped"
    // gives "Skeletons/rigs/Biped.json".
    const auto rigPath = content::ReportingErrors(path, [&]() -> std::optional<std::string> {
        return fmt::format("{}{}{}", kRigFolder, RigNameOf(content::ParseDocument(*text)), kRigExtension);
    });
    if (!rigPath) return nullptr;
    // The rig stays owned by Assets: the SkeletonData made below stores a bare pointer to it.
    const SkeletonRig* rig = assets.Get<SkeletonRig>(*rigPath);
    if (!rig) {
        LogError(fmt::format("{}: its rig {} did not load", path, *rigPath));
        return nullptr;
    }
    return Parse(*text, path, *rig);
}

std::string SkeletonData::PathOf(std::string_view nameOrPath) {
    return content::NamedPath(kSkeletonFolder, nameOrPath);
}

const std::vector<std::string>* SkeletonData::SkinSprites(std::string_view skin) const {
    auto found = skins_.find(skin);
    return found == skins_.end() ? nullptr : &found->second;
}

}  // namespace engine
