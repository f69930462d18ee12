#pragma once
// The equipped skills that shoot: each frame a shot timer grows, and once it has reached the row's
// AttackInterVal and an enemy is within reach, a piece flies to the nearest enemy and strikes it on
// arrival. Without a target the timer keeps growing, so the next shot leaves the moment one comes in
// reach.
#include <boost/describe.hpp>

#include <vector>

#include "battle/skills/TQ_SkillBase.h"
#include "engine/core/object.h"

namespace engine {
class Node;
class ParticleEffect;
}  // namespace engine
namespace Lumo {
class CoinChipAnim;
}

// Darts, taken in turn from Bullets, fly from Main to the target (plus the hero's aim offset). The
// shot timer and the next dart carry over from one cast to the next.
class TQ_Skill1 : public TQ_SkillBase {
public:
    static constexpr double kFlight = 0.3;  // seconds

    engine::Ref<engine::Node> Main;
    std::vector<engine::Ref<engine::Node>> Bullets;

    void Init() override;
    void SkillUpdate() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill1, (TQ_SkillBase), (Main, Bullets), (), ())

private:
    void Shoot(TQ_EnemyBase& target);

    int _index = 0;
    float _attackSpeed = 0;
};

// Coins, one a shot and at most nine a cast, scatter from the hero's feet and swing over to the
// target; Ps bursts where a coin lands.
class TQ_Skill2 : public TQ_SkillBase {
public:
    static constexpr int kMaxShots = 9;
    static constexpr float kFlight = 0.8f;  // the coins' flight time, seconds
    // While the hero shoots walking, coins aim this far beyond the target.
    static constexpr double kWalkingLead = 6;

    std::vector<engine::Ref<Lumo::CoinChipAnim>> Coins;
    engine::Ref<engine::ParticleEffect> Ps;

    void Init() override;
    void SkillUpdate() override;

    BOOST_DESCRIBE_CLASS(TQ_Skill2, (TQ_SkillBase), (Coins, Ps), (), ())

private:
    void Shoot(TQ_EnemyBase& target);

    int _index = 0;
    float _attackSpeed = 0;
};
