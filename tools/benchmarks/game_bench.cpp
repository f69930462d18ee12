// The game state's two per-frame costs on a late-game record: the damage of one shot, which every
// shot recomputes, and one autosave, whose JSON is built on the frame.
#include <array>
#include <memory>
#include <string>

#include <benchmark/benchmark.h>

#include "engine/assets/assets.h"
#include "engine/core/world.h"
#include "engine/prefs/prefs.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"

namespace {

// A game booted from the packaged tables and played far: every item owned and raised, long numbers
// in every part of the totals, every research finished, an enhanced handbook.
class LateGame {
public:
    LateGame()
        : clock_(engine::DateTime::FromParts(2024, 5, 1, 12)),
          prefs_(engine::MemoryPrefs()),
          assets_(engine::Assets::BesideExecutable().value_or("content")) {
        engine::WorldConfig config;
        config.clock = &clock_;
        config.prefs = prefs_.get();
        config.assets = &assets_;
        world_ = std::make_unique<engine::World>(config);
        world_->GetConsole().SetEcho(false);
        TQ_Mgr::Instance().LoadInfo();
        PlayFar(*TQ_Mgr::Instance().Info);
    }
    TQ_SaveInfo& Info() { return *TQ_Mgr::Instance().Info; }

private:
    static void PlayFar(TQ_SaveInfo& info) {
        using Lumo::GameTool;
        constexpr int kUpgradeLevel = 2000;
        constexpr int kItemLevel = 8;
        info.Gold = "8734512987345120987345098734509873";
        info.Gem = "98234509";
        info.Level = 180;
        info.TaskIndex = 300;
        for (int row = 0; row < static_cast<int>(info.UpgradeInfos.size()); ++row) {
            TQ_UpgradeInfo& upgrade = info.UpgradeInfos[row];
            upgrade.Level = kUpgradeLevel;
            upgrade.Value = GameTool::AdditionString(
                upgrade.Value,
                GameTool::ProductString(TQ_UpgradeCtr::GetIncrease(row), std::to_string(kUpgradeLevel)), 1);
            upgrade.Cost = "29834750923847509238475092384750";
        }
        // Every item owned at a high level; the attack parts are the sums of their attack bonuses.
        TotalAttackType& attack = info.TotalAttack;
        auto raised = [](const TQ_BigNumber& value, const TQ_BigNumber& growth) {
            return GameTool::AdditionString(value,
                                            GameTool::ProductString(growth, std::to_string(kItemLevel)), 1);
        };
        for (auto& item : info.EquipmentInfos) {
            item.Level = kItemLevel;
            item.Chip = 40;
            attack.OwnAttribute_Equip = GameTool::AdditionString(
                attack.OwnAttribute_Equip, raised(item.OwnAttribute, item.OwnAttribute_Growth), 1);
        }
        attack.Weapon_TakeAttribute =
            raised(info.EquipmentInfos[30].TakeAttribute, info.EquipmentInfos[30].TakeAttribute_Growth);
        for (auto& item : info.SkillInfos) {
            item.Level = kItemLevel;
            attack.OwnAttribute_Skill = GameTool::AdditionString(
                attack.OwnAttribute_Skill, raised(item.OwnAttribute, item.OwnAttribute_Growth), 1);
        }
        for (auto& item : info.PetInfos) {
            item.Level = kItemLevel;
            attack.OwnAttribute_Pet = GameTool::AdditionString(
                attack.OwnAttribute_Pet, raised(item.OwnAttribute, item.OwnAttribute_Growth), 1);
        }
        attack.OwnAttribute_HeroSkill = "0.65";
        attack.Talent_Value = "0.13";
        attack.BaseAttackProp = "0.13";
        attack.Blessings = "0.3";
        attack.AdVIPInfo = "0.5";
        info.CollectionIntensify.ATK = "180";
        info.CollectionIntensify.ATK_P = "0.48";
        const auto& research = engine::Single<TQ_ReadJsonMgr>().researchConfigDatas;
        for (int index = 0; index < static_cast<int>(research.size()); ++index) {
            const ResearchConfigData& row = research[index];
            info.ResearchInfos[row.ID].Level = static_cast<int>(row.AttrValues.size());
            info.ResearchInfos[row.ID].IsMax = true;
            if (row.AttrName == "AttackProp") attack.Study_Value[index] = row.AttrValues.back();
            if (row.AttrName == "HpProp") info.TotalHp.Study_Value[index] = row.AttrValues.back();
        }
        for (auto& [group, entries] : info.CollectionInfos) {
            for (TQ_CollectionInfo& entry : entries) entry.Level = 9, entry.OwnValue = "184.5";
        }
        for (int day = 0; day < 7; ++day) info.DailyTask_7["kill_enemy_count" + std::to_string(day)] = 99999;
        for (int boss = 0; boss < 180; ++boss) info.BossFinish.push_back(std::to_string(1000015 + boss * 10));
    }

    engine::ManualClock clock_;
    std::unique_ptr<engine::PrefsStore> prefs_;
    engine::Assets assets_;
    std::unique_ptr<engine::World> world_;
};

void BM_CalculateDamageLateGame(benchmark::State& state) {
    LateGame game;
    const TQ_SaveInfo& info = game.Info();
    state.SetLabel(TQ_CalculateInfo::CalculateDamage(info));
    for (auto _ : state) benchmark::DoNotOptimize(TQ_CalculateInfo::CalculateDamage(info));
}
BENCHMARK(BM_CalculateDamageLateGame);

// The same after every change of the record: a blessing starts or ends between any two shots.
void BM_CalculateDamageLateGameChanging(benchmark::State& state) {
    LateGame game;
    TQ_SaveInfo& info = game.Info();
    const std::array<TQ_BigNumber, 2> blessings{"0.3", "0.5"};
    std::size_t shot = 0;
    for (auto _ : state) {
        info.TotalAttack.Blessings = blessings[++shot % 2];
        benchmark::DoNotOptimize(TQ_CalculateInfo::CalculateDamage(info));
    }
}
BENCHMARK(BM_CalculateDamageLateGameChanging);

void BM_AutosaveLateGame(benchmark::State& state) {
    LateGame game;
    TQ_Mgr& manager = TQ_Mgr::Instance();
    state.counters["bytes"] = static_cast<double>(game.Info().ToJson().size());
    for (auto _ : state) manager.Save();
}
BENCHMARK(BM_AutosaveLateGame)->Unit(benchmark::kMicrosecond);

}  // namespace
