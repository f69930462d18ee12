/*
 * Spends a hero's chips on levels and pays out what those levels give. Chips are taken against the
 * growth rows one level at a time, and each level brings a hero point, task progress and any
 * passive bonuses it reaches, which go straight into the attribute totals. A separate repeating
 * call casts the active skill of the hero in use, and is rebuilt when a hero's skill opens.
 */
#include "game/hero/TQ_HeroCtr.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <limits>
#include <string>

#include "battle/skills/PlayerSkillCast.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"
#include "ui/talent/TQ_TalentUI.h"

ENGINE_COMPONENT(TQ_HeroCtr);

namespace {

TQ_SaveInfo& Info() {
    return *TQ_Mgr::Instance().Info;
}

const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

// The pointer leads into the save record itself, so a change made through it is what the next save
// stores. An index outside the list gives null, which callers must check.
TQ_HeroInfo* Hero(int index) {
    auto& heroes = Info().HeroInfos;
    if (index < 0 || index >= static_cast<int>(heroes.size())) return nullptr;
    return &heroes[index];
}

const SlimeHandBookData* HandBook(int index) {
    const auto& rows = Tables().slimeHandBookDatas;
    if (index < 0 || index >= static_cast<int>(rows.size())) return nullptr;
    return &rows[index];
}

// The hero-skill part of the total that a bonus key raises; none for a key outside the five.
TQ_BigNumber* BonusPart(TQ_SaveInfo& info, std::string_view key) {
    if (key == "AttackProp") return &info.TotalAttack.OwnAttribute_HeroSkill;
    if (key == "HpProp") return &info.TotalHp.OwnAttribute_HeroSkill;
    if (key == "CritDmgProp") return &info.TotalCritDmg.OwnAttribute_HeroSkill;
    if (key == "CoinAdditionProp") return &info.TotalGoldAddition.OwnAttribute_HeroSkill;
    if (key == "SkillDmgProp") return &info.TotalSkillDmg.OwnAttribute_HeroSkill;
    return nullptr;
}

// Summed in 64 bits so that the addition cannot wrap: 2147483647 + 5 stays at 2147483647, and 3 +
// -10 gives 0.
int AddClamped(int a, std::int64_t b) {
    const std::int64_t sum = std::int64_t{a} + b;
    return static_cast<int>(std::clamp<std::int64_t>(sum, 0, std::numeric_limits<int>::max()));
}

}  // namespace

TQ_HeroCtr& TQ_HeroCtr::Instance() {
    return TQ_Mgr::Instance().HeroCtr();
}

void TQ_HeroCtr::Init() {
    TQ_RedDotCtr::Instance();
    ChangePlayerSkill();
}

void TQ_HeroCtr::ChangePlayerSkill() {
    // The old timer is stopped before any of the early returns below. Otherwise a change to a hero
    // whose skill is locked or has no table row would leave the previous timer casting.
    CancelInvoke(std::string(kSkillCall));
    TQ_HeroInfo* hero = Hero(Info().HeroIndex);
    if (!hero || !hero->IsSkill) return;
    const SlimeHandBookData* row = HandBook(hero->Index);
    if (!row) return;
    const auto& skills = Tables().skillDataConfig2Datas;
    auto found = skills.find(row->selfSkill);
    if (found == skills.end()) return;
    const double coolDown = found->second.CoolDown;
    if (coolDown <= 0) return;
    InvokeRepeating(std::string(kSkillCall), coolDown, coolDown, [this] { CreatePlayerSkill(); });
}

void TQ_HeroCtr::CreatePlayerSkill() {
    battle::CreatePlayerSkill();
}

void TQ_HeroCtr::GetHero(int index) {
    if (TQ_HeroInfo* hero = Hero(index)) hero->IsHave = true;
}

int TQ_HeroCtr::CrystalChips(int index) {
    const SlimeHandBookData* row = HandBook(index);
    if (!row) return 0;
    const float chips =
        TQ_CalculateInfo::CalculateSlimeExpAdditionProp() * static_cast<float>(row->upLevelAddExp);
    // Halves go to the even neighbour, as the default rounding mode does.
    return static_cast<int>(std::nearbyint(chips));
}

int TQ_HeroCtr::LastLevel(int index) {
    const SlimeHandBookData* row = HandBook(index);
    const int rows = static_cast<int>(Tables().slimeGrowthDatas.size());
    if (!row || rows == 0) return 0;
    // Levels are stored from 0, so a maxLevel of 100 ends at 99; with only 60 growth rows the end
    // is 59. The outer max turns a maxLevel of 0 into level 0 instead of -1.
    return std::max(0, std::min(row->maxLevel - 1, rows - 1));
}

void TQ_HeroCtr::AddChip(int index, int count) {
    TQ_HeroInfo* hero = Hero(index);
    if (!hero) return;
    hero->Chip = AddClamped(hero->Chip, count != 0 ? count : CrystalChips(index));
    const auto& growth = Tables().slimeGrowthDatas;
    const int last = LastLevel(index);
    // One large gift can buy several levels: with costs of 10 and then 12, 25 chips leave 15 at
    // level 1 and 3 at level 2. Each cost is read at the level being left, and LastLevel keeps
    // that index inside the growth rows. At the last level chips simply pile up.
    while (hero->Level < last && hero->Chip >= growth[hero->Level].Process) {
        hero->Chip -= growth[hero->Level].Process;
        LevelUp(*hero);
    }
    const SlimeHandBookData* row = HandBook(index);
    // Stored levels are one below the level compared here: an unlock level of 5 is met at stored
    // level 4.
    if (row && !hero->IsSkill && hero->Level + 1 >= row->selfSkillUnlockLevel) {
        hero->IsSkill = true;
        ChangePlayerSkill();
    }
    TQ_RedDotCtr::Instance().RefreshRedDot(Lumo::CostType::HeroSp);
    TQ_TalentUI::RefreshIfMade();
}

void TQ_HeroCtr::LevelUp(TQ_HeroInfo& hero) {
    // Raised first, because UnlockBonuses compares each bonus with the new level.
    ++hero.Level;
    TQ_Mgr::Instance().ChangeCost(Lumo::CostType::HeroSp, 1, false);
    UnlockBonuses(hero);
    TQ_TaskCtr& tasks = TQ_Mgr::Instance().TaskCtr();
    tasks.AddTaskCount(kLevelTask);
    tasks.AddDailyTask_7_Count(kLevelTask, 1);
}

void TQ_HeroCtr::UnlockBonuses(TQ_HeroInfo& hero) {
    TQ_SaveInfo& info = Info();
    for (HeroSkillType& bonus : hero.HeroSkill) {
        // The whole list is walked at each level, and IsUnLock is what stops a bonus from entering
        // the total twice. An UnlockLevel of 10 opens when the stored level becomes 9.
        if (bonus.IsUnLock || bonus.UnlockLevel > hero.Level + 1) continue;
        bonus.IsUnLock = true;
        if (TQ_BigNumber* part = BonusPart(info, bonus.Key))
            *part = Lumo::GameTool::AdditionString(*part, bonus.Value, 1);
        CallSeam(engine::Single<TQ_Seams>().refreshUpgradePanel);
    }
}
