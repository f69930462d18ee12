// The dungeon runs of TQ_LevelCtr: four dungeons that interrupt the level's fight and give it back
// as it was. A run borrows the hero and the enemy list, runs under the HUD's time limit and ends
// once: a win opens the reward popup, a failure (time limit, run-away button, the hero's death) pays
// nothing, and the lamp trial pays its chests when the hero dies with some collected.
#include <algorithm>
#include <optional>

#include <fmt/format.h>

#include "battle/camera/TQ_BgCtr.h"
#include "battle/dungeon/TQ_DungeonPages.h"
#include "battle/dungeon/TQ_DungeonTargets.h"
#include "battle/dungeon/TQ_GoldMineBase.h"
#include "battle/dungeon/TQ_MagicLampTrialBase.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/level/TQ_LevelPages.h"
#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/world.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"

namespace {

using Phase = TQ_DungeonRun::Phase;

// Rounds count from 0, so the last lord falls in round 9.
constexpr int kLordRounds = 10;
constexpr int kVillageRounds = 5;
// Where the targets come on, from the hero.
constexpr engine::Vec3 kLordSpawn{25, 0, 0};
constexpr engine::Vec3 kMineSpawn{25, 0, 0};
constexpr engine::Vec3 kHouseSpawn{22, 1.6, 0};
constexpr engine::Vec3 kLampSpawn{15, 0, 0};
// Goblins stand scattered between these heights of the road, and this far behind the hero's line.
constexpr float kGoblinLow = 2, kGoblinHigh = 3.9f;
constexpr double kGoblinAhead = 20;
constexpr double kGoblinDepth = 0.1;
constexpr double kGoblinSkinScale = 0.5;
constexpr double kTargetSkinScale = 1;
// Shorter than the lead of 5 units that the runner keeps, so the hero stays out of its reach.
constexpr float kMineFireRange = 1;
constexpr float kLampFireRange = 5;
// Rounds that begin with a fight of note re-arm the skills after this long; the others at once.
constexpr float kSkillRearm = 2;
constexpr int kLevelMode = 0;

TQ_DungeonPages& DungeonPages() {
    return engine::Single<TQ_DungeonPages>();
}

TQ_TaskCtr& Tasks() {
    return TQ_Mgr::Instance().TaskCtr();
}

void ReportError(const std::string& text) {
    engine::CurrentWorld().GetConsole().Error(text);
}

// Gives back at least one id, even for an empty text, so callers may take front() without a check.
// "a;b" gives two ids, and a trailing semicolon adds an empty one.
std::vector<std::string> SplitIds(const std::string& text) {
    std::vector<std::string> ids;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(';', start);
        // For the last id `end` is npos; the length is then far too large and substr cuts it to
        // the rest of the text.
        ids.push_back(text.substr(start, end - start));
        if (end == std::string::npos) break;
        start = end + 1;
    }
    return ids;
}

std::size_t Slot(DungeonType type) {
    return static_cast<std::size_t>(type);
}

// The saved difficulty of a dungeon, kept inside the difficulty table.
int SavedDifficulty(DungeonType type) {
    const int rows = static_cast<int>(battle::Tables().zonesAttPowerConfigDatas.size());
    // With 5 rows a saved 7 becomes 4. The inner max keeps the upper bound at 0 for an empty
    // table, since std::clamp needs its bounds in order.
    return std::clamp(battle::Save().DungeonIndex[Slot(type)], 0, std::max(rows - 1, 0));
}

std::string RoundText(int round, int rounds) {
    return fmt::format("{}/{}", round + 1, rounds);
}

}  // namespace

// Makes all its checks before it changes any state, so a refusal leaves the level's fight
// untouched.
bool TQ_LevelCtr::ChallengeDungeon(DungeonType type) {
    if (_isDungeon || _isBossFail) return false;
    const TQ_ReadJsonMgr& tables = battle::Tables();
    auto rows = tables.dungeonConfigDatas.find(static_cast<int>(type));
    if (rows == tables.dungeonConfigDatas.end() || rows->second.empty() ||
        tables.zonesAttPowerConfigDatas.empty()) {
        ReportError(fmt::format("TQ_LevelCtr: dungeon {} has no rows to fight", static_cast<int>(type)));
        return false;
    }
    _isDungeon = true;
    _run = TQ_DungeonRun{};
    _run.phase = Phase::Fighting;
    _run.type = type;
    _run.difficulty = SavedDifficulty(type);
    _run.stage = _run.difficulty;
    _run.field = rows->second.front();
    _run.zone = tables.zonesAttPowerConfigDatas[static_cast<std::size_t>(_run.difficulty)];
    // The level's enemies must be gone first: dungeon targets go into the same list, and a village
    // round is over only when that list is empty.
    ClearEnemys();
    // FinishDungeonLoss looks at this list and not at the dungeon's type, so chests left from an
    // earlier trial would be paid out for another run.
    LampReward.clear();
    // Shifted by one because 0 is the level's own mode.
    CallPage(battle::Pages().SetModeState, static_cast<int>(type) + 1);
    CreateDungeonEnemy();
    HealHero();
    return true;
}

