/*
 * Reaches one sound manager through a slot held by the engine and lays its own volume and shake
 * rules over the framework's player. Instance reads the slot, which RegisterInstance fills.
 */
#include "services/dormant/sound/MusicUtil.h"

#include "engine/audio/audio.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "services/ad/Morvel.h"

ENGINE_COMPONENT(Ruvo::UI::MusicUtil);

namespace Ruvo::UI {

namespace {

constexpr std::string_view kNodeName = "Music";

struct MusicSlot {
    engine::Ref<MusicUtil> instance;
};

}  // namespace

MusicUtil* MusicUtil::Instance() {
    MusicSlot& slot = engine::Single<MusicSlot>();
    // The slot is read again right after this, so RegisterInstance has to have run by the time Add
    // returns.
    if (!slot.instance) engine::CurrentWorld().CreateNode(std::string(kNodeName)).Add<MusicUtil>();
    return slot.instance.Get();
}

void MusicUtil::RegisterInstance() {
    engine::Single<MusicSlot>().instance = this;
}

void MusicUtil::PlayBGMusic(std::string_view clipName) {
    // An unknown clip name leaves the volume and the music now playing alone.
    if (!HasClip(clipName)) return;
    Lumo::MusicUtil::PlayBGMusic(clipName);
    if (engine::AudioSource* source = BgSource())
        source->SetVolume(MusicInfo.IsBgMusic ? MusicInfo.BGValue : 0);
}

void MusicUtil::PlayShake(UI::ShakeType kind) {
    if (kind == UI::ShakeType::Short && MusicInfo.IsShake) Ad::Morvel::Instance().vibrateShort();
}

}  // namespace Ruvo::UI
