#pragma once
// The game's one sound manager: a looping background source and effect sources, ten at start and one
// more whenever all are busy. Clips are played by name from the packaged folder "Audio"; the player's
// switches and volumes are kept under the preferences key "Zuv-MusicInfo" as
// {"BGValue":1.0,"EffectValue":1.0,"IsBgMusic":true,"IsEffectMusic":true,"IsShake":true}.
//
//     Lumo::MusicUtil::Instance()->PlayEffectMusic("gold", false, false);
//
// A switched-off background still plays, muted, so that switching it on resumes where it is.
#include <boost/describe.hpp>

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"

namespace engine {
class AudioSource;
struct AudioClip;
}  // namespace engine

namespace Lumo {

class MusicUtil : public engine::Component {
public:
    static constexpr std::string_view MusicKey = "Zuv-MusicInfo";
    static constexpr std::string_view ResoureAuidoPath = "Audio";
    static constexpr int kEffectSourceCount = 10;

    struct LocalMusicInfo {
        float BGValue = 1;
        float EffectValue = 1;
        bool IsBgMusic = true;
        bool IsEffectMusic = true;
        bool IsShake = true;
    };
    enum class ShakeType { Short, Long };

    // The sound manager, made on a new scene object "Music" when there is none.
    static MusicUtil* Instance();

    LocalMusicInfo MusicInfo;

    // Plays an effect, unless effects are off or there is no such clip; isCover stops the others first.
    void PlayEffectMusic(std::string_view clipName, bool isCover, bool isLoop);
    // Replaces and plays the background clip; an unknown name is ignored.
    void PlayBGMusic(std::string_view clipName);
    void StopAllEffectMusic();
    void StopTargetEffectMusic(std::string_view clipName);
    // These store the switch, save, and mute or unmute.
    void SetBgMusicSwitch(bool isOpen);
    void SetEffectMusicSwitch(bool isOpen);
    void SetShakeSwitch(bool isOpen);
    // The background volume applies at once; effect volumes to effects started afterwards. Saved only
    // with isKeep.
    void SetBgMusicValue(float value, bool isKeep);
    void SetEffectMusicValue(float value, bool isKeep);
    // Mutes what is switched off and unmutes the rest.
    void CheckMusicInfo();
    // Mutes everything without changing the switches.
    void StopAllMusic();
    // No game event makes the device vibrate; the switch is only stored.
    void PlayShake() {}

    engine::AudioSource* BgSource() const;
    std::size_t EffectSourceCount() const { return AllEffectSources.size(); }
    bool HasClip(std::string_view name) const { return AllClip.contains(std::string(name)); }

    BOOST_DESCRIBE_CLASS(MusicUtil, (), (), (), ())

protected:
    void OnCreate() override;
    // A twin manager with settings of its own (the services layer's) answers these two itself.
    virtual std::string_view SettingsKey() const { return MusicKey; }
    virtual void RegisterInstance();
    // Sources that have finished are disabled, and can be taken again.
    void Update() override;

private:
    void GetLocalData();
    void SetLocalData();
    void getAllClip();
    void SetBgMute(bool mute);
    void SetEffectMute(bool mute);
    const engine::AudioClip* GetAudioClipByName(std::string_view name) const;
    engine::AudioSource& GetIdleEffectAudioSource();
    engine::AudioSource& AddEffectSource();
    void CheckEffectFinish();

    std::map<std::string, const engine::AudioClip*, std::less<>> AllClip;
    engine::Ref<engine::AudioSource> _bgSource;
    std::vector<engine::Ref<engine::AudioSource>> AllEffectSources;
    std::map<std::string, std::vector<engine::Ref<engine::AudioSource>>, std::less<>>
        CurrEffectPlayingSources;
};

BOOST_DESCRIBE_STRUCT(MusicUtil::LocalMusicInfo, (),
                      (BGValue, EffectValue, IsBgMusic, IsEffectMusic, IsShake))

}  // namespace Lumo