// Sets up the first round. The mine and the lamp send no HUD count here; theirs follows from the
// runner's hits and the lamp's climbs.
void TQ_LevelCtr::CreateDungeonEnemy() {
    _run.round = 0;
    battle::Background().ChangeMap(_run.field.Map);
    float rearm = 0;
    switch (_run.type) {
        case DungeonType::FeudalLord:
            CreateFeudalLord();
            CallDungeonPage(DungeonPages().SetHudCount, _run.type, RoundText(0, kLordRounds));
            rearm = kSkillRearm;
            break;
        case DungeonType::GoldMine:
            CreateGoldMine();
            // RemoveGoldMine sets this back after a win and LeaveDungeon after a failure; another
            // way out of the mine would have to do so too.
            if (TQ_PlayerBase* hero = _player.Get()) hero->SetIsPlayAnim(false, AnimState::walk);
            break;
        case DungeonType::GoblinVillage:
            CreateGoblinVillage();
            CallDungeonPage(DungeonPages().SetHudCount, _run.type, RoundText(0, kVillageRounds));
            rearm = kSkillRearm;
            break;
        case DungeonType::MagicLampTrial: CreateMagicLampTrial(); break;
    }
    CallPage(battle::Pages().RefreshSkill, rearm);
}

// Looks up every row before it takes anything from the pool, so a bad id costs only an error line
// and a null result. Hit points and attack are each a product of three factors, the dungeon's, the
// unit's and the difficulty's: 2 x 100 x 1.5 makes 300 hit points.
template <class T>
T* TQ_LevelCtr::TakeDungeonTarget(const std::string& unitId, const std::string& hpPower,
                                  const std::string& atkPower, engine::Vec3 at, double skinScale,
                                  bool dressed, std::optional<float> fireRange) {
    const TQ_ReadJsonMgr& tables = battle::Tables();
    auto npc = tables.npcAttributeDatas.find(unitId);
    auto unit = tables.unitDataConfigDatas.find(unitId);
    // The attack row is reached through the unit row, so a missing unit is turned into a missing
    // attack and the check below covers both.
    auto attack = unit == tables.unitDataConfigDatas.end()
                      ? tables.skillDataConfig2Datas.end()
                      : tables.skillDataConfig2Datas.find(unit->second.Skills);
    if (npc == tables.npcAttributeDatas.end() || attack == tables.skillDataConfig2Datas.end()) {
        ReportError("TQ_LevelCtr: dungeon " + _run.field.ID + " names unit '" + unitId +
                    "' that has no rows");
        return nullptr;
    }
    T* target = Lumo::PoolMgr::GetPoolPre<T>(nullptr, true);
    if (!target) return nullptr;
    target->GetNode().SetPosition(at);
    using Lumo::GameTool;
    // The attack row's fire range holds unless the caller gives its own, as the mine and the lamp
    // do.
    target->Init(
        GameTool::ProductString(GameTool::ProductString(_run.field.HPPower, npc->second.Hp), hpPower),
        GameTool::ProductString(GameTool::ProductString(_run.field.ATKPower, npc->second.Attack), atkPower),
        npc->second.Speed, fireRange.value_or(attack->second.FireRange));
    if (dressed) CreateEnemyPre(unitId, *target, skinScale);
    // Without this entry ForgetEnemy would not know the target, and its death would not count.
    _enemys.emplace_back(target);
    return target;
}

// Runs again for each round: the same first unit and the same difficulty row, placed ahead of
// where the hero stands by then.
void TQ_LevelCtr::CreateFeudalLord() {
    _run.enemys = SplitIds(_run.field.UnitIDs);
    const engine::Vec3 hero = _player ? _player->GetNode().Position() : engine::Vec3{0, 0, 0};
    TakeDungeonTarget<TQ_FeudalLordBase>(_run.enemys.front(), _run.zone.BossHPPower, _run.zone.BossATKPower,
                                         hero + kLordSpawn, kTargetSkinScale, true);
}

