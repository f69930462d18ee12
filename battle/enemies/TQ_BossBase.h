#pragma once
// The enemy of a level's boss wave: the handbook's boss bonus scales every hit it takes.
#include "battle/enemies/TQ_EnemyBase.h"

class TQ_BossBase : public TQ_EnemyBase {
public:
    void Harm(const std::string& value, bool isCrit) override;
    void CreateHpMask() override;
    BOOST_DESCRIBE_CLASS(TQ_BossBase, (TQ_EnemyBase), (), (), ())
};
