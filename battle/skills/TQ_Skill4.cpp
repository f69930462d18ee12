/*
 * Applies a timed attack-speed bonus through one TQ_AttackSpeedBuff shared by the whole program.
 * Init writes the bonus and lights the hero's Fire; EnqueueSelf must undo both, because neither
 * belongs to this object.
 */
#include "battle/skills/TQ_Skill4.h"

#include <charconv>

#include "battle/fighters/TQ_PlayerBase.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "game/calc/TQ_CalculateInfo.h"

namespace {

// A decimal text with '.' as the mark, whatever the device's language; 0 when it is not a number.
float ParseDecimal(const std::string& text) {
    float value = 0;
    // Reading stops at the first character that does not fit, so "1.5x" gives 1.5; empty text or a
    // number too large for a float gives 0.
    auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    return error == std::errc() ? value : 0;
}

}  // namespace

float TQ_Skill4::AttackSpeed() {
    return engine::Single<TQ_AttackSpeedBuff>().AttackSpeed;
}

void TQ_Skill4::Init() {
    TQ_SkillBase::Init();
    // Must follow the base Init, which sets the lifetime to MinCD.
    _targetTime = Row().CoolDown;
    SetFire(true);
    if (Ps) Ps->Play();
    engine::Single<TQ_AttackSpeedBuff>().AttackSpeed = ParseDecimal(Row().Damage);
}

void TQ_Skill4::EnqueueSelf() {
    SetFire(false);
    engine::Single<TQ_AttackSpeedBuff>().AttackSpeed = 0;
    TQ_SkillBase::EnqueueSelf();
}

void TQ_Skill4::SetFire(bool burning) {
    TQ_PlayerBase* hero = Hero();
    if (hero && hero->Fire) hero->Fire->SetActive(burning);
}

ENGINE_COMPONENT(TQ_Skill4);
