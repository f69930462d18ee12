#pragma once
// The magic lamp: a target that never dies. Each time its hit points run out it passes a difficulty,
// comes back stronger with new chests for the trial, and takes what was left of the hit on its new
// hit points. The HUD shows its hit points; its own bar stays hidden. At the last difficulty it
// fills up again, with no chest and without the rest of the hit.
#include <boost/describe.hpp>

#include "battle/enemies/TQ_EnemyBase.h"

class TQ_MagicLampTrialBase : public TQ_EnemyBase {
public:
    // Where its shots start, from the lamp.
    engine::Vec3 Offset{0, 0, 0};

    void Initialize() override;
    void SetHpMask() override {}
    void Harm(const std::string& value, bool isCrit) override;
    void Die() override;
    engine::Vec3 GetAttackPos() override;

    // New strength for a new difficulty: full hit points, the same life, so shots under way land.
    void Refill(std::string hp, std::string damage, float fireRange);
    // The damage dealt in this trial.
    const std::string& TotalDamage() const { return _totalDamage; }

    BOOST_DESCRIBE_CLASS(TQ_MagicLampTrialBase, (TQ_EnemyBase), (Offset), (), ())

private:
    std::string _value = "0";
    std::string _totalDamage = "0";
    std::string _superfluousDamage = "0";
};
