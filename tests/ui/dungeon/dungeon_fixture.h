#pragma once
// A player past the territory task with the dungeon page one tap away, and the hands that end a run.
#include <string>
#include <vector>

#include "battle/enemies/TQ_EnemyBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "ui/screen_fixture.h"

namespace dungeon_test {

inline constexpr int kTaskPastTerritory = 60;
// The bosses whose first wins open the goblin village and the lamp trial.
inline constexpr const char* kVillageBoss = "1000305";
inline constexpr const char* kLampBoss = "1000405";
inline constexpr const char* kDeadlyHit = "1000000000000000000000000000000000000000";

class DungeonTest : public screen_test::ScreenTest {
protected:
    void SetUp() override {
        ScreenTest::SetUp();
        Save().TaskIndex = kTaskPastTerritory;
        screen_test::PastTheTutorial(Save());
        Save().BossFinish = {kVillageBoss, kLampBoss};
        game.Run(1.5);
        Restart();
    }
    void OpenDungeon(int dungeon) {
        ASSERT_TRUE(game.Tap("Other"));
        game.Run(0.6);
        ASSERT_TRUE(game.Tap("EntrancesBtns" + std::to_string(dungeon)));
        game.Run(0.6);
    }
    void Enter(int dungeon) {
        OpenDungeon(dungeon);
        ASSERT_TRUE(game.Tap("EntrancesBtn"));
        game.Run(0.5);
    }
    TQ_LevelCtr& Level() { return battle::Level(); }
    void KillTargets() {
        for (const auto& ref : std::vector(Level().Enemys())) {
            if (TQ_EnemyBase* enemy = ref.Get(); enemy && !enemy->GetIsDie()) enemy->Harm(enemy->Hp(), false);
        }
    }
    void KillHero() { Level().Player()->Harm(kDeadlyHit, false); }
};

}  // namespace dungeon_test
