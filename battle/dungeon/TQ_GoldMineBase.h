#pragma once
// The gold mine's runner: it flees a few units ahead of the hero, who shoots it on the walk, and
// never turns to fight. The HUD counts the gold earned so far, in proportion to the hit points
// taken.
#include <boost/describe.hpp>

#include "battle/enemies/TQ_EnemyBase.h"

class TQ_GoldMineBase : public TQ_EnemyBase {
public:
    // Where it runs, from the hero.
    static constexpr engine::Vec3 kAhead{5, 0, 0};

    // The gold of a whole run at the run's difficulty; set when a run takes the runner.
    void SetReward(std::string reward) { _reward = std::move(reward); }
    const std::string& Reward() const { return _reward; }
    // The gold earned so far, as the HUD shows it.
    std::string Earned() const;

    void Harm(const std::string& value, bool isCrit) override;
    void RemoveEnemy() override;
    void Move() override;

    BOOST_DESCRIBE_CLASS(TQ_GoldMineBase, (TQ_EnemyBase), (), (), ())

private:
    std::string _reward = "0";
};
