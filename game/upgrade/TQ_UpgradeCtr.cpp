/*
 * Spends gold, hero points and ore on attributes, talents and timed research, and writes the
 * results into the save record. Each purchase checks its refusals first, then charges through
 * TQ_Mgr, and changes levels and totals only once the charge succeeds; seams then refresh the
 * pages. Research takes a longer path: UpgradeStudy stores an end time and an index, CheckStudy
 * starts the countdown, and StudyCompletion applies the value when the time has passed. Because
 * the end time is saved, a research survives a restart as long as CheckStudy is called again.
 */
#include "game/upgrade/TQ_UpgradeCtr.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>

#include <fmt/format.h>

#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/tool/GameTool.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/save/TableText.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "game/task/TQ_TaskCtr.h"

ENGINE_COMPONENT(TQ_UpgradeCtr);

namespace {

using Lumo::GameTool;

// Value of StudyIndex while no research runs; research indices start at 0.
constexpr int kNoStudy = -1;
constexpr std::string_view kNoParent = "0";

TQ_Seams& Seams() {
    return engine::Single<TQ_Seams>();
}
TQ_SaveInfo& Info() {
    return *TQ_Mgr::Instance().Info;
}
const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

bool IsAttribute(int index) {
    return index >= 0 && index < TQ_ConstInfo::UpgradeCount;
}

// The cost and rate columns of one attribute.
struct CostColumns {
    std::string GoldConsumeConfigData::*cost;
    std::string GoldConsumeConfigData::*rate;
};
// The position is the attribute index, shared with kIncreaseColumns and the saved UpgradeInfos.
// All three have to keep one order. An entry left out would still compile, leaving null member
// pointers at the end of the array.
constexpr std::array<CostColumns, TQ_ConstInfo::UpgradeCount> kCostColumns{{
    {&GoldConsumeConfigData::Attack, &GoldConsumeConfigData::AttackRate},
    {&GoldConsumeConfigData::Hp, &GoldConsumeConfigData::HpRate},
    {&GoldConsumeConfigData::Recover, &GoldConsumeConfigData::RecoverRate},
    {&GoldConsumeConfigData::Crit, &GoldConsumeConfigData::CritRate},
    {&GoldConsumeConfigData::CritDmg, &GoldConsumeConfigData::CritDmgRate},
    {&GoldConsumeConfigData::AttackSpeed, &GoldConsumeConfigData::AttackSpeedRate},
    {&GoldConsumeConfigData::DoubleShots, &GoldConsumeConfigData::DoubleShotsRate},
    {&GoldConsumeConfigData::TripleShots, &GoldConsumeConfigData::TripleShotsRate},
}};

constexpr std::array<std::string AttributeFormulaConfigData::*, TQ_ConstInfo::UpgradeCount> kIncreaseColumns{
    &AttributeFormulaConfigData::IncreaseAttack,      &AttributeFormulaConfigData::IncreaseHp,
    &AttributeFormulaConfigData::IncreaseRecover,     &AttributeFormulaConfigData::IncreaseCrit,
    &AttributeFormulaConfigData::IncreaseCritDmg,     &AttributeFormulaConfigData::IncreaseAttackSpeed,
    &AttributeFormulaConfigData::IncreaseDoubleShots, &AttributeFormulaConfigData::IncreaseTripleShots};

// `which` selects the cost or rate member of the attribute's entry, and that member in turn
// selects the column of the row: index 1, level 3 and the rate member read rows[3].HpRate. `level`
// is a zero-based row, one less than the Level in the save record.
std::string CostColumn(int index, int level, std::string GoldConsumeConfigData::*CostColumns::*which) {
    const auto& rows = Tables().goldConsumeConfigDatas;
    if (!IsAttribute(index) || level < 0 || level >= static_cast<int>(rows.size())) return "0";
    return rows[level].*(kCostColumns[index].*which);
}

// The part of the totals that a talent key raises, or none.
TQ_BigNumber* TalentPart(TQ_SaveInfo& info, std::string_view key) {
    if (key == "AttackProp") return &info.TotalAttack.Talent_Value;
    if (key == "HpProp") return &info.TotalHp.Talent_Value;
    if (key == "AttackSpeedProp") return &info.TotalAttackSpeed.Talent_Value;
    if (key == "SkillDmgProp") return &info.TotalSkillDmg.Talent_Value;
    if (key == "MissProp") return &info.TotalMissProp.Talent_Value;
    if (key == "CoinAdditionProp") return &info.TotalGoldAddition.Talent_Value;
    if (key == "FightTimeProp") return &info.TotalFightTimeProp.Talent_Value;
    if (key == "PartnerAtkSpeedProp") return &info.TotalPetAttackSpeed.Talent_Value;
    if (key == "ExpendRewardProp") return &info.TotalExpendRewardProp.Talent_Value;
    if (key == "SlimeExpAdditionProp") return &info.TotalSlimeExpAdditionProp.Talent_Value;
    if (key == "BaseAttackProp") return &info.TotalAttack.BaseAttackProp;
    return nullptr;
}

// The research map of the total that a research attribute raises, or none.
TQ_StudyValues* StudyPart(TQ_SaveInfo& info, std::string_view name) {
    if (name == "AttackProp") return &info.TotalAttack.Study_Value;
    if (name == "HpProp") return &info.TotalHp.Study_Value;
    if (name == "PickaxeChargeSpeed") return &info.TotalPickaxeChargeSpeed.Study_Value;
    if (name == "PickaxeLimit") return &info.TotalPickaxeLimit.Study_Value;
    if (name == "OreObtainAmount") return &info.TotalOreObtainAmount.Study_Value;
    if (name == "ResearchSpeed") return &info.TotalResearchSpeed.Study_Value;
    return nullptr;
}

const ResearchConfigData* StudyRow(int index) {
    const auto& rows = Tables().researchConfigDatas;
    return index >= 0 && index < static_cast<int>(rows.size()) ? &rows[index] : nullptr;
}

// Text that does not start with a number leaves the 0 in place, and a negative number is raised to
// 0, so either gives a research that completes as soon as it starts.
double Minutes(std::string_view text) {
    double minutes = 0;
    std::from_chars(text.data(), text.data() + text.size(), minutes);
    return std::max(minutes, 0.0);
}

}  // namespace

