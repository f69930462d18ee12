/*
 * Adds to the shared fighter what belongs to the hero: hit points with regeneration, a choice of
 * skin and projectile, extra shots, pets and the camera. PoolAwake sets all this up from the save;
 * after that the inherited Update drives Move, PreparatoryAttack and Attack. Harm and the two
 * AddHp methods change the hit points and keep the bar in step. Once _isDie is set, Move, Attack,
 * Harm and regeneration do nothing until AddHp without arguments clears it.
 */
#include "battle/fighters/TQ_PlayerBase.h"

#include "battle/camera/TQ_BgCtr.h"
#include "battle/camera/TQ_CameraCtr.h"
#include "battle/fighters/TQ_PetBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/shots/TQ_Weapons.h"
#include "engine/assets/assets.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/skeleton/skeleton_player.h"
#include "framework/feedback/HPmask.h"
#include "framework/feedback/HarmCtr.h"
#include "framework/feedback/HarmText.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/sprite/TQ_SpriteCtr.h"

namespace {

// Above the horns of the tallest hero.
constexpr engine::Vec3 kHpBarPlace{0.2, 3.05, 0};
// The hero's bar is green, so that it is told from the enemies' red ones at a glance.
constexpr std::string_view kHeroBarSprite = "Bar_FillGreen";
constexpr double kRegenPeriod = 1;       // seconds
constexpr double kHitFlashFor = 0.5;     // seconds
constexpr double kExtraShotDelay = 0.1;  // seconds between the shots of a double or triple
// The camera leads the walking hero and settles back when it fights.
constexpr double kWalkCameraX = -3;
constexpr double kWalkCameraSlide = 2;   // seconds
constexpr double kFightCameraSlide = 1;  // seconds
// Attack-pose playback speed by hero; other heroes keep the last one set.
constexpr float kArcherPoseSpeed = 1.7f;
constexpr float kCasterPoseSpeed = 1.4f;

// First enemy of the list that is none of those given.
TQ_EnemyBase* FirstOther(const std::vector<engine::Ref<TQ_EnemyBase>>& list, const TQ_EnemyBase* a,
                         const TQ_EnemyBase* b = nullptr) {
    // Goes by list order, not by distance, and passes over references that no longer resolve.
    for (const auto& ref : list) {
        TQ_EnemyBase* enemy = ref.Get();
        if (enemy && enemy != a && enemy != b) return enemy;
    }
    return nullptr;
}

}  // namespace

void TQ_PlayerBase::PoolAwake() {
    _hPmask = Lumo::PoolMgr::GetPoolPre<Lumo::HPmask>(&GetNode(), false);
    if (_hPmask) {
        _hPmask->GetNode().SetLocalPosition(kHpBarPlace);
        if (auto* bar = _hPmask->HpBar ? _hPmask->HpBar->Get<engine::Image>() : nullptr)
            bar->SetSprite(TQ_SpriteCtr::GetSpr(kHeroBarSprite));
        _hPmask->Init();
    }
    _maxHp = _hp = TQ_CalculateInfo::CalculateHp();
    SetPet();
    // Regeneration ticks once a second for as long as the hero is out; the AddHp it calls ignores
    // a dead or full hero.
    InvokeRepeating("HPRecovery", kRegenPeriod, kRegenPeriod,
                    [this] { AddHp(TQ_CalculateInfo::CalculateHpRecovery()); });
    // A timer from an earlier hit is no longer needed, as SetAnim hides the hit overlay itself.
    CancelInvoke("SetHarmObj");
    SetAnim();
}

