/*
 * Each Init starts a series through StartRowTicks whose ticks hand Ps to AreaTick; the skills
 * differ in first delay, period and, for TQ_Skill14, where Ps stands.
 */
#include "battle/skills/TQ_SkillWaves.h"

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/particles/particle_effect.h"

void TQ_Skill13::Init() {
    TQ_SkillBase::Init();
    StartRowTicks(0, kPulse, [this] { AreaTick(Ps.Get()); });
}

void TQ_Skill14::Init() {
    TQ_SkillBase::Init();
    StartRowTicks(Row().DamageTime, Row().DamageTime, [this] { Attack(); });
}

void TQ_Skill14::Attack() {
    // Moved before AreaTick gets the effect, so each tick uses the new spot; y and z go back to 0.
    if (Ps) Ps->GetNode().SetLocalPosition({engine::RandomFloat(kNearest, kFarthest), 0, 0});
    AreaTick(Ps.Get());
}

void TQ_Skill15::Init() {
    TQ_SkillBase::Init();
    StartRowTicks(Row().DamageTime, Row().DamageTime, [this] { AreaTick(Ps.Get()); });
}

ENGINE_COMPONENT(TQ_Skill13);
ENGINE_COMPONENT(TQ_Skill14);
ENGINE_COMPONENT(TQ_Skill15);
ENGINE_COMPONENT(TQ_Skill16);
ENGINE_COMPONENT(TQ_Skill17);
ENGINE_COMPONENT(TQ_Skill18);
ENGINE_COMPONENT(TQ_Skill19);
ENGINE_COMPONENT(TQ_Skill20);
