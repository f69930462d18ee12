/*
 * Drives the level fight as a loop over the saved Wave and Level: CreateEnemy turns them into a
 * table row and fills the enemy list, and RemoveEnemy counts the deaths down, moves Wave on and
 * calls CreateEnemy again. Clearing the boss goes through BossWin; a loss goes through BossFail
 * and, after the fade, FinishLoss. Two flags steer this: _isFail is farm mode and lasts until
 * Rechallenge, while _isBossFail lasts only through the fade-out and freezes the wave. Wave and
 * _isFail must be set before CreateEnemy runs, because it reads both.
 */
#include "battle/level/TQ_LevelCtr.h"

#include <algorithm>

#include "battle/camera/TQ_BgCtr.h"
#include "battle/enemies/TQ_BossBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelPages.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/tween/tween.h"
#include "framework/manager/WaitToDoSomething.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"

namespace {

// A level is four waves and the boss.
constexpr int kLastWaveRow = 3;
constexpr int kBossRow = 4;
constexpr int kAfterBoss = 5;
constexpr int kBossStage = 5;
// Enemies come on from the right, the boss straight ahead and the others scattered about a line.
constexpr engine::Vec3 kBossSpawn{25, 0, 0};
constexpr double kSpawnAhead = 25;
constexpr float kSpawnScatter = 1.5f;
constexpr double kScatterDepth = 0.1;
constexpr double kBossSkinScale = 1;
constexpr double kEnemySkinScale = 0.5;
// The skill bar re-arms its auto-cast this long after a wave of note begins.
constexpr float kSkillRearm = 2;
// The loss fades the screen out, then in again.
constexpr double kLossFadeOut = 1.5;      // seconds
constexpr double kLossFadeIn = 1;         // seconds
constexpr double kInterstitialDelay = 1;  // seconds
// Interstitials come after fights at levels shown as 10 or more.
constexpr int kInterstitialWinLevel = 10;
// Matches the win limit: beating level 9 has already moved Level to 10 when it is tested, while a
// loss leaves it at 9.
constexpr int kInterstitialLossLevel = 9;
constexpr int kFarmPanel = 2;
constexpr int kLevelMode = 0;

// Cuts at each semicolon: "a;b" gives "a" and "b". Text without one comes back whole, so an empty
// text gives one empty part rather than none.
std::vector<std::string> SplitUnits(const std::string& text) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        std::size_t end = text.find(';', start);
        parts.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return parts;
}

// The second '_' part of "Npc_Acorn_01".
std::string SkinName(const std::string& skinId) {
    // For "Npc_Acorn_01" the marks are at 3 and 9, so five characters from 4 give "Acorn". With
    // one mark the rest of the text is taken; with none the name is empty.
    std::size_t first = skinId.find('_');
    if (first == std::string::npos) return {};
    std::size_t second = skinId.find('_', first + 1);
    return skinId.substr(first + 1, second == std::string::npos ? std::string::npos : second - first - 1);
}

TQ_TaskCtr& Tasks() {
    return TQ_Mgr::Instance().TaskCtr();
}

void ReportError(const std::string& text) {
    engine::CurrentWorld().GetConsole().Error(text);
}

}  // namespace

TQ_PlayerBase* TQ_LevelCtr::Player() const {
    return _player.Get();
}

// The hero comes first because the wave is placed relative to it, and the skins are indexed before
// CreateEnemy looks them up. Of two skins with one name, the first stays in use.
void TQ_LevelCtr::Init() {
    _player = Lumo::PoolMgr::GetPoolPre<TQ_PlayerBase>(nullptr, true);
    for (const auto& skin : EnemyPres) {
        if (!skin) continue;
        if (!_enemyPres.emplace(skin->Name(), skin).second) {
            ReportError("TQ_LevelCtr: two enemy skins are named " + skin->Name());
        }
    }
    CreateEnemy();
}

