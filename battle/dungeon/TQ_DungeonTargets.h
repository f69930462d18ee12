#pragma once
// The plain dungeon targets: the feudal lord of the ten boss rounds, the goblins of the village and
// their house. Each fights as a level enemy does, but its death is a dungeon round's business: no
// gold and no kill task. The house carries its own picture, stands still and never attacks; a hit
// shakes it.
#include "battle/enemies/TQ_EnemyBase.h"

class TQ_FeudalLordBase : public TQ_EnemyBase {
public:
    void RemoveEnemy() override;
    BOOST_DESCRIBE_CLASS(TQ_FeudalLordBase, (TQ_EnemyBase), (), (), ())
};

class TQ_GoblinBase : public TQ_EnemyBase {
public:
    void RemoveEnemy() override;
    BOOST_DESCRIBE_CLASS(TQ_GoblinBase, (TQ_EnemyBase), (), (), ())
};

class TQ_GoblinHouseBase : public TQ_EnemyBase {
public:
    static constexpr double kShakeSeconds = 0.2;
    static constexpr double kShakeScale = 0.08;

    // The house's picture.
    engine::Ref<engine::Node> House;

    void RemoveEnemy() override;
    void Harm(const std::string& value, bool isCrit) override;
    BOOST_DESCRIBE_CLASS(TQ_GoblinHouseBase, (TQ_EnemyBase), (House), (), ())

protected:
    // Neither walks nor attacks.
    void Update() override {}
};
