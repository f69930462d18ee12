/*
 * Keeps the player's sound settings in memory and in the preferences, and plays named clips
 * through one background source and a growing pool of effect sources. OnCreate reads the settings
 * before it builds the sources, since a new effect source takes its mute from them. A started
 * effect is listed under its clip name until it is stopped by name or Update finds it finished;
 * Update also disables idle sources, and the next effect can take them.
 */
#include "framework/sound/MusicUtil.h"

#include <fmt/format.h>
#include <boost/json.hpp>

#include "engine/assets/assets.h"
#include "engine/audio/audio.h"
#include "engine/core/console.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/data/JsonFields.h"
#include "engine/prefs/prefs.h"

ENGINE_COMPONENT(Lumo::MusicUtil);

namespace Lumo {

namespace {

constexpr std::string_view kNodeName = "Music";

struct MusicSlot {
    engine::Ref<MusicUtil> instance;
};

// A volume as the stored settings write it: 1.0, 0.35.
std::string VolumeText(float value) {
    std::string text = fmt::format("{}", value);
    // fmt writes 1.0f as 1, so .0 is added. The search for e and n leaves exponents, nan and inf
    // alone.
    if (text.find_first_of(".en") == std::string::npos) text += ".0";
    return text;
}

std::string SettingsText(const MusicUtil::LocalMusicInfo& info) {
    return fmt::format(R"({{"BGValue":{},"EffectValue":{},"IsBgMusic":{},"IsEffectMusic":{},"IsShake":{}}})",
                       VolumeText(info.BGValue), VolumeText(info.EffectValue), info.IsBgMusic,
                       info.IsEffectMusic, info.IsShake);
}

bool ReadSettings(std::string_view text, MusicUtil::LocalMusicInfo& info) {
    boost::system::error_code error;
    const boost::json::value json = boost::json::parse(text, error);
    if (error) return false;
    // Reading goes into a local record, so a failure half-way leaves the caller's settings as they
    // were.
    MusicUtil::LocalMusicInfo read;
    try {
        engine::data::ReadJson(json, read);
    } catch (const engine::data::FieldError&) {
        return false;
    }
    info = read;
    return true;
}

}  // namespace

MusicUtil* MusicUtil::Instance() {
    MusicSlot& slot = engine::Single<MusicSlot>();
    // Nothing is assigned here: the new component's OnCreate fills the slot through
    // RegisterInstance, and the return reads it from there.
    if (!slot.instance) engine::CurrentWorld().CreateNode(std::string(kNodeName)).Add<MusicUtil>();
    return slot.instance.Get();
}

void MusicUtil::RegisterInstance() {
    engine::Single<MusicSlot>().instance = this;
}

engine::AudioSource* MusicUtil::BgSource() const {
    return _bgSource.Get();
}

void MusicUtil::OnCreate() {
    RegisterInstance();
    GetLocalData();
    getAllClip();
    CurrEffectPlayingSources.clear();
    _bgSource = &GetNode().Add<engine::AudioSource>();
    _bgSource->loop = true;
    for (int i = 0; i < kEffectSourceCount; ++i) AddEffectSource();
    CheckMusicInfo();
}

void MusicUtil::GetLocalData() {
    engine::Prefs& prefs = engine::CurrentWorld().GetPrefs();
    const std::string text = prefs.GetString(SettingsKey());
    // Absent and unreadable settings both end with the defaults written back over the key.
    if (text.empty()) {
        MusicInfo = LocalMusicInfo{};
        SetLocalData();
        return;
    }
    if (!ReadSettings(text, MusicInfo)) {
        engine::LogWarning(fmt::format("The sound settings under {} could not be read; the defaults are used",
                                       SettingsKey()));
        MusicInfo = LocalMusicInfo{};
        SetLocalData();
    }
}

void MusicUtil::SetLocalData() {
    engine::CurrentWorld().GetPrefs().SetString(SettingsKey(), SettingsText(MusicInfo));
}

void MusicUtil::getAllClip() {
    engine::Assets& assets = engine::CurrentWorld().GetAssets();
    for (const std::string& path : assets.List(ResoureAuidoPath, ".wav")) {
        // emplace keeps the first clip when two share a name.
        if (const auto* clip = assets.Get<engine::AudioClip>(path)) AllClip.emplace(clip->name, clip);
    }
}

const engine::AudioClip* MusicUtil::GetAudioClipByName(std::string_view name) const {
    auto found = AllClip.find(name);
    return found == AllClip.end() ? nullptr : found->second;
}

engine::AudioSource& MusicUtil::AddEffectSource() {
    auto& source = GetNode().Add<engine::AudioSource>();
    source.loop = false;
    source.SetMute(!MusicInfo.IsEffectMusic);
    AllEffectSources.emplace_back(&source);
    return source;
}

engine::AudioSource& MusicUtil::GetIdleEffectAudioSource() {
    // The search runs from the newest source back. A source is idle when it has stopped or is
    // disabled; with none idle the pool grows, and it does not shrink again.
    for (auto it = AllEffectSources.rbegin(); it != AllEffectSources.rend(); ++it) {
        engine::AudioSource* source = it->Get();
        if (source && (!source->IsPlaying() || !source->Enabled())) {
            source->SetEnabled(true);
            return *source;
        }
    }
    return AddEffectSource();
}

void MusicUtil::PlayEffectMusic(std::string_view clipName, bool isCover, bool isLoop) {
    if (!MusicInfo.IsEffectMusic) return;
    const engine::AudioClip* clip = GetAudioClipByName(clipName);
    if (!clip) return;
    // Stopping comes before the search for a source, so those just silenced can be picked.
    if (isCover) StopAllEffectMusic();
    engine::AudioSource& source = GetIdleEffectAudioSource();
    source.clip = clip;
    // Volume and loop are set at each start, because the source may still carry those of its last
    // effect.
    source.volume = MusicInfo.EffectValue;
    source.loop = isLoop;
    source.Play();
    auto found = CurrEffectPlayingSources.find(clipName);
    if (found == CurrEffectPlayingSources.end()) {
        found = CurrEffectPlayingSources
                    .emplace(std::string(clipName), std::vector<engine::Ref<engine::AudioSource>>{})
                    .first;
    }
    // One name holds several sources when its effect overlaps itself.
    found->second.emplace_back(&source);
}

void MusicUtil::PlayBGMusic(std::string_view clipName) {
    const engine::AudioClip* clip = GetAudioClipByName(clipName);
    // An unknown name leaves the current music playing.
    if (!clip || !_bgSource) return;
    _bgSource->Stop();
    _bgSource->clip = clip;
    _bgSource->Play();
}

void MusicUtil::StopAllEffectMusic() {
    for (auto& [name, sources] : CurrEffectPlayingSources) {
        for (auto& source : sources) {
            // The entries stay listed; CheckEffectFinish drops them once they no longer play.
            if (source) source->Stop();
        }
    }
}

void MusicUtil::StopTargetEffectMusic(std::string_view clipName) {
    auto found = CurrEffectPlayingSources.find(clipName);
    if (found == CurrEffectPlayingSources.end()) return;
    auto& sources = found->second;
    while (!sources.empty()) {
        if (sources.back()) sources.back()->Stop();
        // The emptied list stays in the map and is used again when the clip is next played.
        sources.pop_back();
    }
}

void MusicUtil::Update() {
    CheckEffectFinish();
}

void MusicUtil::CheckEffectFinish() {
    for (auto& [name, sources] : CurrEffectPlayingSources) {
        // Walking backwards keeps the unvisited indexes valid after an erase: with 0 and 2 of
        // three finished, 2 goes first and 0 is still in place.
        for (std::size_t i = sources.size(); i-- > 0;) {
            engine::AudioSource* source = sources[i].Get();
            if (source && source->IsPlaying()) continue;
            if (source) source->SetEnabled(false);
            sources.erase(sources.begin() + static_cast<std::ptrdiff_t>(i));
        }
    }
    // This catches idle sources that no list names, such as those StopTargetEffectMusic has
    // dropped or that have not played yet.
    for (auto& source : AllEffectSources) {
        if (source && !source->IsPlaying()) source->SetEnabled(false);
    }
}

void MusicUtil::SetBgMusicSwitch(bool isOpen) {
    MusicInfo.IsBgMusic = isOpen;
    SetLocalData();
    // Both mutes are applied again, so after StopAllMusic this call also brings back the effects
    // if their switch is on.
    CheckMusicInfo();
}

void MusicUtil::SetEffectMusicSwitch(bool isOpen) {
    MusicInfo.IsEffectMusic = isOpen;
    SetLocalData();
    CheckMusicInfo();
}

void MusicUtil::SetShakeSwitch(bool isOpen) {
    MusicInfo.IsShake = isOpen;
    SetLocalData();
}

void MusicUtil::SetBgMusicValue(float value, bool isKeep) {
    MusicInfo.BGValue = value;
    if (_bgSource) _bgSource->SetVolume(value);
    // Without isKeep the value stays in memory, yet a later SetLocalData writes it too, since it
    // saves the whole record.
    if (isKeep) SetLocalData();
}

void MusicUtil::SetEffectMusicValue(float value, bool isKeep) {
    MusicInfo.EffectValue = value;
    if (isKeep) SetLocalData();
}

void MusicUtil::CheckMusicInfo() {
    SetBgMute(!MusicInfo.IsBgMusic);
    SetEffectMute(!MusicInfo.IsEffectMusic);
}

void MusicUtil::StopAllMusic() {
    // Playback goes on unheard; CheckMusicInfo lifts the mute where the switch is on.
    SetBgMute(true);
    SetEffectMute(true);
}

void MusicUtil::SetBgMute(bool mute) {
    if (_bgSource) _bgSource->SetMute(mute);
}

void MusicUtil::SetEffectMute(bool mute) {
    for (auto& source : AllEffectSources) {
        if (source) source->SetMute(mute);
    }
}

}  // namespace Lumo