const std::vector<FieldStateConfigData>& TQ_LevelCtr::LevelRows() const {
    const auto& levels = battle::Tables().levelConfigDatas;
    static const std::vector<FieldStateConfigData> kNone;
    if (levels.empty()) return kNone;
    // Past the last level of the table, the last level repeats.
    std::size_t level = static_cast<std::size_t>(std::max(0, battle::Save().Level));
    return levels[std::min(level, levels.size() - 1)];
}

// Wave 4 is row 4, the boss, in a normal run but row 3 in farm mode. Higher values are treated the
// same way, and a negative wave counts as 0.
int TQ_LevelCtr::WaveRow() const {
    int wave = battle::Save().Wave;
    if (wave < 0) return 0;
    if (wave <= kLastWaveRow) return wave;
    return _isFail ? kLastWaveRow : kBossRow;
}

void TQ_LevelCtr::HealHero() {
    if (TQ_PlayerBase* hero = _player.Get()) hero->AddHp();
}

// Only appends to the enemy list, so whatever is still in it stays beside the new wave;
// RemoveEnemy, FinishLoss and Rechallenge empty it first.
void TQ_LevelCtr::CreateEnemy() {
    TQ_LevelPages& pages = battle::Pages();
    int row = WaveRow();
    if (row == kBossRow) {
        HealHero();
        CallPage(pages.ShowChallengeBoss);
        CallPage(pages.RefreshSkill, kSkillRearm);
        battle::PlaySound("ChallengeBoss");
    }
    const auto& rows = LevelRows();
    if (row >= static_cast<int>(rows.size())) {
        ReportError("TQ_LevelCtr: level " + std::to_string(battle::Save().Level) + " has no wave " +
                    std::to_string(row));
        _enemyCount = 0;
        return;
    }
    const FieldStateConfigData& data = rows[row];
    battle::Background().ChangeMap(data.Map);
    const TQ_ReadJsonMgr& tables = battle::Tables();
    const engine::Vec3 hero = _player ? _player->GetNode().Position() : engine::Vec3{0, 0, 0};
    _enemyCount = 0;
    for (const std::string& unitId : SplitUnits(data.UnitIDs)) {
        auto npc = tables.npcAttributeDatas.find(unitId);
        auto unit = tables.unitDataConfigDatas.find(unitId);
        // An unknown unit gets the attack table's end marker, so the test below covers all three
        // lookups with two comparisons.
        auto attack = unit == tables.unitDataConfigDatas.end()
                          ? tables.skillDataConfig2Datas.end()
                          : tables.skillDataConfig2Datas.find(unit->second.Skills);
        if (npc == tables.npcAttributeDatas.end() || attack == tables.skillDataConfig2Datas.end()) {
            // A unit the tables cannot field is left out, and the wave is counted without it.
            ReportError("TQ_LevelCtr: wave " + data.ID + " names unit '" + unitId + "' that has no rows");
            continue;
        }
        TQ_EnemyBase* enemy = nullptr;
        double scale = kEnemySkinScale;
        if (data.Stage == kBossStage) {
            enemy = Lumo::PoolMgr::GetPoolPre<TQ_BossBase>(nullptr, true);
            if (enemy) enemy->GetNode().SetPosition(hero + kBossSpawn);
            scale = kBossSkinScale;
        } else {
            enemy = Lumo::PoolMgr::GetPoolPre<TQ_EnemyBase>(nullptr, true);
            // One draw shifts the enemy on all three axes, which puts the wave on a slanted line:
            // r = 1 gives an offset of (26, 1, 0.1), r = -1 gives (24, -1, -0.1).
            double r = engine::RandomFloat(-kSpawnScatter, kSpawnScatter);
            if (enemy)
                enemy->GetNode().SetPosition(hero + engine::Vec3{kSpawnAhead + r, r, kScatterDepth * r});
        }
        if (!enemy) continue;
        enemy->Init(Lumo::GameTool::ProductString(data.HPPower, npc->second.Hp),
                    Lumo::GameTool::ProductString(data.ATKPower, npc->second.Attack), npc->second.Speed,
                    attack->second.FireRange);
        CreateEnemyPre(unitId, *enemy, scale);
        _enemys.emplace_back(enemy);
        ++_enemyCount;
    }
}