void TQ_LevelCtr::CreateGoldMine() {
    const engine::Vec3 hero = _player ? _player->GetNode().Position() : engine::Vec3{0, 0, 0};
    auto* mine =
        TakeDungeonTarget<TQ_GoldMineBase>(_run.field.UnitIDs, _run.zone.GoldHPPower, _run.zone.GoldATKPower,
                                           hero + kMineSpawn, kTargetSkinScale, true, kMineFireRange);
    if (!mine) return;
    const auto& gold = _run.zone.GoldReward;
    // The gold is the second entry; a row with fewer than two pays 0.
    mine->SetReward(gold.size() > 1 ? gold[1] : std::string("0"));
}

void TQ_LevelCtr::CreateGoblinVillage() {
    _run.enemys = SplitIds(_run.field.UnitIDs);
    const engine::Vec3 hero = _player ? _player->GetNode().Position() : engine::Vec3{0, 0, 0};
    const std::string& first = _run.enemys.front();
    const std::size_t count = _run.enemys.size();
    // The house takes the place of one id: four ids give three goblins and the house, a single id
    // the house alone.
    for (std::size_t i = 0; i + 1 < count; ++i) {
        const float r = engine::RandomFloat(kGoblinLow, kGoblinHigh);
        // One random number sets all three coordinates: r = 3 stands 23 ahead of the hero, at
        // height 3 and depth 0.3, so a higher goblin is also farther off.
        TakeDungeonTarget<TQ_GoblinBase>(first, _run.zone.VillageHPPower, _run.zone.VillageATKPower,
                                         {hero.x + kGoblinAhead + r, r, kGoblinDepth * r}, kGoblinSkinScale,
                                         true);
    }
    // Left undressed because the house has its own picture; its strength comes from the goblins'
    // unit row.
    TakeDungeonTarget<TQ_GoblinHouseBase>(first, _run.zone.VillageHPPower, _run.zone.VillageATKPower,
                                          hero + kHouseSpawn, kTargetSkinScale, false);
}

void TQ_LevelCtr::CreateMagicLampTrial() {
    const engine::Vec3 hero = _player ? _player->GetNode().Position() : engine::Vec3{0, 0, 0};
    // UnitIDs is looked up whole, as for the mine, so the row must name a single unit.
    TakeDungeonTarget<TQ_MagicLampTrialBase>(_run.field.UnitIDs, _run.zone.LampHPPower,
                                             _run.zone.LampATKPower, hero + kLampSpawn, kTargetSkinScale,
                                             true, kLampFireRange);
}

// Also guards against a death reported twice: the second call finds nothing, and the Remove
// methods stop there.
bool TQ_LevelCtr::ForgetEnemy(TQ_EnemyBase& enemy) {
    auto found = std::find(_enemys.begin(), _enemys.end(), engine::Ref<TQ_EnemyBase>(&enemy));
    if (found == _enemys.end()) return false;
    _enemys.erase(found);
    return true;
}

void TQ_LevelCtr::RemoveFeudalLord(TQ_EnemyBase& enemy) {
    // ForgetEnemy stands first in the condition so that the target leaves the list even when the
    // run is no longer on.
    if (!ForgetEnemy(enemy) || !_run.IsOn() || _isBossFail) return;
    if (_run.round >= kLordRounds - 1) {
        WinDungeon();
        Tasks().AddDailyTaskCount(DailyTaskType::boss_count, 1);
        return;
    }
    ++_run.round;
    CallDungeonPage(DungeonPages().SetHudCount, _run.type, RoundText(_run.round, kLordRounds));
    CreateFeudalLord();
}

void TQ_LevelCtr::RemoveGoldMine(TQ_EnemyBase& enemy) {
    if (!ForgetEnemy(enemy) || !_run.IsOn() || _isBossFail) return;
    WinDungeon();
    if (TQ_PlayerBase* hero = _player.Get()) hero->SetIsPlayAnim(true, AnimState::walk);
    Tasks().AddDailyTaskCount(DailyTaskType::gold_count, 1);
}

void TQ_LevelCtr::RemoveGoblin(TQ_EnemyBase& enemy) {
    // Only the death that empties the list goes on: with three goblins and a house, the first
    // three deaths stop here.
    if (!ForgetEnemy(enemy) || !_run.IsOn() || _isBossFail || !_enemys.empty()) return;
    if (_run.round >= kVillageRounds - 1) {
        WinDungeon();
        return;
    }
    ++_run.round;
    CallDungeonPage(DungeonPages().SetHudCount, _run.type, RoundText(_run.round, kVillageRounds));
    CreateGoblinVillage();
}

