/*
 * Turns the share of hit points the runner has lost into gold for the HUD. A hit goes through the
 * base first, and the sum is then worked out afresh from the health bar, so no running total is
 * kept.
 */
#include "battle/dungeon/TQ_GoldMineBase.h"

#include <fmt/format.h>

#include "battle/dungeon/TQ_DungeonPages.h"
#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "framework/feedback/HPmask.h"
#include "framework/tool/GameTool.h"

ENGINE_COMPONENT(TQ_GoldMineBase);

std::string TQ_GoldMineBase::Earned() const {
    // Without a bar the runner counts as unhurt and has earned nothing. A bar at 0.75 with a
    // reward of 1000 gives 250 before formatting.
    const float shown = _hPmask ? _hPmask->Progress : 1;
    const std::string taken = fmt::format("{}", 1 - shown);
    return Lumo::GameTool::NumFormat(
        Lumo::GameTool::ToString(Lumo::GameTool::ProductString(_reward, taken), "f0", false));
}

void TQ_GoldMineBase::Harm(const std::string& value, bool isCrit) {
    TQ_EnemyBase::Harm(value, isCrit);
    CallDungeonPage(engine::Single<TQ_DungeonPages>().SetHudCount, DungeonType::GoldMine, Earned());
}

void TQ_GoldMineBase::RemoveEnemy() {
    if (GetNode().ActiveInHierarchy()) battle::Level().RemoveGoldMine(*this);
}

// It keeps its lead on the hero, beyond its own reach, so it never turns to fight.
void TQ_GoldMineBase::Move() {
    if (TQ_PlayerBase* hero = battle::Level().Player())
        GetNode().SetPosition(hero->GetNode().Position() + kAhead);
}