std::string TQ_UpgradeCtr::GetIncrease(int index) {
    if (!IsAttribute(index)) return "0";
    return Tables().attributeFormulaConfigData.*kIncreaseColumns[index];
}

std::string TQ_UpgradeCtr::GetCost(int index, int level) {
    return CostColumn(index, level, &CostColumns::cost);
}

std::string TQ_UpgradeCtr::GetRate(int index, int level) {
    return CostColumn(index, level, &CostColumns::rate);
}

std::string TQ_UpgradeCtr::GetCurrentCost(int index) {
    const auto& upgrades = Info().UpgradeInfos;
    if (!IsAttribute(index) || index >= static_cast<int>(upgrades.size())) return "0";
    // Level 1 pays row 0. With 100 rows, level 100 pays row 99, and level 101 is the first to use
    // the cost that Upgrade keeps in the record.
    const int row = upgrades[index].Level - 1;
    if (row < static_cast<int>(Tables().goldConsumeConfigDatas.size())) return GetCost(index, row);
    return upgrades[index].Cost;
}

bool TQ_UpgradeCtr::Upgrade(int index, std::string_view cost) {
    TQ_SaveInfo& info = Info();
    if (!IsAttribute(index) || index >= static_cast<int>(info.UpgradeInfos.size())) return false;
    TQ_UpgradeInfo& upgrade = info.UpgradeInfos[index];
    if (upgrade.IsMax) return false;
    // The last refusal: everything below runs only after the gold is gone, so a new condition
    // belongs above this line.
    if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Gold, false, cost, true)) return false;
    ++upgrade.Level;
    upgrade.Value = GameTool::AdditionString(upgrade.Value, GetIncrease(index), 1);
    const int rows = static_cast<int>(Tables().goldConsumeConfigDatas.size());
    if (upgrade.Level - 1 >= rows) {
        // Level is already raised, so this prepares the price of the next purchase. With 100 rows,
        // reaching level 101 finds no stored cost and multiplies row 99's cost by row 99's rate;
        // reaching 102 multiplies that stored result by the same rate again.
        const std::string previous =
            upgrade.Cost.empty() ? GetCost(index, rows - 1) : std::string(upgrade.Cost);
        upgrade.Cost = GameTool::ProductString(previous, GetRate(index, rows - 1));
    } else if (GetCost(index, upgrade.Level - 1) == "0") {
        // A cost of "0" inside the table marks the end of the attribute, not a free level. Past
        // the table this test is not reached, so growth there has no such end.
        upgrade.IsMax = true;
    }
    TQ_Mgr::Instance().TaskCtr().CheckTask(-1);
    CallSeam(Seams().refreshSevenDayTasks);
    return true;
}

