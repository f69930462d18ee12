/*
 * Runs an enemy from one stay in the pool to the next. PoolAwake takes the hit-point bar, Init
 * fills in the numbers of a new life and SetAnim binds a pooled skin; from then on Update walks
 * the enemy or times its attacks. Harm lowers the hit points or hands over to Die, which reports
 * the kill and schedules EnqueueSelf. Hit points and damage are numbers held as strings, so they
 * are compared and added through GameTool.
 */
#include "battle/enemies/TQ_EnemyBase.h"

#include "battle/enemies/TQ_AttackAnimTime.h"
#include "battle/enemies/TQ_EnemyShots.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/BattleSpace.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "engine/skeleton/skeleton_player.h"
#include "engine/tween/tween.h"
#include "framework/feedback/HPmask.h"
#include "framework/feedback/HarmCtr.h"
#include "framework/feedback/HarmText.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/mgr/TQ_Mgr.h"

namespace {

constexpr engine::Vec3 kHpBarPlace{0, 1.5, 0};
// The node of a skin that marks where its hit-point bar rides.
constexpr std::string_view kHpBarMark = "HpBarMark";
constexpr engine::Color kHitTint{1.0f, 0.55f, 0.55f, 1};
constexpr double kHitFlash = 0.15;  // seconds
constexpr engine::Vec3 kHitRecoil{0.12, 0, 0};
constexpr double kDeathFade = 0.4;  // seconds

TQ_PlayerBase* Hero() {
    return battle::Level().Player();
}

}  // namespace

void TQ_EnemyBase::PoolAwake() {
    CreateHpMask();
}

void TQ_EnemyBase::CreateHpMask() {
    _hPmask = Lumo::PoolMgr::GetPoolPre<Lumo::HPmask>(&GetNode(), false);
    if (_hPmask) _hPmask->GetNode().SetLocalPosition(kHpBarPlace);
}

void TQ_EnemyBase::Init(std::string hp, std::string damage, float attackSpeed, float fireRange) {
    ++_life;
    _hp = hp;
    _maxHp = std::move(hp);
    _damage = std::move(damage);
    _isDie = false;
    _fireRange = fireRange;
    // Turns attacks a second into seconds per attack: 2 gives a period of 0.5. The argument must
    // not be 0.
    _attackSpeed = 1 / attackSpeed;
    if (_hPmask) {
        _hPmask->Init();
        // The bar stays hidden until the first hit, when SetHpMask shows it.
        _hPmask->GetNode().SetActive(false);
    }
    // No pose counts as playing yet, so the first Update out of reach sees a change and starts the
    // walk.
    _state = AnimState::empty;
}

void TQ_EnemyBase::SetAnim(Lumo::PoolBase& enemyPre) {
    _enemyPre = &enemyPre;
    _anim = enemyPre.GetNode().GetInChildren<engine::SkeletonPlayer>(true);
    _attackAnimTime = enemyPre.GetNode().GetInChildren<TQ_AttackAnimTime>(true);
    // A length of 0, also used when there is no skeleton, tells Update to show a melee hit effect
    // in place of the pose.
    _attackTime = _anim ? static_cast<float>(_anim->ClipLength(AnimName(AnimState::attack))) : 0;
    // Skins differ in height, so each marks its own place for the bar; one without keeps the class's.
    if (const engine::Node* mark = enemyPre.GetNode().Find(kHpBarMark); mark && _hPmask)
        _hPmask->GetNode().SetLocalPosition(GetNode().InverseTransformPoint(mark->Position()));
    // A reused skin may still be transparent from the fade in Die, so its tweens are stopped and
    // its colour restored. The drawing order grows downwards: y = -1.5 gives 15, y = 2 gives -20.
    if (_anim) {
        engine::tween::KillTweensOf(*_anim);
        _anim->SetColor({1, 1, 1, 1});
        // Nearer the bottom of the road is nearer the viewer, drawn over those behind.
        _anim->sortingOrder = static_cast<int>(-GetNode().Position().y * 10);
    }
}

