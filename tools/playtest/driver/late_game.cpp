#include "driver/late_game.h"

#include <algorithm>
#include <string>

#include "driver/driver.h"
#include "engine/core/world.h"
#include "framework/feedback/HarmCtr.h"
#include "framework/tool/GameTool.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/upgrade/TQ_UpgradeCtr.h"

namespace playtest {
namespace {

using Lumo::GameTool;

constexpr int kUpgradeLevel = 2000;
constexpr int kItemLevel = 8;
constexpr int kFarLevel = 180;
constexpr double kBootLimit = 10;  // seconds of game time
constexpr double kBusyLimit = 30;  // seconds of fighting until the numbers fill up
constexpr int kFullDamageNumbers = 61;

// The gold-upgraded attributes that stop at a cap, and the level of the cap.
struct CappedUpgrade {
    int index;
    int level;
};
constexpr CappedUpgrade kCapped[] = {{3, 90}, {5, 100}, {6, 100}, {7, 100}};

// The attack of a hero that needs the boss's whole time bar at the last level, and hit points that
// the boss there cannot take in that time.
constexpr const char* kFrontAttack = "8";
constexpr const char* kUnfellableHp = "9000000000000000000000";
// Attacks a second before the bonuses: past the cap of 3, so that the hits keep the most damage numbers up.
constexpr const char* kBusiestAttackSpeed = "12";

enum Upgrade { kAttack, kHp, kRecover, kCrit, kCritDmg, kAttackSpeed, kDoubleShots, kTripleShots };

// Skills with the most on the screen: bullets, coins, the attack-speed buff, a chain of drops, a
// rain of drops and a repeating area hit.
constexpr int kBusiestSkills[TQ_ConstInfo::SkillMaxCount] = {0, 1, 3, 4, 9, 12};

TQ_BigNumber Raised(const TQ_BigNumber& value, const TQ_BigNumber& growth, int levels) {
    return GameTool::AdditionString(value, GameTool::ProductString(growth, std::to_string(levels)), 1);
}

void RaiseUpgrades(TQ_SaveInfo& info) {
    for (int row = 0; row < static_cast<int>(info.UpgradeInfos.size()); ++row) {
        TQ_UpgradeInfo& upgrade = info.UpgradeInfos[row];
        int level = kUpgradeLevel;
        for (const CappedUpgrade& capped : kCapped) {
            if (capped.index == row) level = capped.level;
        }
        upgrade.Level = level;
        upgrade.Value = Raised(upgrade.Value, TQ_UpgradeCtr::GetIncrease(row), level);
        upgrade.IsMax = level != kUpgradeLevel;
        upgrade.Cost = upgrade.IsMax ? "" : "29834750923847509238475092384750";
    }
}

}  // namespace

void PlayFar(TQ_SaveInfo& info) {
    info.Gold = "8734512987345120987345098734509873";
    info.Gem = "98234509";
    info.Level = kFarLevel;
    info.Wave = 0;
    info.TaskIndex = 300;
    info.GuideIndex = TQ_ConstInfo::MaxGuideIndex;
    info.TerritoryGuideIndex = -1;
    info.StudyGuideIndex = -1;
    RaiseUpgrades(info);
    // Every item owned at a high level; the attack parts are the sums of their attack bonuses.
    TotalAttackType& attack = info.TotalAttack;
    for (auto& item : info.EquipmentInfos) {
        item.Level = kItemLevel;
        item.Chip = 40;
        attack.OwnAttribute_Equip = GameTool::AdditionString(
            attack.OwnAttribute_Equip, Raised(item.OwnAttribute, item.OwnAttribute_Growth, kItemLevel), 1);
    }
    constexpr std::size_t kBestWeapon = 30;
    if (kBestWeapon < info.EquipmentInfos.size()) {
        const TQ_EquipmentInfo& best = info.EquipmentInfos[kBestWeapon];
        attack.Weapon_TakeAttribute = Raised(best.TakeAttribute, best.TakeAttribute_Growth, kItemLevel);
    }
    for (auto& item : info.SkillInfos) {
        item.Level = kItemLevel;
        attack.OwnAttribute_Skill = GameTool::AdditionString(
            attack.OwnAttribute_Skill, Raised(item.OwnAttribute, item.OwnAttribute_Growth, kItemLevel), 1);
    }
    for (auto& item : info.PetInfos) {
        item.Level = kItemLevel;
        attack.OwnAttribute_Pet = GameTool::AdditionString(
            attack.OwnAttribute_Pet, Raised(item.OwnAttribute, item.OwnAttribute_Growth, kItemLevel), 1);
    }
    for (auto& hero : info.HeroInfos) hero.IsHave = true, hero.Level = 60;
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
    info.BossFinish.clear();
    for (int boss = 0; boss < kFarLevel; ++boss)
        info.BossFinish.push_back(std::to_string(1000015 + boss * 10));
}

void ArmForHeaviestFight(TQ_SaveInfo& info) {
    info.PetIndex.clear();
    for (int pet = 0; pet < TQ_ConstInfo::PetMaxCount && pet < static_cast<int>(info.PetInfos.size()); ++pet)
        info.PetIndex.push_back(pet);
    info.SkillIndex.clear();
    for (int skill : kBusiestSkills) {
        if (skill < static_cast<int>(info.SkillInfos.size())) info.SkillIndex.push_back(skill);
    }
    info.IsAutoSkill = true;
    // Every shot a triple: past what the upgrades reach, so that no fight the game shows is busier.
    info.UpgradeInfos[kDoubleShots].Value = "1";
    info.UpgradeInfos[kTripleShots].Value = "1";
    // The boss of the last level, which a hero at its front wears down over the whole time bar and
    // which cannot fell the hero.
    const int levels = static_cast<int>(engine::Single<TQ_ReadJsonMgr>().levelConfigDatas.size());
    info.Level = std::max(levels - 1, 0);
    info.Wave = 4;
    info.BossFinish.clear();
    for (int boss = 0; boss < info.Level; ++boss)
        info.BossFinish.push_back(std::to_string(1000015 + boss * 10));
    info.UpgradeInfos[kAttack].Value = kFrontAttack;
    info.CollectionIntensify.ATK = "0";
    info.UpgradeInfos[kAttackSpeed].Value = kBusiestAttackSpeed;
    info.UpgradeInfos[kHp].Value = kUnfellableHp;
}

int LiveDamageNumbers() {
    return static_cast<int>(TQ_Mgr::Instance().HarmCtr().LiveCount());
}

bool StartHeaviestFight(Driver& game, std::string* error) {
    auto fail = [&](std::string why) {
        if (error) *error = std::move(why);
        return false;
    };
    auto boot = [&] { return game.RunUntil([] { return TQ_Mgr::Instance().BootFinished(); }, kBootLimit); };
    if (!game.OpenError().empty()) return fail(game.OpenError());
    if (!boot()) return fail("the new game did not boot");
    TQ_SaveInfo& info = *TQ_Mgr::Instance().Info;
    PlayFar(info);
    ArmForHeaviestFight(info);
    TQ_Mgr::Instance().Save();
    game.Restart();
    if (!boot()) return fail("the late game did not boot");
    if (!game.RunUntil([] { return LiveDamageNumbers() >= kFullDamageNumbers; }, kBusyLimit))
        return fail("the fight shows only " + std::to_string(LiveDamageNumbers()) + " damage numbers");
    return true;
}

}  // namespace playtest
