#pragma once
// The settings page: the music, sound-effect and vibration switches and the language list of the
// framework's settings page, with this game's labels, opened on the language in use.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/sound/PausePanel.h"

namespace engine {
class Text;
}

class TQ_SettingUI : public Lumo::PausePanel {
public:
    engine::Ref<engine::Text> Setting, SFX, Music, shake, Language;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_SettingUI, (Lumo::PausePanel), (Setting, SFX, Music, shake, Language), (), ())
};
