#pragma once
// Every enemy of a level wave and every dungeon target: it walks left until the hero is within its
// reach, then attacks once a period, in melee or with a projectile. Harm is its one damage entry;
// when its hit points run out it dies, reports the kill and goes back to its pool half a second
// later.
#include <boost/describe.hpp>

#include <cstdint>
#include <string>

#include "battle/level/AnimState.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class SkeletonPlayer;
}
namespace Lumo {
class HPmask;
class HarmText;
}  // namespace Lumo
class TQ_AttackAnimTime;

class TQ_EnemyBase : public Lumo::PoolBase {
public:
    // Walking speed in units a second.
    float Speed = 1.5f;

    void PoolAwake() override;
    // Gives the enemy back, then its skin. Also cancels a give-back still pending from its death,
    // so that the object cannot vanish in the middle of its next life.
    void EnqueueSelf() override;

    virtual void SetAnim(Lumo::PoolBase& enemyPre);
    virtual void SetHpMask();
    virtual void Harm(const std::string& value, bool isCrit);
    virtual void CreateHpMask();
    virtual void Die();
    virtual void RemoveEnemy();
    virtual void Move();
    virtual void Attack();
    virtual engine::Vec3 GetAttackPos();

    // Sets up a taken enemy before its skin is bound. The attack timer and the pose flags keep what
    // they held in the object's previous life.
    void Init(std::string hp, std::string damage, float attackSpeed, float fireRange);
    bool GetIsDie() const { return _isDie; }
    void PlayAnim(AnimState state, bool isLoop);
    void SetIdle();
    // Counts the lives of this object: a shot aimed at one life does not land on the next.
    std::uint64_t Life() const { return _life; }
    const std::string& Hp() const { return _hp; }
    const std::string& MaxHp() const { return _maxHp; }
    const std::string& Damage() const { return _damage; }
    float FireRange() const { return _fireRange; }
    AnimState State() const { return _state; }

    BOOST_DESCRIBE_CLASS(TQ_EnemyBase, (Lumo::PoolBase), (Speed), (), ())

protected:
    void Update() override;
    // Squared reach: the enemy attacks once the hero is this close.
    double Reach() const { return _fireRange * kReachPerRange; }
    bool IsMelee() const { return _fireRange < kMeleeBelow; }
    // A short flash of the skin that answers every hit.
    void FlashSkin();

    static constexpr double kReachPerRange = 10;
    static constexpr float kMeleeBelow = 4;
    static constexpr double kGiveBackAfterDeath = 0.5;  // seconds
    static constexpr double kShotFlight = 0.2;          // seconds

    std::string _hp = "0", _damage = "0", _maxHp = "0";
    engine::Ref<Lumo::HPmask> _hPmask;
    float _attackSpeed = 1;       // the attack period, seconds
    float _attackSpeedValue = 0;  // the attack timer
    float _fireRange = 1;
    bool _isDie = false;
    AnimState _state = AnimState::empty;
    engine::Ref<Lumo::PoolBase> _enemyPre;
    engine::Ref<engine::SkeletonPlayer> _anim;
    float _attackTime = 0;  // length of the skin's attack clip, 0 when it has none
    bool _isIdleAnim = false;
    engine::Ref<TQ_AttackAnimTime> _attackAnimTime;
    engine::Ref<Lumo::HarmText> _harm;
    bool _isAttackAnim = false;
    std::uint64_t _life = 0;
};

// An enemy as one shot or skill saw it: it resolves only while that same life goes on.
struct TQ_EnemyTarget {
    engine::Ref<TQ_EnemyBase> enemy;
    std::uint64_t life = 0;

    static TQ_EnemyTarget Of(TQ_EnemyBase& target) { return {&target, target.Life()}; }
    // The enemy while it is still in the life that was aimed at, or nullptr.
    TQ_EnemyBase* Get() const {
        TQ_EnemyBase* found = enemy.Get();
        return found && found->Life() == life ? found : nullptr;
    }
};