bool TQ_UpgradeCtr::UpgradeTalent(int index) {
    TQ_SaveInfo& info = Info();
    if (index < 0 || index >= static_cast<int>(info.TalentInfos.size())) return false;
    TQ_TalentInfo& talent = info.TalentInfos[index];
    if (talent.Level >= talent.StageCount) return false;
    if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::HeroSp, -talent.Cost, true)) return false;
    // ResetTalent refunds this sum, so every charge has to be added to it.
    info.ConsumeHeroSp += talent.Cost;
    ++talent.Level;
    std::string gain = talent.AttrValue;
    // AttrValue holds the talent's whole contribution, while `gain` is only this level's share.
    // With a value of 5 and a growth of 2, level 1 adds 5 to the total; level 2 adds 2 and moves
    // AttrValue to 7.
    if (talent.Level > 1) {
        gain = talent.AttrValue_Growth;
        talent.AttrValue = GameTool::AdditionString(talent.AttrValue, talent.AttrValue_Growth, 1);
    }
    if (TQ_BigNumber* part = TalentPart(info, talent.AttrKey))
        *part = GameTool::AdditionString(*part, gain, 1);
    CallSeam(Seams().refreshUpgradePanel);
    return true;
}

void TQ_UpgradeCtr::ResetTalent() {
    TQ_SaveInfo& info = Info();
    // Summed as long long and capped at the largest int, so a big refund cannot wrap to a negative
    // balance.
    info.HeroSp = static_cast<int>(
        std::min<long long>(0LL + info.HeroSp + info.ConsumeHeroSp, std::numeric_limits<int>::max()));
    info.ConsumeHeroSp = 0;
    Lumo::ViewMgr::RefreshText(Lumo::CostType::HeroSp);
    const auto& rows = Tables().proficiencyConfigDatas;
    for (std::size_t i = 0; i < info.TalentInfos.size() && i < rows.size(); ++i) {
        info.TalentInfos[i].Level = 0;
        // Purchases have grown AttrValue, so it has to return to the table's starting value;
        // otherwise the next first level would add the grown amount.
        info.TalentInfos[i].AttrValue = table_text::Piece(rows[i].AttrValues, ':', 2);
    }
    // The same eleven parts that TalentPart can return. They are cleared outright instead of
    // subtracting each talent's share.
    for (TQ_BigNumber* part :
         {&info.TotalAttack.Talent_Value, &info.TotalHp.Talent_Value, &info.TotalPetAttackSpeed.Talent_Value,
          &info.TotalGoldAddition.Talent_Value, &info.TotalSlimeExpAdditionProp.Talent_Value,
          &info.TotalMissProp.Talent_Value, &info.TotalExpendRewardProp.Talent_Value,
          &info.TotalFightTimeProp.Talent_Value, &info.TotalSkillDmg.Talent_Value,
          &info.TotalAttackSpeed.Talent_Value, &info.TotalAttack.BaseAttackProp}) {
        *part = "0";
    }
    CallSeam(Seams().refreshUpgradePanel);
}

// One unfinished parent is enough to lock. Parent "0" stands for no parent, and a parent holds the
// research back only through a record that is not at its maximum. An index without a row counts as
// locked.
bool TQ_UpgradeCtr::IsStudyLocked(int index) {
    const ResearchConfigData* row = StudyRow(index);
    if (!row) return true;
    const auto& records = Info().ResearchInfos;
    return std::any_of(row->ParentIds.begin(), row->ParentIds.end(), [&](const std::string& parent) {
        if (parent == kNoParent) return false;
        auto found = records.find(parent);
        return found != records.end() && !found->second.IsMax;
    });
}

bool TQ_UpgradeCtr::IsStudyFinished(int index) {
    const ResearchConfigData* row = StudyRow(index);
    if (!row) return true;
    const TQ_ResearchInfo& record = Info().ResearchInfos[row->ID];
    // The shortest of the three columns sets the limit, so that UpgradeStudy can read the ore and
    // time of the current level without a range check of its own.
    const auto levels = std::min({row->AttrValues.size(), row->OreCosts.size(), row->TimeCosts.size()});
    return record.IsMax || record.Level < 0 || record.Level >= static_cast<int>(levels);
}