void TQ_EnemyBase::PlayAnim(AnimState state, bool isLoop) {
    _state = state;
    if (_anim) Lumo::GameTool::PlaySkeletonAddEvent(*_anim, AnimName(state), isLoop, nullptr);
}

void TQ_EnemyBase::SetIdle() {
    PlayAnim(AnimState::stand, true);
}

void TQ_EnemyBase::Update() {
    TQ_PlayerBase* hero = Hero();
    if (_isDie || !hero || hero->GetIsDie()) return;
    double distance = Lumo::GameTool::GetDis(GetNode().Position(), hero->GetNode().Position());
    // Both sides are squared: a fire range of 1 gives 10, which is about 3.2 units.
    if (distance > Reach()) {
        // Starting the clip only on a change of state keeps it from restarting each frame.
        // Clearing _isIdleAnim lets the next arrival in reach start the stand pose.
        if (_state != AnimState::walk) {
            _isIdleAnim = false;
            PlayAnim(AnimState::walk, true);
        }
        Move();
        return;
    }
    // The timer runs only within reach. With a period of 2 s and a wind-up fraction of 0.5, the
    // pose starts at 1 s and the blow or shot comes at 2 s.
    _attackSpeedValue += static_cast<float>(engine::DeltaTime());
    float windUp = _attackAnimTime ? _attackAnimTime->AttackAnimTime : 0;
    if (!_isAttackAnim && _attackSpeedValue >= _attackSpeed * windUp) {
        _isAttackAnim = true;
        if (_attackTime != 0) {
            PlayAnim(AnimState::attack, false);
            // A return to standing left over from the previous attack would cut this pose short.
            CancelInvoke("SetIdle");
            Invoke("SetIdle", _attackTime, [this] { SetIdle(); });
        } else if (IsMelee()) {
            if (auto* hit = Lumo::PoolMgr::GetPoolPre<TQ_HitPs>(nullptr, true)) {
                hit->GetNode().SetPosition(GetNode().Position());
            }
        }
    }
    if (_attackSpeedValue >= _attackSpeed) {
        _attackSpeedValue = 0;
        Attack();
        // Allows the next wind-up; until here the flag holds the pose to one start per period.
        _isAttackAnim = false;
    }
    if (!_isIdleAnim) {
        _isIdleAnim = true;
        PlayAnim(AnimState::stand, true);
    }
}

void TQ_EnemyBase::Move() {
    engine::Vec3 position = GetNode().Position();
    position.x -= Speed * engine::DeltaTime();
    GetNode().SetPosition(position);
}

engine::Vec3 TQ_EnemyBase::GetAttackPos() {
    return GetNode().Position();
}

// Below a fire range of 4 the damage lands at once; from 4 upwards it travels with a projectile.
void TQ_EnemyBase::Attack() {
    TQ_PlayerBase* hero = Hero();
    if (!hero) return;
    if (IsMelee()) {
        hero->Harm(_damage, false);
        return;
    }
    auto* shot = Lumo::PoolMgr::GetPoolPre<TQ_EnemyWeapon>(nullptr, true);
    if (!shot) return;
    shot->GetNode().SetPosition(GetAttackPos());
    if (shot->Ps) shot->Ps->Play();
    // Either object may be gone when the flight ends, so the callback holds references and checks
    // them. The damage is copied at launch, and the shot flies to where the hero stood then.
    engine::Ref<TQ_EnemyWeapon> flying = shot;
    engine::Ref<TQ_PlayerBase> aimed = hero;
    engine::tween::Move(shot->GetNode(), hero->GetNode().Position(), kShotFlight)
        .OnComplete([flying, aimed, damage = _damage] {
            if (TQ_EnemyWeapon* arrived = flying.Get()) {
                if (arrived->Ps) arrived->Ps->Stop();
                if (arrived->Exp) arrived->Exp->Play();
            }
            if (TQ_PlayerBase* target = aimed.Get()) target->Harm(damage, false);
        });
}

