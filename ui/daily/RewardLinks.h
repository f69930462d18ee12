#pragma once
// Where the reward pages of the returning player (sign-in, daily and seven-day tasks, blessings, the
// idle reward, the bonus box and the shop) reach features that are built beside them: summons and
// chips, heroes, the summon reveal and the mine's tool labels. Each is filled in by the code that
// answers it; until then a call does nothing but say once per world that its feature is missing, so a
// prize that cannot be granted yet is seen for what it is. One per world: engine::Single<RewardLinks>().
#include <functional>
#include <map>
#include <string_view>

namespace engine {
class Node;
struct Sprite;
}  // namespace engine
namespace Lumo {
class PoolBase;
}

// Summon kinds, in the save record's order (SummonType).
inline constexpr int kEquipKind = 0, kSkillKind = 1, kPartnerKind = 2;

struct RewardLinks {
    // TQ_SummonCtr::AddChip(kind, index, count).
    std::function<void(int kind, int index, int count)> addChip;
    // TQ_HeroCtr::GetHero(id).
    std::function<void(int heroId)> getHero;
    // TQ_SummonCtr::Summon(kind, count, reveal).
    std::function<void(int kind, int count, bool reveal)> summon;
    // TQ_SummonCtr::SummonQuality, the result-popup form: counts by quality.
    std::function<void(const std::map<int, int>& counts, int kind, bool reveal)> summonQuality;
    // TQ_SummonResultUI::IsShowSummonBtn = false: a reveal used as a list of prizes offers no summon.
    std::function<void()> hideRevealSummonButtons;
    // TQ_SummonCtr::PlacementAward: draws `count` chip prizes, lists each through `list` (index, quality,
    // icon, the call of the cell) and hands back the action that grants them.
    using ListPrize =
        std::function<void(int index, int quality, const engine::Sprite* icon, std::function<void()> call)>;
    std::function<std::function<void()>(int count, const ListPrize& list)> placementAward;
    // A summon result cell (TQ_SummonItem) under `parent` showing one chip prize: the quality's frame,
    // its glow above quality 3, the icon at its size; the cell is given back with EnqueueSelf.
    std::function<Lumo::PoolBase*(engine::Node* parent, int index, int quality, const engine::Sprite* icon,
                                  std::function<void()> call)>
        makePrizeCell;
    // TQ_MineUI::RefreshDrillText, RefreshBombText.
    std::function<void()> refreshDrillText, refreshBombText;
};

namespace daily {

RewardLinks& Links();
// Says once per world that a feature is not in the game yet.
void SayMissing(std::string_view what);

// Calls a link when it is filled in, else says it is missing.
template <class Signature, class... Args>
void CallLink(const std::function<Signature>& link, std::string_view what, Args&&... args) {
    if (link) {
        link(std::forward<Args>(args)...);
    } else {
        SayMissing(what);
    }
}

}  // namespace daily
