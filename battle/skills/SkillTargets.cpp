/*
 * Chooses and strikes enemies from the level's live list. The choosing functions pass over empty
 * references and the dead; the striking ones pass over empty references alone. Results that must
 * outlast a strike are kept as TQ_EnemyTarget, which is resolved again with Get() just before use.
 */
#include "battle/skills/SkillTargets.h"

#include <algorithm>

#include "battle/level/BattleLinks.h"
#include "battle/level/BattleSpace.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "framework/tool/GameTool.h"

namespace battle::skills {
namespace {

bool Holds(const std::vector<TQ_EnemyTarget>& hit, const TQ_EnemyBase& enemy) {
    return std::any_of(hit.begin(), hit.end(), [&](const TQ_EnemyTarget& t) { return t.Get() == &enemy; });
}

}  // namespace

TQ_EnemyBase* Nearest(engine::Vec3 from, const std::vector<TQ_EnemyTarget>& hit) {
    TQ_EnemyBase* nearest = nullptr;
    double best = kSearchStart;
    for (const auto& ref : battle::Level().Enemys()) {
        TQ_EnemyBase* enemy = ref.Get();
        if (!enemy || enemy->GetIsDie() || Holds(hit, *enemy)) continue;
        double distance = Lumo::GameTool::GetDis(from, enemy->GetNode().Position());
        if (distance < best) {
            best = distance;
            nearest = enemy;
        }
    }
    return nearest;
}

TQ_EnemyBase* NextInChain(engine::Vec3 from, const std::vector<TQ_EnemyTarget>& hit) {
    if (TQ_EnemyBase* fresh = Nearest(from, hit)) return fresh;
    // The first one struck may be dead, or its life over, in which case Get() gives nullptr;
    // callers test the result.
    return hit.empty() ? nullptr : hit.front().Get();
}

std::vector<TQ_EnemyTarget> AliveWithin(engine::Vec3 from, double reach) {
    std::vector<TQ_EnemyTarget> within;
    for (const auto& ref : battle::Level().Enemys()) {
        TQ_EnemyBase* enemy = ref.Get();
        if (!enemy || enemy->GetIsDie()) continue;
        // Reach is compared with the squared distance: a reach of 80 takes an enemy 8 away (64)
        // and leaves one 9 away (81).
        if (Lumo::GameTool::GetDis(from, enemy->GetNode().Position()) < reach)
            within.push_back(TQ_EnemyTarget::Of(*enemy));
    }
    return within;
}

void StrikeEachByPosition(const std::function<void(TQ_EnemyBase&)>& strike) {
    // The list is read afresh at every step: a strike may end the wave and replace it.
    const auto& enemys = battle::Level().Enemys();
    // An index is used because a strike may change the list, which could invalidate the iterators
    // of a range loop.
    for (std::size_t i = 0; i < enemys.size(); ++i) {
        if (TQ_EnemyBase* enemy = enemys[i].Get()) strike(*enemy);
    }
}

void StrikeEachOnce(const std::function<void(TQ_EnemyBase&)>& strike) {
    // The targets are copied first, so a strike can change the level's list without disturbing
    // this walk. Each is resolved again below, since an earlier strike may have ended its life.
    std::vector<TQ_EnemyTarget> struck;
    for (const auto& ref : battle::Level().Enemys()) {
        if (TQ_EnemyBase* enemy = ref.Get()) struck.push_back(TQ_EnemyTarget::Of(*enemy));
    }
    for (const TQ_EnemyTarget& target : struck) {
        if (TQ_EnemyBase* enemy = target.Get()) strike(*enemy);
    }
}

}  // namespace battle::skills
