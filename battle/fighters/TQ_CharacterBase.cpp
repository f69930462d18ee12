/*
 * Turns the nearest enemy into timed shots. Update refreshes the target, then either advances the
 * attack timer or falls back to walking; Attack plays the pose and passes the target through
 * CreateWeapon to LaunchWeapon. Subclasses supply the projectile, the attack rate, the damage and
 * the movement.
 */
#include "battle/fighters/TQ_CharacterBase.h"

#include "battle/level/BattleLinks.h"
#include "battle/level/BattleSpace.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/shots/TQ_WeaponBase.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/tween/tween.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"

namespace {
// Shooting on the walk aims this far past the target.
constexpr engine::Vec3 kWalkingAim{3, 0, 0};
}  // namespace

void TQ_CharacterBase::Update() {
    FindEnemy();
    if (_enemy) {
        PreparatoryAttack();
        // A standing fighter stops here; one that shoots on the walk goes on to Move.
        if (_isPlayAnim) return;
    } else if (_state != AnimState::walk) {
        // Losing the target drops the period begun, so the next fight starts its timer from 0.
        _attackSpeed = 0;
        _isWeapon = false;
        _isAttackAnim = false;
        if (_anim) _anim->timeScale = 1;
        PlayAnim(AnimState::walk, true);
    }
    Move();
}

void TQ_CharacterBase::FindEnemy() {
    _enemy.Reset();
    _enemyBaseList.clear();
    const engine::Vec3 here = GetNode().Position();
    // The start value must not be below the reach, or an enemy could be listed and still never be
    // chosen.
    double best = battle::kSearchStart;
    for (const engine::Ref<TQ_EnemyBase>& ref : battle::Level().Enemys()) {
        TQ_EnemyBase* enemy = ref.Get();
        if (!enemy) continue;
        double distance = Lumo::GameTool::GetDis(here, enemy->GetNode().Position());
        if (distance >= battle::kFighterReach || enemy->GetIsDie()) continue;
        _enemyBaseList.push_back(ref);
        if (distance < best) {
            best = distance;
            _enemy = ref;
        }
    }
}

void TQ_CharacterBase::PreparatoryAttack() {
    // Two attacks a second give a period of 0.5 s with the shot at 0.25 s. The rate must not be 0,
    // which is what the base class returns.
    float period = 1 / GetAttackSpeed();
    _attackSpeed += static_cast<float>(engine::DeltaTime());
    if (!_isAttackAnim) {
        _isAttackAnim = true;
        CancelInvoke("SetIdle");
        if (_anim) _anim->timeScale = 1;
        PlayAnim(AnimState::stand, true);
    }
    // _isWeapon, set by Attack, limits this to one shot a period.
    if (!_isWeapon && _attackSpeed >= period * kShotAt) Attack();
    if (_attackSpeed >= period) {
        _attackSpeed = 0;
        _isWeapon = false;
        _isAttackAnim = false;
    }
}

void TQ_CharacterBase::Attack() {
    _isWeapon = true;
    if (_isPlayAnim && _anim) _anim->timeScale = _attackAnimTime;
    PlayAnim(AnimState::attack, false);
    CancelInvoke("SetIdle");
    Invoke("SetIdle", kIdleAfterShot, [this] { SetIdle(); });
    if (TQ_EnemyBase* target = _enemy.Get()) CreateWeapon(TQ_EnemyTarget::Of(*target), 0);
}

void TQ_CharacterBase::SetIdle() {
    if (_anim) _anim->timeScale = 1;
    PlayAnim(AnimState::stand, true);
}

void TQ_CharacterBase::PlayAnim(AnimState state, bool isLoop) {
    if (!_isPlayAnim) return;
    _state = state;
    if (_anim) _anim->Play(AnimName(state), isLoop);
}

void TQ_CharacterBase::SetIsPlayAnim(bool isPlayAnim, AnimState state) {
    _isPlayAnim = isPlayAnim;
    _state = state;
    // Played directly, because PlayAnim ignores calls while _isPlayAnim is false.
    if (_anim) _anim->Play(AnimName(state), true);
    _offset = isPlayAnim ? engine::Vec3{0, 0, 0} : kWalkingAim;
}

void TQ_CharacterBase::CreateWeapon(TQ_EnemyTarget target, float delay) {
    if (delay <= 0) {
        LaunchWeapon(target);
        return;
    }
    // The fighter may be gone after the delay, so it is looked up again.
    engine::Ref<TQ_CharacterBase> self = this;
    engine::tween::DelayedCall(delay, [self, target] {
        if (TQ_CharacterBase* fighter = self.Get()) fighter->LaunchWeapon(target);
    });
}

void TQ_CharacterBase::LaunchWeapon(const TQ_EnemyTarget& target) {
    TQ_WeaponBase* weapon = GetWeapon();
    if (!weapon) return;
    weapon->GetNode().SetPosition(_weaponPos ? _weaponPos->Position() : GetNode().Position());
    // Crit and damage are worked out at launch, separately for each projectile, so a delayed shot
    // uses the values of that moment.
    bool isCrit = TQ_CalculateInfo::CalculateCrit();
    std::string damage = GetDamage();
    if (isCrit) damage = Lumo::GameTool::ProductString(damage, TQ_CalculateInfo::CalculateCritDmg());
    weapon->Shoot(isCrit, damage, target, _offset);
}

ENGINE_COMPONENT(TQ_CharacterBase);