// When the unit or its skin is missing, the error is reported and the enemy goes undressed;
// CreateEnemy still lists and counts it, so it must die like the others for the wave to end.
void TQ_LevelCtr::CreateEnemyPre(const std::string& key, TQ_EnemyBase& enemy, double scale) {
    const auto& units = battle::Tables().unitDataConfigDatas;
    auto unit = units.find(key);
    std::string skinName = unit == units.end() ? std::string() : SkinName(unit->second.SkinID);
    auto found = _enemyPres.find(skinName);
    if (found == _enemyPres.end() || !found->second) {
        ReportError("TQ_LevelCtr: no enemy skin '" + skinName + "' for unit " + key);
        return;
    }
    Lumo::PoolBase* skin = Lumo::PoolMgr::GetPoolPre(skinName, *found->second, false, &enemy.GetNode());
    if (!skin) return;
    skin->GetNode().SetLocalPosition({0, 0, 0});
    skin->GetNode().SetLocalScale(scale);
    enemy.SetAnim(*skin);
}

// The gold is read from the current row before Wave moves on. The task counts rise on every call,
// even for a death that the wave test below leaves out.
void TQ_LevelCtr::RemoveEnemy(TQ_EnemyBase& enemy) {
    if (battle::MainWindowClear()) battle::PlaySound("gold");
    const auto& rows = LevelRows();
    int row = WaveRow();
    if (row < static_cast<int>(rows.size())) {
        std::string gold =
            Lumo::GameTool::ProductString(rows[row].Reward, TQ_CalculateInfo::CalculateGoldAddition());
        if (gold != "0") CallPage(battle::Pages().ClaimGold, gold, enemy.GetNode().Position());
    }
    // While a loss fades out the wave stands still: the fight is already over.
    bool ofThisWave =
        std::find(_enemys.begin(), _enemys.end(), engine::Ref<TQ_EnemyBase>(&enemy)) != _enemys.end();
    // The order of the tests matters: the count drops only when both earlier ones pass. The dead
    // stay listed until the wave ends, so the count, not the list, tells when the last one falls.
    if (!_isBossFail && ofThisWave && --_enemyCount == 0) {
        TQ_SaveInfo& save = battle::Save();
        // In farm mode Wave goes from 3 to 4, which still fights row 3, then to 5 and back to 4,
        // so the last wave keeps repeating. Otherwise reaching 5 means the boss wave is cleared.
        if (++save.Wave == kAfterBoss) {
            if (_isFail) {
                save.Wave = kBossRow;
            } else {
                BossWin();
            }
            HealHero();
        }
        _enemys.clear();
        CreateEnemy();
        if (!_isFail) CallPage(battle::Pages().RefreshUI);
    }
    Tasks().AddTaskCount("kill_enemy_count");
    Tasks().AddDailyTaskCount(DailyTaskType::kill_enemy_count, 1);
    Tasks().AddDailyTask_7_Count("kill_enemy_count", 1);
}

// The boss's ID is copied before Level changes, since LevelRows would then give the next level.
// With Wave set to 0 here, the CreateEnemy that follows in RemoveEnemy starts from the first wave.
void TQ_LevelCtr::BossWin() {
    if (_isBossFail) return;
    TQ_LevelPages& pages = battle::Pages();
    CallPage(pages.RefreshSkill, kSkillRearm);
    const auto& rows = LevelRows();
    std::string bossId = rows.size() > kBossRow ? rows[kBossRow].ID : std::string();
    TQ_SaveInfo& save = battle::Save();
    save.Wave = 0;
    // After the last level of the table, that level repeats.
    int lastLevel = static_cast<int>(battle::Tables().levelConfigDatas.size()) - 1;
    // With 20 levels the last index is 19, so a win at 19 stays at 19; an empty table gives 0.
    save.Level = std::min(save.Level + 1, std::max(lastLevel, 0));
    Tasks().AddDailyTaskCount(DailyTaskType::level_count, 1);
    auto& finished = save.BossFinish;
    if (!bossId.empty() && std::find(finished.begin(), finished.end(), bossId) == finished.end()) {
        finished.push_back(bossId);
        Tasks().CheckTask(-1);
        CallPage(pages.RefreshLocks);
    }
    if (save.Level >= kInterstitialWinLevel && battle::MainWindowClear()) RequestInterstitial();
}

