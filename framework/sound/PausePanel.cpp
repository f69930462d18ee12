/*
 * Ties the settings page's widgets to MusicUtil and LanguageMgr. PoolAwake connects the buttons
 * and the language list, and Show sets the marks from the stored switches. A click then reads its
 * on mark, passes the opposite value to MusicUtil, which saves it, and redraws both marks. Widgets
 * may be null, and the helpers check for that.
 */
#include "framework/sound/PausePanel.h"

#include <string>
#include <vector>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/ui/button.h"
#include "engine/ui/dropdown.h"
#include "framework/language/LanguageMgr.h"
#include "framework/sound/MusicUtil.h"

ENGINE_COMPONENT(Lumo::PausePanel);

namespace Lumo {

namespace {

void ShowMarks(const engine::Ref<engine::Node>& on, const engine::Ref<engine::Node>& off, bool isOn) {
    if (on) on->SetActive(isOn);
    // The off mark is set against what the on mark shows after the call, and against isOn when
    // there is no on mark.
    if (off) off->SetActive(on ? !on->ActiveSelf() : !isOn);
}

// Whether the switch reads as on: its "on" mark when there is one, else the stored value.
bool MarkedOn(const engine::Ref<engine::Node>& on, bool stored) {
    return on ? on->ActiveSelf() : stored;
}

void Connect(const engine::Ref<engine::Button>& button, std::function<void()> onClick) {
    if (button) button->onClick.AddListener(std::move(onClick));
}

}  // namespace

void PausePanel::PoolAwake() {
    ViewPage::PoolAwake();
    Connect(_bgMusicBtn, [this] { BgMusicOnClick(); });
    Connect(_effectMusicBtn, [this] { EffectMusicOnClick(); });
    Connect(_shakeBtn, [this] { ShakeOnClick(); });
    if (!LanguageBtn) return;
    std::vector<std::string> options;
    for (int column = 0; column < LanguageMgr::LocalizeDataCount(); ++column) {
        const auto at = static_cast<std::size_t>(column);
        // A column past the last name gets an empty label instead of being left out, so the list
        // position passed to SetIndex still equals the column.
        options.emplace_back(at < kLanguageNames.size() ? kLanguageNames[at] : std::string_view());
    }
    LanguageBtn->SetOptions(std::move(options));
    LanguageBtn->onValueChanged.AddListener([](int value) { LanguageMgr::SetIndex(value); });
}

void PausePanel::Show() {
    ViewPage::Show();
    const MusicUtil::LocalMusicInfo& info = MusicUtil::Instance()->MusicInfo;
    ShowMarks(_bgMusicCheck, _bgMusicOff, info.IsBgMusic);
    ShowMarks(_effectMusicCheck, _effectMusicOff, info.IsEffectMusic);
    ShowMarks(_shakeCheck, _shakeOff, info.IsShake);
}

void PausePanel::BgMusicOnClick() {
    MusicUtil& music = *MusicUtil::Instance();
    // The mark outranks the stored switch, so a press flips what the player sees: a shown on mark
    // gives false.
    const bool on = !MarkedOn(_bgMusicCheck, music.MusicInfo.IsBgMusic);
    music.SetBgMusicSwitch(on);
    ShowMarks(_bgMusicCheck, _bgMusicOff, on);
}

void PausePanel::EffectMusicOnClick() {
    MusicUtil& music = *MusicUtil::Instance();
    const bool on = !MarkedOn(_effectMusicCheck, music.MusicInfo.IsEffectMusic);
    music.SetEffectMusicSwitch(on);
    ShowMarks(_effectMusicCheck, _effectMusicOff, on);
}

void PausePanel::ShakeOnClick() {
    MusicUtil& music = *MusicUtil::Instance();
    const bool on = !MarkedOn(_shakeCheck, music.MusicInfo.IsShake);
    // Unlike the two music switches, this one is saved without touching a sound source.
    music.SetShakeSwitch(on);
    ShowMarks(_shakeCheck, _shakeOff, on);
}

}  // namespace Lumo