void TQ_EnemyBase::SetHpMask() {
    if (_hPmask && !_hPmask->GetNode().ActiveSelf()) _hPmask->GetNode().SetActive(true);
}

void TQ_EnemyBase::Harm(const std::string& value, bool isCrit) {
    // Ignoring hits after death keeps Die from running twice in one life.
    if (_isDie) return;
    SetHpMask();
    // A hit equal to the remaining hit points kills: 10 against 9 leaves 1, 10 against 10 goes to
    // Die.
    if (Lumo::GameTool::IsOrReduceStrings(_hp, value) && _hp != value) {
        _hp = Lumo::GameTool::AdditionString(_hp, value, 0);
        if (_hPmask) _hPmask->SetHpBarAnim(_hp, _maxHp, false, nullptr);
        FlashSkin();
    } else {
        // Die is virtual and need not end the life: the magic lamp's version can call Harm again
        // with the rest of the hit, whose number then appears before this one.
        Die();
    }
    std::string shown = Lumo::GameTool::NumFormat(Lumo::GameTool::ToString(value, "f0", false));
    _harm = battle::DamageNumbers().CreateHarm(GetNode(), shown, _harm.Get(), isCrit);
}

void TQ_EnemyBase::FlashSkin() {
    if (!_anim) return;
    if (Lumo::PoolBase* dress = _enemyPre.Get()) {
        // Knocked back a little, and back in place when the punch ends.
        engine::tween::KillTweensOf(dress->GetNode(), true);
        engine::tween::PunchPosition(dress->GetNode(), kHitRecoil, kHitFlash, 4, 0.5);
    }
    engine::SkeletonPlayer& skin = *_anim;
    // An earlier flash would go on writing its own colour over this one. The target set on the
    // tween below is what lets it be found and stopped.
    engine::tween::KillTweensOf(skin);
    skin.SetColor(kHitTint);
    engine::tween::To([&skin] { return skin.color; }, [&skin](engine::Color c) { skin.SetColor(c); },
                      engine::Color{1, 1, 1, 1}, kHitFlash)
        .SetTarget(skin.Id());
}

// The dead flag comes first, so Update and Harm already ignore this enemy while the kill is
// reported and the skin fades.
void TQ_EnemyBase::Die() {
    _isDie = true;
    RemoveEnemy();
    if (_hPmask) _hPmask->SetEmptyHp(nullptr);
    if (_anim) {
        engine::SkeletonPlayer& skin = *_anim;
        engine::tween::KillTweensOf(skin);
        skin.SetColor(kHitTint);
        engine::tween::To([&skin] { return skin.color; }, [&skin](engine::Color c) { skin.SetColor(c); },
                          engine::Color{1, 1, 1, 0}, kDeathFade)
            .SetTarget(skin.Id());
    }
    // The 0.5 s wait outlasts the 0.4 s fade, so the skin is fully transparent before it goes
    // back.
    Invoke("EnqueueSelf", kGiveBackAfterDeath, [this] { EnqueueSelf(); });
}

void TQ_EnemyBase::RemoveEnemy() {
    // An enemy whose node is not active in the scene is not reported to the level.
    if (GetNode().ActiveInHierarchy()) battle::Level().RemoveEnemy(*this);
}

void TQ_EnemyBase::EnqueueSelf() {
    CancelInvoke("EnqueueSelf");
    // A pending SetIdle would otherwise play a pose after the enemy has gone back.
    CancelInvoke("SetIdle");
    Lumo::PoolBase::EnqueueSelf();
    if (Lumo::PoolBase* skin = _enemyPre.Get()) {
        // The references are dropped before the skin goes back, so a second call cannot return the
        // same skin again.
        _enemyPre.Reset();
        _anim.Reset();
        skin->EnqueueSelf();
    }
}

ENGINE_COMPONENT(TQ_EnemyBase);