bool TQ_UpgradeCtr::UpgradeStudy(int index) {
    TQ_SaveInfo& info = Info();
    // These tests also refuse an index without a row, which is what makes the dereference of
    // StudyRow below valid.
    if (info.StudyIndex != kNoStudy || IsStudyLocked(index) || IsStudyFinished(index)) return false;
    const ResearchConfigData& row = *StudyRow(index);
    const int level = info.ResearchInfos[row.ID].Level;
    if (!TQ_Mgr::Instance().ChangeCost(Lumo::CostType::Ore, -row.OreCosts[level], true)) return false;
    // Speed divides the time: 60 minutes at a speed of 1.5 take 40. The speed is read once at the
    // start, so later changes do not move the end time.
    const double minutes = Minutes(row.TimeCosts[level]) / TQ_CalculateInfo::CalculateResearchSpeed(info);
    info.StudyTime = GetWorld().Now().AddMinutes(minutes);
    info.StudyIndex = index;
    // Needs both StudyTime and StudyIndex set. A research of zero minutes is completed inside this
    // call.
    CheckStudy();
    CallSeam(Seams().refreshRedDots, Lumo::CostType::Ore);
    return true;
}

void TQ_UpgradeCtr::CheckStudy() {
    TQ_SaveInfo& info = Info();
    if (info.StudyIndex == kNoStudy) return;
    if (info.StudyTime > GetWorld().Now()) {
        // Drops an earlier countdown first, so that calling CheckStudy twice does not leave two of
        // them ticking.
        CancelInvoke(kCountDownCall);
        InvokeRepeating(std::string(kCountDownCall), 0, kCountDownPeriod, [this] { CountDown(); });
        CallSeam(Seams().openStudy);
    } else {
        StudyCompletion();
    }
}

void TQ_UpgradeCtr::CountDown() {
    const engine::TimeSpan remaining = Info().StudyTime - GetWorld().Now();
    if (remaining.Ticks() <= 0) {
        StudyCompletion();
        return;
    }
    CallSeam(Seams().showStudyCountdown, StudyGemCount(remaining), StudyingTime(remaining));
}

void TQ_UpgradeCtr::StudyCompletion() {
    CancelInvoke(kCountDownCall);
    TQ_SaveInfo& info = Info();
    const int index = info.StudyIndex;
    if (index == kNoStudy) return;
    const ResearchConfigData* row = StudyRow(index);
    // Cleared before the row is checked, so a saved index that has no row in the table does not
    // block new research for good.
    info.StudyIndex = kNoStudy;
    if (!row) return;
    TQ_ResearchInfo& record = info.ResearchInfos[row->ID];
    const int level = record.Level;
    const int levels = static_cast<int>(row->AttrValues.size());
    if (level < 0 || level >= levels) return;
    // With three values, completing level index 2 stores Level 3 and sets IsMax, which is what
    // unlocks the children in IsStudyLocked.
    if (level + 1 >= levels) record.IsMax = true;
    record.Level = level + 1;
    // The research is over before its box opens, so that nothing the box runs completes it again.
    CallSeam(Seams().openStudyCompletion, index);
    CallSeam(Seams().refreshStudy);
    CallSeam(Seams().refreshRedDots, Lumo::CostType::Ore);
    // Keyed by research index and assigned, not added: values of 5 and then 8 leave 8 in the slot,
    // so the table has to hold the full value for each level. `level` is the one before the
    // increase, matching the row just paid for. The upgrade panel is refreshed afterwards to see
    // the new value.
    if (TQ_StudyValues* part = StudyPart(info, row->AttrName)) (*part)[index] = row->AttrValues[level];
    CallSeam(Seams().refreshUpgradePanel);
    TQ_TaskCtr& tasks = TQ_Mgr::Instance().TaskCtr();
    tasks.AddTaskCount(TQ_TaskCtr::complete_research);
    tasks.AddDailyTask_7_Count(TQ_TaskCtr::complete_research, 1);
}

void TQ_UpgradeCtr::SkipStudyTime() {
    TQ_SaveInfo& info = Info();
    if (info.StudyIndex == kNoStudy) return;
    // Only the end time moves. If it now lies in the past, the next CountDown tick completes the
    // research.
    info.StudyTime = info.StudyTime.AddMinutes(-kSkipMinutes);
}

std::string TQ_UpgradeCtr::StudyGemCount(engine::TimeSpan remaining) {
    const long long minutes = std::llround(std::max(remaining.TotalMinutes(), 0.0));
    // Appending a "0" multiplies by ten, and zero is handled apart to avoid "00". Halves round up:
    // 12.4 minutes give "120", 30 seconds give "10" and 29 seconds give "0".
    return minutes == 0 ? "0" : fmt::format("{}{}", minutes, "0");
}

std::string TQ_UpgradeCtr::StudyingTime(engine::TimeSpan remaining) {
    return fmt::format("{:02}:{:02}:{:02}", remaining.Hours(), remaining.Minutes(), remaining.Seconds());
}
