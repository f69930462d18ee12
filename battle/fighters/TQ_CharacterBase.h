#pragma once
// What the hero and its pets share: each frame they look for the nearest living enemy within reach,
// and while they have one an attack timer fires one shot a period; with none they walk.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "battle/enemies/TQ_EnemyBase.h"
#include "battle/level/AnimState.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Node;
class SkeletonPlayer;
}  // namespace engine
class TQ_WeaponBase;

class TQ_CharacterBase : public Lumo::PoolBase {
public:
    // true: stand and shoot; false: shoot while walking (the gold-mine run).
    virtual void SetIsPlayAnim(bool isPlayAnim, AnimState state);
    virtual void Move() {}
    // The attack timer: the shot comes half a period after the period begins.
    virtual void PreparatoryAttack();
    virtual void Attack();
    virtual TQ_WeaponBase* GetWeapon() { return nullptr; }
    // Attacks a second.
    virtual float GetAttackSpeed() { return 0; }
    virtual std::string GetDamage() { return "0"; }

    // Rebuilds the in-reach list and picks the nearest; ties keep the enemy met first.
    void FindEnemy();
    // Added to the target's position for shots: (3, 0, 0) while shooting on the walk.
    engine::Vec3 GetOffSet() const { return _offset; }
    void PlayAnim(AnimState state, bool isLoop);
    // Fires the fighter's projectile at a target after `delay` seconds (at once for 0).
    void CreateWeapon(TQ_EnemyTarget target, float delay);
    void SetIdle();

    TQ_EnemyBase* Target() const { return _enemy.Get(); }
    const std::vector<engine::Ref<TQ_EnemyBase>>& InReach() const { return _enemyBaseList; }
    bool IsPlayAnim() const { return _isPlayAnim; }
    AnimState State() const { return _state; }

    BOOST_DESCRIBE_CLASS(TQ_CharacterBase, (Lumo::PoolBase), (), (), ())

protected:
    void Update() override;
    void LaunchWeapon(const TQ_EnemyTarget& target);

    static constexpr double kIdleAfterShot = 0.2;  // seconds
    static constexpr double kShotAt = 0.5;         // of the period

    engine::Ref<engine::Node> _weaponPos;
    engine::Ref<engine::SkeletonPlayer> _anim;
    float _attackSpeed = 0;     // seconds into the current period
    float _attackAnimTime = 0;  // playback speed of the attack pose
    AnimState _state = AnimState::empty;
    engine::Ref<TQ_EnemyBase> _enemy;
    std::vector<engine::Ref<TQ_EnemyBase>> _enemyBaseList;
    bool _isPlayAnim = true;
    bool _isWeapon = false;
    bool _isAttackAnim = false;
    engine::Vec3 _offset{0, 0, 0};
};