// The lamp climbs from the stage the run has reached, whatever the dungeon page has done to the
// saved stage meanwhile (opening the lamp's popup sets it back to the first).
bool TQ_LevelCtr::UpgradeMagicLampTrial(TQ_MagicLampTrialBase& lamp) {
    TQ_SaveInfo& save = battle::Save();
    const auto& zones = battle::Tables().zonesAttPowerConfigDatas;
    // With 10 rows, stage 8 climbs to 9, and stage 9 stays where it is.
    const bool climbs = _run.stage + 1 < static_cast<int>(zones.size());
    if (climbs) {
        _run.zone = zones[static_cast<std::size_t>(++_run.stage)];
        save.DungeonIndex[Slot(DungeonType::MagicLampTrial)] = _run.stage;
    }
    const TQ_ReadJsonMgr& tables = battle::Tables();
    const std::string& unitId = _run.field.UnitIDs;
    auto npc = tables.npcAttributeDatas.find(unitId);
    auto unit = tables.unitDataConfigDatas.find(unitId);
    auto attack = unit == tables.unitDataConfigDatas.end()
                      ? tables.skillDataConfig2Datas.end()
                      : tables.skillDataConfig2Datas.find(unit->second.Skills);
    // The refill happens at the top row too, with that row's strength again; the lamp then gets no
    // new chests and the caller gets false.
    if (npc != tables.npcAttributeDatas.end() && attack != tables.skillDataConfig2Datas.end()) {
        using Lumo::GameTool;
        lamp.Refill(GameTool::ProductString(GameTool::ProductString(_run.field.HPPower, npc->second.Hp),
                                            _run.zone.LampHPPower),
                    GameTool::ProductString(GameTool::ProductString(_run.field.ATKPower, npc->second.Attack),
                                            _run.zone.LampATKPower),
                    attack->second.FireRange);
    }
    if (!climbs) return false;
    // Adds the chests of the row just reached to those already held: 3 held and 2 new show as 5.
    LampReward.insert(LampReward.end(), _run.zone.LampReward.begin(), _run.zone.LampReward.end());
    const int chests = static_cast<int>(LampReward.size());
    // A record over all runs, so a shorter trial does not lower it.
    save.LampRewardCount = std::max(save.LampRewardCount, chests);
    CallDungeonPage(DungeonPages().SetHudCount, DungeonType::MagicLampTrial, fmt::format("{}", chests));
    return true;
}

void TQ_LevelCtr::WinDungeon() {
    // From here IsOn() is false, so a late time limit or run-away press in ChallengeDungeonFail
    // can no longer turn the win into a failure.
    _run.phase = Phase::Won;
    CallPage(battle::Pages().EndCountDown);
    CallDungeonPage(DungeonPages().OpenRewardUI, _run.type, _run.difficulty);
    CallDungeonPage(DungeonPages().LeaveDungeonHud);
    Tasks().CheckTask(-1);
    CallSeam(engine::Single<TQ_Seams>().refreshSevenDayTasks);
}

void TQ_LevelCtr::ChallengeDungeonFail() {
    // A won run and one in its losing fade are both past Fighting, so they pass through here
    // unchanged.
    if (!_isDungeon || !_run.IsOn() || _isBossFail) return;
    LeaveDungeon();
}

void TQ_LevelCtr::LeaveDungeon() {
    // Kept aside so that the popup below does not depend on what RecoverLevel leaves in the run.
    const DungeonType type = _run.type;
    ClearEnemys();
    RecoverLevel();
    CallPage(battle::Pages().ShowDungeonFailed);
    CallDungeonPage(DungeonPages().OpenDungeonUI, type);
    if (TQ_PlayerBase* hero = _player.Get()) hero->SetIsPlayAnim(true, AnimState::walk);
}

void TQ_LevelCtr::FinishDungeonLoss() {
    // A loss without chests ends just like the time limit or the run-away button.
    if (LampReward.empty()) {
        LeaveDungeon();
        return;
    }
    // A copy, so that the popup gets its chests whatever the clean-up below does to the list.
    const std::vector<std::string> chests = LampReward;
    ClearEnemys();
    RecoverLevel();
    CallPage(battle::Pages().ShowLampReward);
    CallDungeonPage(DungeonPages().OpenReward2UI, chests);
    Tasks().CheckTask(-1);
    CallSeam(engine::Single<TQ_Seams>().refreshSevenDayTasks);
}
