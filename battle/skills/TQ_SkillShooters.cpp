/*
 * Both skills poll ShotTarget each frame, handing it their own _attackSpeed, and launch a piece
 * when it returns an enemy. The launch copies the target into a TQ_EnemyTarget and holds the piece
 * and the skill through Refs. The landing callback tests those Refs before using them, hides the
 * piece and then strikes the copied target.
 */
#include "battle/skills/TQ_SkillShooters.h"

#include <cmath>
#include <numbers>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/particles/particle_effect.h"
#include "engine/tween/tween.h"
#include "framework/feedback/CoinChipAnim.h"

void TQ_Skill1::Init() {
    TQ_SkillBase::Init();
    for (const auto& bullet : Bullets) {
        if (bullet) HidePiece(*bullet);
    }
}

void TQ_Skill1::SkillUpdate() {
    // Shoot takes _index modulo the size, which would divide by zero on an empty list.
    if (Bullets.empty()) return;
    if (TQ_EnemyBase* target = ShotTarget(_attackSpeed)) Shoot(*target);
}

void TQ_Skill1::Shoot(TQ_EnemyBase& target) {
    // With 3 darts and _index 2, dart 2 flies and _index wraps to 0. It has moved on before the
    // null test, so an empty slot costs a shot but can't block the rotation.
    _index %= static_cast<int>(Bullets.size());
    engine::Node* bullet = Bullets[static_cast<std::size_t>(_index)].Get();
    _index = (_index + 1) % static_cast<int>(Bullets.size());
    if (!bullet) return;
    // With few darts this one may still be in flight; its old move would go on pulling it away
    // from the new path.
    engine::tween::KillTweensOf(*bullet);
    bullet->SetPosition(Main ? Main->Position() : Here());
    const engine::Vec3 to = target.GetNode().Position() + AimOffset();
    const engine::Vec3 from = bullet->Position();
    // In degrees: a target 3 right and 3 up gives atan2(3, 3), so 45.
    bullet->SetLocalAngle(std::atan2(to.y - from.y, to.x - from.x) * 180 / std::numbers::pi);
    ShowPiece(*bullet);
    engine::Ref<engine::Node> flying = bullet;
    engine::Ref<TQ_Skill1> self = this;
    const TQ_EnemyTarget aimed = TQ_EnemyTarget::Of(target);
    engine::tween::Move(*bullet, to, kFlight).OnComplete([self, flying, aimed] {
        if (engine::Node* piece = flying.Get()) HidePiece(*piece);
        if (TQ_Skill1* skill = self.Get()) skill->Strike(aimed);
    });
}

void TQ_Skill2::Init() {
    TQ_SkillBase::Init();
    _index = 0;
    // A coin of the last cast may still be on its way: it is called back with the others.
    for (const auto& coin : Coins) {
        if (!coin) continue;
        engine::tween::KillTweensOf(coin->GetNode());
        HidePiece(coin->GetNode());
    }
}

void TQ_Skill2::SkillUpdate() {
    // The lower limit wins: 5 coins give 5 shots, 12 coins give 9.
    if (_index >= kMaxShots || _index >= static_cast<int>(Coins.size())) return;
    if (TQ_EnemyBase* target = ShotTarget(_attackSpeed)) Shoot(*target);
}

void TQ_Skill2::Shoot(TQ_EnemyBase& target) {
    // The index advances even for an empty slot, which therefore uses up one of the cast's shots.
    Lumo::CoinChipAnim* coin = Coins[static_cast<std::size_t>(_index++)].Get();
    if (!coin) return;
    engine::Vec3 to = target.GetNode().Position();
    // The offset only tells whether to lead; its size is not used. A target at x 10 is aimed at x
    // 16.
    if (AimOffset() != engine::Vec3{0, 0, 0}) to.x += kWalkingLead;
    coin->GetNode().SetLocalPosition({0, 0, 0});
    ShowPiece(coin->GetNode());
    engine::Ref<Lumo::CoinChipAnim> flying = coin;
    engine::Ref<TQ_Skill2> self = this;
    const TQ_EnemyTarget aimed = TQ_EnemyTarget::Of(target);
    coin->Move(
        to,
        [self, flying, aimed] {
            Lumo::CoinChipAnim* landed = flying.Get();
            if (landed) HidePiece(landed->GetNode());
            TQ_Skill2* skill = self.Get();
            if (!skill) return;
            if (skill->Ps && landed) PlayAt(*skill->Ps, landed->GetNode().Position());
            skill->Strike(aimed);
        },
        kFlight);
}

ENGINE_COMPONENT(TQ_Skill1);
ENGINE_COMPONENT(TQ_Skill2);
