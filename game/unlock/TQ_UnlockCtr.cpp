/*
 * Decides whether a feature key is open and supplies the hint of one of its steps, reading the
 * save record held by TQ_Mgr without changing it. GetIsUnlock finds the key's entry, takes the
 * step at index Level and passes it to IsMet, which weighs the step's value against the player's
 * progress. A missing key, an index outside the steps or an unknown condition id reads as closed,
 * or as an empty hint.
 */
#include "game/unlock/TQ_UnlockCtr.h"

#include <algorithm>
#include <limits>

#include "engine/core/registry.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_ConstInfo.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/save/TableText.h"

ENGINE_COMPONENT(TQ_UnlockCtr);

namespace {

// Indices into UpgradeInfos, in the attribute order of the column tables in TQ_UpgradeCtr.cpp; a
// reorder there has to be repeated here.
constexpr int kAttackSpeedRow = 5;
constexpr int kDoubleShotsRow = 6;

const TQ_UnlockInfo* Steps(const TQ_SaveInfo& info, std::string_view type) {
    auto found = info.UnlockInfos.find(std::string(type));
    return found == info.UnlockInfos.end() ? nullptr : &found->second;
}

// A condition value that must be a whole number; one that is not never opens.
bool Below(std::string_view value, long long than) {
    constexpr int kNotANumber = std::numeric_limits<int>::max();
    int number = table_text::ToInt(value, kNotANumber);
    // Strict: a value of 10 opens at 11, not at 10.
    return number != kNotANumber && number < than;
}

bool UpgradeLevelAbove(const TQ_SaveInfo& info, int row, std::string_view value) {
    return row < static_cast<int>(info.UpgradeInfos.size()) && Below(value, info.UpgradeInfos[row].Level);
}

}  // namespace

bool TQ_UnlockCtr::IsMet(const UnlockType& step, const TQ_SaveInfo& info) {
    const std::string_view id = step.UnlockId, value = step.UnlockValue;
    // The 0LL makes the sum a long long, so adding the saved index cannot overflow an int.
    if (id == TQ_ConstInfo::MainTaskId) return Below(value, TQ_ConstInfo::TaskIndex + 0LL + info.TaskIndex);
    if (id == TQ_ConstInfo::MainFieldState)
        return std::find(info.BossFinish.begin(), info.BossFinish.end(), value) != info.BossFinish.end();
    if (id == TQ_ConstInfo::MineDepth) {
        constexpr int kNotANumber = std::numeric_limits<int>::max();
        int depth = table_text::ToInt(value, kNotANumber);
        // Unlike Below, the bound itself counts: a depth of 20 opens at MineLevel 20.
        return depth != kNotANumber && info.MineLevel >= depth;
    }
    if (id == TQ_ConstInfo::AttackSpeedProp) return UpgradeLevelAbove(info, kAttackSpeedRow, value);
    if (id == TQ_ConstInfo::DoubleShotsProp) return UpgradeLevelAbove(info, kDoubleShotsRow, value);
    return false;
}

bool TQ_UnlockCtr::GetIsUnlock(std::string_view type) const {
    const TQ_SaveInfo& info = *TQ_Mgr::Instance().Info;
    const TQ_UnlockInfo* steps = Steps(info, type);
    // Level equal to the number of steps means they are used up, which also counts as closed.
    if (!steps || steps->Level < 0 || steps->Level >= static_cast<int>(steps->Unlock.size())) return false;
    return IsMet(steps->Unlock[steps->Level], info);
}

std::string TQ_UnlockCtr::GetUnlockDesc(std::string_view type, int level) const {
    const TQ_UnlockInfo* steps = Steps(*TQ_Mgr::Instance().Info, type);
    if (!steps || level < 0 || level >= static_cast<int>(steps->Unlock.size())) return {};
    return steps->Unlock[level].Desc;
}
