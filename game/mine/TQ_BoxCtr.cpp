/*
 * Opens a box from the tables and pays its first reward into the save. RewardBox runs the chain:
 * DrawReward turns the box id into a reward id, Grant books the item and names its icon, and the
 * mine controller shows the label. A step that finds nothing ends the chain there, before anything
 * is paid. The balances live in the save record and TQ_Mgr, so no state is kept here.
 */
#include "game/mine/TQ_BoxCtr.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/random.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/pool/PoolMgr.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mine/TQ_MineCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"
#include "ui/territory/TQ_MineUI.h"

ENGINE_COMPONENT(TQ_BoxCtr);

namespace {

// The MineRewards icons, in their order.
enum RewardIcon { kHoeIcon, kDrillIcon, kBombIcon, kOreIcon, kGemIcon, kExpCrystalIcon };

const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

TQ_MineUI* MinePage() {
    return Lumo::ViewMgr::GetViewPage<TQ_MineUI>();
}

}  // namespace

TQ_BoxCtr& TQ_BoxCtr::Instance() {
    return TQ_Mgr::Instance().BoxCtr();
}

void TQ_BoxCtr::RewardBox(const std::string& id) {
    const std::optional<std::string> rewardId = DrawReward(id);
    if (!rewardId) return;
    const auto& rewards = Tables().boxRewardConfigDatas;
    auto reward = rewards.find(*rewardId);
    if (reward == rewards.end()) return;
    const int fix = reward->second.fix;
    if (std::optional<int> icon = Grant(reward->second.itemId, fix))
        TQ_MineCtr::Instance().CreateMineRewardItem(*icon, fmt::format("+{}", fix));
}

// The pointer stays null for an unknown box type, a random box without pools or a pool id missing
// from the table, and all of these end as no reward. Further entries of a reward list are not
// paid.
std::optional<std::string> TQ_BoxCtr::DrawReward(const std::string& id) const {
    const TQ_ReadJsonMgr& tables = Tables();
    auto box = tables.boxConfigDatas.find(id);
    if (box == tables.boxConfigDatas.end()) return std::nullopt;
    const std::vector<std::string>* rewards = nullptr;
    if (box->second.type == kFixBox) {
        rewards = &box->second.rewards;
    } else if (box->second.type == kRandomBox && !box->second.pools.empty()) {
        const auto& pools = box->second.pools;
        // The upper bound is exclusive: three pools draw index 0, 1 or 2.
        auto pool =
            tables.boxPoolConfigDatas.find(pools[engine::RandomInt(0, static_cast<int>(pools.size()))]);
        if (pool != tables.boxPoolConfigDatas.end()) rewards = &pool->second.rewards;
    }
    if (!rewards || rewards->empty()) return std::nullopt;
    return rewards->front();
}

// Currencies go through ChangeCost, while drills and bombs are plain counters in the save. The
// page only mirrors the counts, so a reward is booked even when there is no page. A hoe or crystal
// row needs a fix above 0, because ChangeCost takes 0 or below as a spend.
std::optional<int> TQ_BoxCtr::Grant(std::string_view itemId, int fix) {
    TQ_Mgr& mgr = TQ_Mgr::Instance();
    TQ_SaveInfo& save = *mgr.Info;
    TQ_MineUI* page = MinePage();
    if (itemId == kHoeItem) {
        mgr.ChangeCost(Lumo::CostType::Hoe, fix, true);
        if (page) page->RefreshHoeText();
        return kHoeIcon;
    }
    if (itemId == kDrillItem) {
        save.DrillCount += fix;
        if (page) page->RefreshDrillText();
        return kDrillIcon;
    }
    if (itemId == kBombItem) {
        save.BombCount += fix;
        if (page) page->RefreshBombText();
        return kBombIcon;
    }
    // The ore bonus multiplies ore and gems; tools and crystals are paid at their table amount.
    const float bonus = TQ_CalculateInfo::CalculateOreObtainAmount();
    if (itemId == kOreItem) {
        mgr.ChangeCost(Lumo::CostType::Ore, BonusOre(bonus, fix), true);
        return kOreIcon;
    }
    if (itemId == kGemItem) {
        mgr.ChangeCost(Lumo::CostType::Gem, true, BonusGems(bonus, fix), true);
        return kGemIcon;
    }
    if (itemId == kExpCrystalItem) {
        mgr.ChangeCost(Lumo::CostType::ExpCrystal, fix, true);
        return kExpCrystalIcon;
    }
    return std::nullopt;
}

int TQ_BoxCtr::BonusOre(float bonus, int fix) {
    // With the default rounding mode, a bonus of 1.5 on 3 ore is 4.5 and pays 4, while on 5 ore it
    // is 7.5 and pays 8.
    return static_cast<int>(std::nearbyint(bonus * static_cast<float>(fix)));
}

std::string TQ_BoxCtr::BonusGems(float bonus, int fix) {
    // Gems keep their fraction: a bonus of 1.5 on 25 gives "37.5".
    const float gems = bonus * static_cast<float>(fix);
    std::string text = fmt::format("{}", gems);
    // Big numbers take no exponent: a product that large is written out in digits.
    if (text.find_first_of("eE") != std::string::npos) text = fmt::format("{:.0f}", gems);
    return text;
}
