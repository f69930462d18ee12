/*
 * Turns a hit-point ratio into an x scale for two bars, tweened on one and set at once on the
 * other. PoolAwake takes the full scale from the layout, and later targets are shares of it.
 * _isSetHpBarAnim guards the tween of a hit or heal; Init, SetMaxHp and SetEmptyHp kill that
 * tween, so they clear the flag themselves.
 */
#include "framework/feedback/HPmask.h"

#include <charconv>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/graphic.h"
#include "engine/render/render_tweens.h"
#include "engine/tween/tween.h"
#include "framework/tool/GameTool.h"

ENGINE_COMPONENT(Lumo::HPmask);

namespace Lumo {

namespace {

// The ratio the quotient's three decimals give, read with '.' whatever the device's language.
float Ratio(const std::string& hp, const std::string& maxHp) {
    const std::string quotient = GameTool::Division(hp, maxHp);
    // Stays 0 when the quotient can't be read as a number.
    float ratio = 0;
    std::from_chars(quotient.data(), quotient.data() + quotient.size(), ratio);
    return ratio;
}

}  // namespace

void HPmask::PoolAwake() {
    if (HpBar) _hpBar = HpBar->LocalScale();
    _hpBarValue = _hpBar;
}

void HPmask::Init() {
    if (HpBar) {
        engine::tween::KillTweensOf(*HpBar);
        HpBar->SetLocalScale(_hpBar);
    }
    _hpBarValue = _hpBar;
    SetInstantBar();
    Progress = 1;
    _isSetHpBarAnim = false;
}

void HPmask::SetHpBarAnim(const std::string& hp, const std::string& maxHp, bool isAdd,
                          std::function<void()> del) {
    if (_isSetHpBarAnim) return;
    _isSetHpBarAnim = true;
    Progress = Ratio(hp, maxHp);
    // With a full x of 2, 50 of 200 points give 0.25 * 2 = 0.5; y and z keep the full scale.
    _hpBarValue.x = Progress * _hpBar.x;
    MoveBar(std::move(del), true);
    SetInstantBar();
    if (!isAdd) Flash();
}

void HPmask::SetMaxHp(std::function<void()> del) {
    if (HpBar) engine::tween::KillTweensOf(*HpBar);
    Progress = 1;
    _hpBarValue.x = _hpBar.x;
    MoveBar(std::move(del), false);
    SetInstantBar();
    Flash();
    _isSetHpBarAnim = false;
}

void HPmask::SetEmptyHp(std::function<void()> del) {
    if (HpBar) engine::tween::KillTweensOf(*HpBar);
    Progress = 0;
    _hpBarValue.x = 0;
    SetInstantBar();
    MoveBar(std::move(del), false);
    Flash();
    _isSetHpBarAnim = false;
}

// Without a bar, del runs at once. The full and empty moves pass false, so their end can't clear
// the flag of a hit begun since.
void HPmask::MoveBar(std::function<void()> del, bool freeWhenDone) {
    if (!HpBar) {
        if (del) del();
        if (freeWhenDone) _isSetHpBarAnim = false;
        return;
    }
    engine::Ref<HPmask> self(this);
    engine::tween::Scale(*HpBar, _hpBarValue, kBarSeconds)
        .OnComplete([self, del = std::move(del), freeWhenDone] {
            // After a hit, del runs while the flag is still set, so a SetHpBarAnim called from it
            // is ignored.
            if (del) del();
            if (self && freeWhenDone) self->_isSetHpBarAnim = false;
        });
}

void HPmask::SetInstantBar() {
    if (AddHPBar) AddHPBar->SetLocalScale(_hpBarValue);
}

void HPmask::Flash() {
    if (!HarmSpr) return;
    engine::tween::KillTweensOf(*HarmSpr);
    // The sequence carries HarmSpr's id so that the kill above finds it on the next flash.
    auto flash = engine::tween::NewSequence();
    flash.Append(engine::tween::Fade(*HarmSpr, kFlashAlpha, kFlashInSeconds))
        .Append(engine::tween::Fade(*HarmSpr, 0, kFlashOutSeconds))
        .SetTarget(HarmSpr->Id());
}

}  // namespace Lumo
