/*
 * Runs the life of a skill object. Initialize zeroes the clock, and each Update lets the derived
 * skill act, advances the clock and hands the object back once _targetTime is reached. The tick
 * helpers share one named call together with _count and _enemy, so an object runs one series at a
 * time, and starting another replaces it.
 */
#include "battle/skills/TQ_SkillObject.h"

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"

namespace {

void KillTweensInTree(engine::Node& node) {
    engine::tween::KillTweensOf(node);
    // Tweens may be bound to a component instead of its node, so both are cleared at each level.
    for (const auto& component : node.Components()) engine::tween::KillTweensOf(*component);
    for (std::size_t i = 0; i < node.ChildCount(); ++i) KillTweensInTree(node.Child(i));
}

void PlayEffectsIn(engine::Node& piece) {
    for (engine::ParticleEffect* effect : piece.GetAllInChildren<engine::ParticleEffect>()) effect->Play();
}

}  // namespace

void TQ_SkillObject::Initialize() {
    _time = 0;
    Lumo::PoolBase::Initialize();
}

void TQ_SkillObject::EnqueueSelf() {
    CancelAllInvokes();
    // Only an early return cuts flights short: with _targetTime 2, a return at 1.2 stops them,
    // while the one from Update at 2.0 or later lets them finish.
    if (_time < _targetTime) StopFlights();
    Lumo::PoolBase::EnqueueSelf();
}

void TQ_SkillObject::StopFlights() {
    for (std::size_t i = 0; i < GetNode().ChildCount(); ++i) KillTweensInTree(GetNode().Child(i));
}

void TQ_SkillObject::Update() {
    SkillUpdate();
    // Added after SkillUpdate, so the skill still acts in the frame that uses up its lifetime.
    _time += static_cast<float>(engine::DeltaTime());
    if (_time >= _targetTime) EnqueueSelf();
}

void TQ_SkillObject::StartTicks(double firstDelay, double period, std::function<void()> tick) {
    CancelInvoke(kTickCall);
    _count = 0;
    _enemy.clear();
    InvokeRepeating(std::string(kTickCall), firstDelay, period, std::move(tick));
}

bool TQ_SkillObject::CountTick(int times) {
    // With `times` 3 the calls return false, false, true; with 0 or less the first call already
    // ends the series.
    if (++_count < times) return false;
    CancelInvoke(kTickCall);
    return true;
}

TQ_PlayerBase* TQ_SkillObject::Hero() const {
    return battle::Level().Player();
}

engine::Vec3 TQ_SkillObject::AimOffset() const {
    TQ_PlayerBase* hero = Hero();
    return hero ? hero->GetOffSet() : engine::Vec3{0, 0, 0};
}

engine::Vec3 TQ_SkillObject::Here() const {
    return GetNode().Position();
}

void TQ_SkillObject::ShowPiece(engine::Node& piece) {
    piece.SetActive(true);
    PlayEffectsIn(piece);
}

void TQ_SkillObject::HidePiece(engine::Node& piece) {
    piece.SetActive(false);
}

void TQ_SkillObject::PlayAt(engine::ParticleEffect& effect, engine::Vec3 at) {
    effect.GetNode().SetPosition(at);
    effect.Play();
}

ENGINE_COMPONENT(TQ_SkillObject);
