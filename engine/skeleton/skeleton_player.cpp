/*
 * Draws a skeleton figure and plays its clips. Loading is lazy: EnsureLoaded runs ahead of the
 * work that needs data and reloads when the skeleton name has changed. Update advances the track
 * and marks the pose stale; Fill samples it when drawing, places the bones and hands over a sprite
 * for each visible slot.
 */
#include "engine/skeleton/skeleton_player.h"

#include <fmt/format.h>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/assets/assets.h"
#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/draw_context.h"
#include "engine/render/sprite.h"

namespace engine {

namespace {

constexpr double kWorldUnitsPerPixel = 1.0 / kPixelsPerUnit;
constexpr double kPageUnitsPerPixel = 1.0;

}  // namespace

SkeletonPlayer::SkeletonPlayer(double unitsPerPixel) : unitsPerPixel_(unitsPerPixel) {
    // A figure is scenery for the pointer unless a template says otherwise.
    raycastTarget = false;
}

SkeletonAnimation::SkeletonAnimation() : SkeletonPlayer(kWorldUnitsPerPixel) {}

SkeletonGraphic::SkeletonGraphic() : SkeletonPlayer(kPageUnitsPerPixel) {}

// loaded_ and the name are recorded before the attempt, so a name that fails, or an empty one,
// isn't tried and logged again on every call.
const SkeletonData* SkeletonPlayer::EnsureLoaded() {
    if (loaded_ && skeleton == loadedName_) return data_;
    loaded_ = true;
    loadedName_ = skeleton;
    loadedPath_ = skeleton.empty() ? std::string() : SkeletonData::PathOf(skeleton);
    data_ = loadedPath_.empty() ? nullptr : GetWorld().GetAssets().Get<SkeletonData>(loadedPath_);
    // Sprites are indexed by the old rig's slots and the track points at one of its clips, so
    // neither may outlive the switch. Listeners on the track stay.
    sprites_.clear();
    track_.Clear();
    poseDirty_ = true;
    if (!data_) return nullptr;
    if (!Dress(skin)) LogError(fmt::format("{}: no skin \"{}\"", loadedPath_, skin));
    if (!clip.empty()) {
        if (const Clip* start = data_->Rig().FindClip(clip)) {
            track_.Play(start, start->loop);
        } else {
            LogError(fmt::format("{}: no clip \"{}\" to start with", loadedPath_, clip));
        }
    }
    return data_;
}

// Needs data_. An unknown skin returns before sprites_ is touched, so the current look stays; an
// unknown sprite only leaves its own slot undrawn.
bool SkeletonPlayer::Dress(std::string_view skinName) {
    const std::vector<std::string>* names = data_->SkinSprites(skinName);
    if (!names) return false;
    Assets& assets = GetWorld().GetAssets();
    sprites_.assign(names->size(), nullptr);
    for (std::size_t slot = 0; slot < names->size(); ++slot) {
        const std::string& name = (*names)[slot];
        if (name.empty()) continue;
        sprites_[slot] = assets.FindSprite(name);
        if (!sprites_[slot])
            LogError(fmt::format("{}: skin \"{}\" names unknown sprite \"{}\"", loadedPath_, skinName, name));
    }
    poseDirty_ = true;
    return true;
}

bool SkeletonPlayer::SetSkeleton(std::string_view nameOrPath) {
    // Asking Assets first means that a name that doesn't load leaves the present figure as it is.
    if (!GetWorld().GetAssets().Get<SkeletonData>(SkeletonData::PathOf(nameOrPath))) return false;
    skeleton = std::string(nameOrPath);
    return EnsureLoaded();
}

bool SkeletonPlayer::SetSkin(std::string_view name) {
    if (!EnsureLoaded() || !data_->HasSkin(name)) return false;
    skin = std::string(name);
    return Dress(name);
}

bool SkeletonPlayer::Play(std::string_view name, bool loop) {
    if (!EnsureLoaded()) return false;
    const Clip* found = data_->Rig().FindClip(name);
    if (!found) return false;
    track_.Play(found, loop);
    poseDirty_ = true;
    return true;
}

bool SkeletonPlayer::HasClip(std::string_view name) {
    return EnsureLoaded() && data_->Rig().FindClip(name);
}

double SkeletonPlayer::ClipLength(std::string_view name) {
    const Clip* found = EnsureLoaded() ? data_->Rig().FindClip(name) : nullptr;
    return found ? found->length : 0;
}

std::string_view SkeletonPlayer::CurrentClip() const {
    return track_.Current() ? std::string_view(track_.Current()->name) : std::string_view();
}

double SkeletonPlayer::NormalizedTime() const {
    return track_.NormalizedTime();
}

bool SkeletonPlayer::IsComplete() const {
    return track_.IsComplete();
}

ListenerId SkeletonPlayer::OnComplete(std::function<void()> action) {
    return track_.completed.Add(std::move(action));
}

bool SkeletonPlayer::RemoveOnComplete(ListenerId id) {
    return track_.completed.Remove(id);
}

// The listener hears every event and filters by name. Ids count separately in the two lists, so
// one from here may equal one from OnComplete and must go back to RemoveOnEvent.
ListenerId SkeletonPlayer::OnEvent(std::string name, std::function<void()> action) {
    return track_.events.Add([name = std::move(name), action = std::move(action)](std::string_view event) {
        if (event == name) action();
    });
}

bool SkeletonPlayer::RemoveOnEvent(ListenerId id) {
    return track_.events.Remove(id);
}

const SkeletonData* SkeletonPlayer::Data() {
    return EnsureLoaded();
}

void SkeletonPlayer::Update() {
    if (!EnsureLoaded() || !track_.Current()) return;
    const double step = GetWorld().GetTime().Delta() * timeScale;
    if (step <= 0) return;
    // A one-shot that has played through only counts its time on; its pose stays.
    poseDirty_ = poseDirty_ || !track_.IsComplete();
    // The pose is marked before this call because the step that ends a one-shot still moves it: at
    // 0.9 of a 1.0 second clip, a step of 0.2 reaches 1.0 and completes, and a check made
    // afterwards would leave the figure drawn at 0.9.
    track_.Advance(step);
}

// Sampling waits for the draw, so several updates between two draws cost one sampling.
void SkeletonPlayer::RefreshPose() {
    if (!poseDirty_) return;
    pose_.Sample(data_->Rig(), track_.Current(), track_.PoseTime());
    ComputeBoneWorld(data_->Rig(), pose_, boneWorld_);
    poseDirty_ = false;
}

void SkeletonPlayer::Fill(DrawContext& context) {
    if (!EnsureLoaded() || sprites_.empty()) return;
    RefreshPose();
    const double scale = unitsPerPixel_ * data_->Scale();
    // The scale applies before the node's transform. With 1 unit per pixel and a file scale of
    // 0.5, a bone at x 40 lands at 20 in the node's space.
    const Mat4 rigToWorld = GetNode().LocalToWorld() * glm::scale(Mat4(1.0), Vec3(scale, scale, 1));
    const auto& slots = data_->Rig().Slots();
    for (std::size_t slot = 0; slot < slots.size(); ++slot) {
        const Sprite* sprite = sprites_[slot];
        if (!sprite) continue;
        // sprites_, pose_.slots and the rig's slots share one index. The component's colour
        // multiplies the slot's, so fading the component fades the whole figure.
        const Color tint = color * pose_.slots[slot];
        if (tint.a <= 0) continue;
        context.AddSprite(*sprite, rigToWorld * ToMat4(boneWorld_[slots[slot].bone]), 1.0, tint);
    }
}

}  // namespace engine

ENGINE_COMPONENT(engine::SkeletonAnimation);
ENGINE_COMPONENT(engine::SkeletonGraphic);
