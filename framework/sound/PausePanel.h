#pragma once
// Base of the settings page: switches for background music, effects and vibration, each a button with
// an "on" and an "off" mark, and a language list. Every widget is optional; a page template lists
// those it leaves out in optional="...".
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Button;
class Dropdown;
class Node;
}  // namespace engine

namespace Lumo {

class PausePanel : public ViewPage {
public:
    engine::Ref<engine::Button> _bgMusicBtn, _effectMusicBtn, _shakeBtn;
    engine::Ref<engine::Node> _bgMusicCheck, _effectMusicCheck, _shakeCheck;
    engine::Ref<engine::Node> _bgMusicOff, _effectMusicOff, _shakeOff;
    engine::Ref<engine::Dropdown> LanguageBtn;

    // The language list's labels by column.
    static constexpr std::array<std::string_view, 5> kLanguageNames{"中文", "English", "繁体", "한국의",
                                                                    "しろうと"};

    virtual void BgMusicOnClick();
    virtual void EffectMusicOnClick();
    virtual void ShakeOnClick();

    // Wires the buttons and fills the language list; the current language is not preselected here.
    void PoolAwake() override;
    // Shows the page with each mark as its stored switch says.
    void Show() override;
    using ViewPage::Show;

    BOOST_DESCRIBE_CLASS(PausePanel, (ViewPage),
                         (_bgMusicBtn, _effectMusicBtn, _shakeBtn, _bgMusicCheck, _effectMusicCheck,
                          _shakeCheck, _bgMusicOff, _effectMusicOff, _shakeOff, LanguageBtn),
                         (), ())
};

}  // namespace Lumo