void TQ_LevelCtr::RequestInterstitial() {
    Lumo::WaitToDoSomething::Instance()->WaitForTimeToDo(
        static_cast<float>(kInterstitialDelay), [] { CallPage(battle::Pages().ShowBossInterstitial); });
}

// First half of a loss, up to the fade-out. If the hero's death and the time limit both arrive,
// the second call finds _isBossFail set and returns. A dungeon loss leaves the saved wave alone
// and does not enter farm mode.
void TQ_LevelCtr::BossFail() {
    // A won run only waits for its popup: nothing can lose it any more.
    if (_isBossFail || _run.phase == TQ_DungeonRun::Phase::Won) return;
    _isBossFail = true;
    if (_isDungeon) _run.phase = TQ_DungeonRun::Phase::Losing;
    if (!_isDungeon) {
        _isFail = true;
        battle::Save().Wave = 0;
    }
    TQ_LevelPages& pages = battle::Pages();
    CallPage(pages.ShowTip, "Fail");
    CallPage(pages.FadeMask, 1.0f, static_cast<float>(kLossFadeOut));
    engine::Ref<TQ_LevelCtr> self = this;
    engine::tween::DelayedCall(kLossFadeOut, [self] {
        if (TQ_LevelCtr* level = self.Get()) level->FinishLoss();
    });
}

void TQ_LevelCtr::FinishLoss() {
    TQ_LevelPages& pages = battle::Pages();
    if (_isDungeon) {
        FinishDungeonLoss();
    } else {
        ClearEnemys();
        CreateEnemy();
        CallPage(pages.RefreshUI);
        CallPage(pages.SetLevelState, kFarmPanel);
        if (battle::Save().Level >= kInterstitialLossLevel && battle::MainWindowClear())
            RequestInterstitial();
    }
    // Held until the old enemies are gone, so that no death during the fade or the clean-up can
    // move Wave on.
    _isBossFail = false;
    CallPage(pages.FadeMask, 0.0f, static_cast<float>(kLossFadeIn));
    HealHero();
    CallPage(pages.RefreshSkill, kSkillRearm);
    battle::PlaySound("Soft Fail");
}

void TQ_LevelCtr::Rechallenge() {
    // The boss button does nothing while a loss is still fading out.
    if (_isBossFail) return;
    // Cleared before CreateEnemy, because in farm mode WaveRow would turn the boss wave back into
    // row 3.
    _isFail = false;
    ClearEnemys();
    battle::Save().Wave = kBossRow;
    CreateEnemy();
    CallPage(battle::Pages().RefreshUI);
}

// Resets the run, then spawns from the saved Wave. It does not empty the enemy list itself:
// dungeon targets still in it would stay beside the new wave.
void TQ_LevelCtr::RecoverLevel() {
    _isDungeon = false;
    _run = TQ_DungeonRun{};
    TQ_LevelPages& pages = battle::Pages();
    CallPage(pages.SetModeState, kLevelMode);
    CallPage(pages.EndCountDown);
    CreateEnemy();
    // Back on the level the HUD shows its wave again, and a boss wave gets a fresh time bar.
    if (!_isFail) CallPage(pages.RefreshUI);
    HealHero();
    CallPage(pages.RefreshSkill, kSkillRearm);
}

void TQ_LevelCtr::ClearEnemys() {
    // Copied first: giving an enemy back may reach the list again.
    std::vector<engine::Ref<TQ_EnemyBase>> enemys;
    enemys.swap(_enemys);
    for (const auto& ref : enemys) {
        if (TQ_EnemyBase* enemy = ref.Get()) enemy->EnqueueSelf();
    }
}

ENGINE_COMPONENT(TQ_LevelCtr);
