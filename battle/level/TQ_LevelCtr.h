#pragma once
// The level controller: it owns the hero and the live enemies, spawns each wave of the current
// level from the level table, pays gold for every kill, advances waves and levels, and runs the two
// ends of a fight: the boss win, which opens the next level, and the loss, which sends the level
// back to farming its waves until the player challenges the boss again. A fight ends once.
#include <boost/describe.hpp>

#include <map>
#include <optional>
#include <string>
#include <vector>

#include "battle/dungeon/TQ_DungeonRun.h"
#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Node;
}
class TQ_EnemyBase;
class TQ_MagicLampTrialBase;
class TQ_PlayerBase;
struct FieldStateConfigData;

class TQ_LevelCtr : public Lumo::PoolBase {
public:
    // Enemy skins; each node's name is the skin name that units give.
    std::vector<engine::Ref<engine::Node>> EnemyPres;
    // Pet skins, by pet index.
    std::vector<engine::Ref<engine::Node>> PetPres;
    // Reward-box ids collected in the current magic-lamp trial.
    std::vector<std::string> LampReward;

    // Start-up: takes the hero and spawns the saved wave.
    void Init();
    // A level enemy has died.
    void RemoveEnemy(TQ_EnemyBase& enemy);
    // The boss wave was cleared.
    void BossWin();
    // The fight is lost: the hero died, or the boss time bar ran out.
    void BossFail();
    // Leaves farm mode and fights the boss again (the HUD's boss button).
    void Rechallenge();
    // Back from a dungeon run to the level's saved wave.
    void RecoverLevel();
    // Dungeon runs (battle/dungeon/TQ_LevelCtrDungeon.cpp). A run of the dungeon at its saved
    // difficulty; refused, changing nothing, during a run or while a loss fades out.
    bool ChallengeDungeon(DungeonType type);
    // The run ends without reward: the time limit or the run-away button; nothing once it has ended.
    void ChallengeDungeonFail();
    // A dungeon target has died.
    void RemoveFeudalLord(TQ_EnemyBase& enemy);
    void RemoveGoldMine(TQ_EnemyBase& enemy);
    void RemoveGoblin(TQ_EnemyBase& enemy);
    // The lamp's hit points ran out: the next difficulty and its chests; false at the last one.
    bool UpgradeMagicLampTrial(TQ_MagicLampTrialBase& lamp);
    const TQ_DungeonRun& Run() const { return _run; }

    TQ_PlayerBase* Player() const;
    // The live enemies of the current wave or dungeon round, in spawn order; the dead stay until
    // the wave ends.
    const std::vector<engine::Ref<TQ_EnemyBase>>& Enemys() const { return _enemys; }
    std::vector<engine::Ref<TQ_EnemyBase>>& EditEnemys() { return _enemys; }
    bool IsFail() const { return _isFail; }
    bool IsBossFail() const { return _isBossFail; }
    bool IsDungeon() const { return _isDungeon; }
    void SetDungeon(bool isDungeon) { _isDungeon = isDungeon; }
    int EnemyCount() const { return _enemyCount; }
    // Gives every enemy of the list back to its pool and empties the list.
    void ClearEnemys();

    BOOST_DESCRIBE_CLASS(TQ_LevelCtr, (Lumo::PoolBase), (EnemyPres, PetPres), (), ())

private:
    // Spawns the wave of the saved Wave.
    void CreateEnemy();
    // Dresses an enemy in its unit's skin.
    void CreateEnemyPre(const std::string& key, TQ_EnemyBase& enemy, double scale);
    // The row of the current level that the saved Wave fights: in farm mode the boss wave gives
    // way to a repeat of the last wave.
    int WaveRow() const;
    const std::vector<FieldStateConfigData>& LevelRows() const;
    void HealHero();
    void RequestInterstitial();
    // The last part of a loss, once the screen has faded out.
    void FinishLoss();
    void FinishDungeonLoss();
    void LeaveDungeon();
    void WinDungeon();
    void CreateDungeonEnemy();
    void CreateFeudalLord();
    void CreateGoldMine();
    void CreateGoblinVillage();
    void CreateMagicLampTrial();
    // A dungeon target of the run's first unit, dressed and in the list; nullptr when the tables
    // cannot field it.
    template <class T>
    T* TakeDungeonTarget(const std::string& unitId, const std::string& hpPower, const std::string& atkPower,
                         engine::Vec3 at, double skinScale, bool dressed,
                         std::optional<float> fireRange = std::nullopt);
    bool ForgetEnemy(TQ_EnemyBase& enemy);

    engine::Ref<TQ_PlayerBase> _player;
    std::vector<engine::Ref<TQ_EnemyBase>> _enemys;
    bool _isFail = false;
    int _enemyCount = 0;
    bool _isDungeon = false;
    std::map<std::string, engine::Ref<engine::Node>, std::less<>> _enemyPres;
    bool _isBossFail = false;
    TQ_DungeonRun _run;
};
