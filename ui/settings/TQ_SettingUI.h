#pragma once
// The settings page: the music, sound-effect and vibration switches and the language list of the
// framework's settings page, with this game's labels, opened on the language in use.
#include <boost/describe.hpp>

#include <array>
#include <string_view>

#include "engine/core/object.h"
#include "framework/sound/PausePanel.h"

namespace engine {
class Text;
}

class TQ_SettingUI : public Lumo::PausePanel {
public:
    // Each language under its own name, in the table's column order.
    static constexpr std::array<std::string_view, 5> kLanguageNames{"简体中文", "English", "繁體中文",
                                                                    "한국어", "日本語"};

    engine::Ref<engine::Text> Setting, SFX, Music, shake, Language;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_SettingUI, (Lumo::PausePanel), (Setting, SFX, Music, shake, Language), (), ())
};