void TQ_PlayerBase::SetAnim() {
    int hero = battle::Save().HeroIndex;
    // Exactly the chosen hero's skin is left active. With an index outside the list all of them
    // are hidden, and the fields below keep their values.
    for (std::size_t i = 0; i < Anims.size(); ++i) {
        if (Anims[i]) Anims[i]->GetNode().SetActive(static_cast<int>(i) == hero);
    }
    if (hero < 0 || hero >= static_cast<int>(Anims.size()) || !Anims[hero]) return;
    engine::SkeletonAnimation& skin = *Anims[hero];
    _anim = &skin;
    _harmObj = skin.GetNode().Find("Harm");
    if (_harmObj) _harmObj->SetActive(false);
    _weaponPos = skin.GetNode().Find("WeaponPos");
    if (hero == 0 || hero == 1) _attackAnimTime = kArcherPoseSpeed;
    if (hero == 2) _attackAnimTime = kCasterPoseSpeed;
    // A skin changed in mid-game takes up the current pose; the attack pose alone is not looped.
    if (_state != AnimState::empty) skin.Play(AnimName(_state), _state != AnimState::attack);
}

void TQ_PlayerBase::SetIsPlayAnim(bool isPlayAnim, AnimState state) {
    // The pets get the same mode, so their shots also aim ahead during the walking run.
    TQ_CharacterBase::SetIsPlayAnim(isPlayAnim, state);
    for (const auto& pet : _pets) {
        if (pet) pet->SetIsPlayAnim(isPlayAnim, state);
    }
}

void TQ_PlayerBase::Move() {
    if (_isDie) return;
    engine::Vec3 position = GetNode().Position();
    position.x += Speed * engine::DeltaTime();
    GetNode().SetPosition(position);
    // Each time the hero passes the mark, the mark moves on by one step and the background is
    // repositioned, at most once per call.
    if (position.x >= _target) {
        _target += TQ_BgCtr::kStep;
        battle::Background().SetPos();
    }
    // _isCamera remembers that the camera is already ahead, so the slide starts once per walk and
    // not every frame. PreparatoryAttack clears it and slides back. The walking run leaves the
    // camera alone.
    if (_isPlayAnim && !_isCamera) {
        SlideCamera(kWalkCameraX, kWalkCameraSlide);
        _isCamera = true;
    }
}

void TQ_PlayerBase::PreparatoryAttack() {
    TQ_CharacterBase::PreparatoryAttack();
    if (_isCamera) {
        _isCamera = false;
        SlideCamera(0, kFightCameraSlide);
    }
}

void TQ_PlayerBase::SlideCamera(double x, double seconds) {
    battle::Camera().MoveCamera(static_cast<float>(x), static_cast<float>(seconds));
}

void TQ_PlayerBase::Attack() {
    if (_isDie) return;
    TQ_EnemyBase* first = _enemy.Get();
    TQ_CharacterBase::Attack();
    // The triple is rolled only after a double has succeeded.
    if (!first || !TQ_CalculateInfo::CalculateDoubleShots()) return;
    TQ_EnemyBase* second = FirstOther(_enemyBaseList, first);
    bool triple = TQ_CalculateInfo::CalculateTripleShots();
    TQ_EnemyBase* third = nullptr;
    // Extra shots prefer enemies not yet aimed at and fall back to the first. With A alone a
    // triple goes A, A, A; with A and B it goes A, B, A; with A, B and C each gets one.
    if (triple) {
        third = second ? FirstOther(_enemyBaseList, first, second) : first;
        if (!third) third = first;
    }
    // The extra shots follow 0.1 s and 0.2 s after the first, each tied to the life its target has
    // now.
    CreateWeapon(TQ_EnemyTarget::Of(second ? *second : *first), kExtraShotDelay);
    if (third) CreateWeapon(TQ_EnemyTarget::Of(*third), 2 * kExtraShotDelay);
}

TQ_WeaponBase* TQ_PlayerBase::GetWeapon() {
    switch (battle::Save().HeroIndex) {
        case 1: return Lumo::PoolMgr::GetPoolPre<TQ_Weapon2>(nullptr, true);
        case 2: return Lumo::PoolMgr::GetPoolPre<TQ_Weapon3>(nullptr, true);
        // Hero 0 and any index without a case of its own share this projectile.
        default: return Lumo::PoolMgr::GetPoolPre<TQ_Weapon1>(nullptr, true);
    }
}

float TQ_PlayerBase::GetAttackSpeed() {
    return TQ_CalculateInfo::CalculateAttackSpeed();
}

