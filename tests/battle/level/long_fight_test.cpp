// A long fight reuses its objects: once the pools hold enough, the scene stops growing.
#include "battle/battle_fixture.h"

namespace battle::testing {
namespace {

using LongFight = BattleTest;

TEST_F(LongFight, MakesNoNewObjectsOnceThePoolsAreWarm) {
    Stat(kAttack) = "100000";
    Stat(kAttackSpeed) = "4";
    Stat(kDoubleShot) = "1";
    Stat(kTripleShot) = "1";
    Save().PetInfos = {Pet(0, "1", 2), Pet(1, "1", 2)};
    Save().PetIndex = {0, 1};
    Start();
    // Lose once, so that the level is farmed round and round.
    Hero().Harm("1000000", false);
    Run(60);
    const int warm = SceneNodes();
    const std::size_t killsWarm = log.gold.size();
    Run(120);
    EXPECT_GT(log.gold.size(), killsWarm + 20) << "the fight went on";
    EXPECT_EQ(SceneNodes(), warm);
}

}  // namespace
}  // namespace battle::testing
