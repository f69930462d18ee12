/*
 * Each skill here picks its victims when it strikes, so no piece has to arrive first. TQ_Skill6
 * does so on a tick series and keeps its chain in _enemy, TQ_Skill7 on one delayed call, and
 * TQ_Skill9 within Init.
 */
#include "battle/skills/TQ_SkillStrikes.h"

#include "battle/skills/SkillTargets.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/sprite_renderer.h"
#include "engine/tween/tween.h"

namespace {

constexpr double kBoltFade = 0.35;  // seconds

// Lights the piece's sprite and lets it fade; the fade is the piece's own tween.
void FlashSprite(engine::Node& piece) {
    engine::SpriteRenderer* sprite = piece.GetInChildren<engine::SpriteRenderer>(true);
    if (!sprite) return;
    // An earlier fade would otherwise keep writing alpha against the new one.
    engine::tween::KillTweensOf(piece);
    sprite->SetAlpha(1);
    engine::Ref<engine::SpriteRenderer> lit = sprite;
    // A virtual tween drives a bare number; SetTarget with the piece's id is what lets
    // KillTweensOf find this fade.
    engine::tween::Virtual(1, 0, kBoltFade, [lit](double alpha) {
        if (engine::SpriteRenderer* s = lit.Get()) s->SetAlpha(static_cast<float>(alpha));
    }).SetTarget(piece.Id());
}

}  // namespace

void TQ_Skill6::Init() {
    TQ_SkillBase::Init();
    StartRowTicks(0, Row().DamageTime, [this] { Attack(); });
}

void TQ_Skill6::Attack() {
    CountRowTick();
    if (Target) engine::tween::KillTweensOf(Target->GetNode());
    TQ_EnemyBase* target = battle::skills::NextInChain(Here(), _enemy);
    // The tick is already counted, so one without a target in reach is spent, and _enemy stays as
    // it was.
    if (!target || !InReach(*target)) return;
    _enemy.push_back(TQ_EnemyTarget::Of(*target));
    if (Target) {
        PlayAt(*Target, target->GetNode().Position());
        FlashSprite(Target->GetNode());
    }
    Strike(*target);
}

void TQ_Skill7::Init() {
    TQ_SkillBase::Init();
    // Pending under the tick name, the blast is dropped by CancelAllInvokes in EnqueueSelf.
    if (HasRow()) Invoke(std::string(kTickCall), kFuse, [this] { Attack(); });
}

void TQ_Skill7::Attack() {
    if (Ps) Ps->Play();
    StrikeAll();
}

void TQ_Skill9::Init() {
    TQ_SkillBase::Init();
    if (!HasRow()) return;
    TQ_EnemyBase* target = battle::skills::Nearest(Here());
    // Only the nearest enemy is tested; when it is out of reach the cast strikes nobody.
    if (!target || !InReach(*target)) return;
    if (Target) {
        Target->SetPosition(target->GetNode().Position());
        ShowPiece(*Target);
        FlashSprite(*Target);
    }
    Strike(*target);
}

ENGINE_COMPONENT(TQ_Skill6);
ENGINE_COMPONENT(TQ_Skill7);
ENGINE_COMPONENT(TQ_Skill9);