std::string TQ_PlayerBase::GetDamage() {
    return Lumo::GameTool::AdditionString(TQ_CalculateInfo::CalculateDamage(), TextAttack, 1);
}

void TQ_PlayerBase::SetPet() {
    // The old pets go back to the pool first, so the method can be called again after the chosen
    // pets change.
    for (const auto& pet : _pets) {
        if (pet) pet->EnqueueSelf();
    }
    _pets.clear();
    const TQ_SaveInfo& save = battle::Save();
    for (std::size_t slot = 0; slot < save.PetIndex.size() && slot < PetPos.size(); ++slot) {
        int petIndex = save.PetIndex[slot];
        // A slot is left empty when its saved index lies outside the pet records or it has no node
        // to stand on.
        if (petIndex < 0 || petIndex >= static_cast<int>(save.PetInfos.size()) || !PetPos[slot]) continue;
        auto* pet = Lumo::PoolMgr::GetPoolPre<TQ_PetBase>(PetPos[slot].Get(), true);
        if (!pet) continue;
        // A pet back from the pool would keep the place of the slot it last stood in.
        pet->GetNode().SetLocalPosition({0, 0, 0});
        // The record must be set before SetPetPre reads it.
        pet->SetInfo(petIndex);
        pet->SetPetPre();
        _pets.emplace_back(pet);
    }
}

void TQ_PlayerBase::Harm(const std::string& value, bool isCrit) {
    if (_isDie) return;
    if (Lumo::GameTool::IsOrReduceStrings(_hp, value)) {
        _hp = Lumo::GameTool::AdditionString(_hp, value, 0);
        if (_hPmask) _hPmask->SetHpBarAnim(_hp, _maxHp, false, nullptr);
    } else {
        // Set before the level hears of the defeat, so the hero already counts as dead during that
        // call.
        _isDie = true;
        if (_hPmask) _hPmask->SetEmptyHp(nullptr);
        battle::Level().BossFail();
    }
    std::string shown = Lumo::GameTool::NumFormat(Lumo::GameTool::ToString(value, "f0", false));
    _harm = battle::DamageNumbers().CreateHarm(GetNode(), shown, _harm.Get(), isCrit);
    // The hit drops a pending return to the stand pose and undoes the faster playback of the
    // attack pose.
    CancelInvoke("SetIdle");
    if (_anim) _anim->timeScale = 1;
    if (_harmObj) {
        _harmObj->SetActive(true);
        // Each hit restarts the 0.5 s: hits at 0 and 0.3 s keep the overlay on until 0.8 s.
        CancelInvoke("SetHarmObj");
        Invoke("SetHarmObj", kHitFlashFor, [this] {
            if (_harmObj) _harmObj->SetActive(false);
        });
    }
}

// Fills up and revives: the maximum is worked out anew, so upgrades made since the last call
// count.
void TQ_PlayerBase::AddHp() {
    _maxHp = _hp = TQ_CalculateInfo::CalculateHp();
    if (_hPmask) _hPmask->Init();
    _isDie = false;
}

void TQ_PlayerBase::AddHp(const std::string& value) {
    if (_isDie || _hp == _maxHp) return;
    _hp = Lumo::GameTool::AdditionString(_hp, value, 1);
    // Healing stops at the maximum: 95 of 100 plus 10 gives 105, which is cut to 100.
    if (Lumo::GameTool::IsOrReduceStrings(_hp, _maxHp)) {
        _hp = _maxHp;
        if (_hPmask) _hPmask->SetMaxHp(nullptr);
    } else if (_hPmask) {
        _hPmask->SetHpBarAnim(_hp, _maxHp, true, nullptr);
    }
}

std::string TQ_PlayerBase::GetAllPetAttack() {
    std::string sum = "0";
    for (const auto& pet : _pets) {
        if (pet) sum = Lumo::GameTool::AdditionString(sum, pet->GetDamage(), 1);
    }
    // With no pets, or pets that add up to "0", the hero's own damage stands in.
    return sum == "0" ? GetDamage() : sum;
}

ENGINE_COMPONENT(TQ_PlayerBase);
