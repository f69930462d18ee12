#pragma once
// The services layer's own sound manager, the framework's (framework/sound/MusicUtil.h) under
// another name with settings of its own under "Morvel-MusicInfo". Effects never loop, the background
// takes its volume from the settings as it starts, and a short shake asks the device to vibrate.
// The game never uses it: its sounds and settings page go through Lumo::MusicUtil.
//
//     Ruvo::UI::MusicUtil::Instance()->PlayEffectMusic("reward_gold_show", false);
#include <boost/describe.hpp>

#include <string_view>

#include "framework/sound/MusicUtil.h"

namespace Ruvo::UI {

enum class ShakeType { Short = 0, Long = 1 };

class MusicUtil : public Lumo::MusicUtil {
public:
    static constexpr std::string_view MusicKey = "Morvel-MusicInfo";

    // Made on a new scene object "Music" when there is none.
    static MusicUtil* Instance();

    void PlayEffectMusic(std::string_view clipName, bool isCover) {
        Lumo::MusicUtil::PlayEffectMusic(clipName, isCover, false);
    }
    // Starts at the stored background volume, or silent while the background is switched off.
    void PlayBGMusic(std::string_view clipName);
    // Short vibrates when shaking is on; Long does nothing.
    void PlayShake(UI::ShakeType kind);

    BOOST_DESCRIBE_CLASS(MusicUtil, (Lumo::MusicUtil), (), (), ())

protected:
    std::string_view SettingsKey() const override { return MusicKey; }
    void RegisterInstance() override;
};

}  // namespace Ruvo::UI
