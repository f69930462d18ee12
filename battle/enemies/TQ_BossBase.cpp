/*
 * Puts two boss rules on top of the shared enemy: a hit is scaled by the saved bonus before the
 * base class handles it, and the bar hangs higher.
 */
#include "battle/enemies/TQ_BossBase.h"

#include "battle/level/BattleLinks.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "framework/feedback/HPmask.h"
#include "framework/pool/PoolMgr.h"
#include "framework/tool/GameTool.h"
#include "game/save/TQ_SaveInfo.h"

namespace {
// The boss stands taller; its bar sits over its head.
constexpr engine::Vec3 kBossHpBarPlace{0.18, 2, 0};
}  // namespace

void TQ_BossBase::Harm(const std::string& value, bool isCrit) {
    const std::string& bonus = battle::Save().CollectionIntensify.BOSS_ATK_P;
    // The text "1" skips the multiplication and passes the hit on as it came.
    if (bonus == "1") {
        TQ_EnemyBase::Harm(value, isCrit);
        return;
    }
    TQ_EnemyBase::Harm(Lumo::GameTool::ProductString(value, bonus), isCrit);
}

void TQ_BossBase::CreateHpMask() {
    _hPmask = Lumo::PoolMgr::GetPoolPre<Lumo::HPmask>(&GetNode(), false);
    if (_hPmask) _hPmask->GetNode().SetLocalPosition(kBossHpBarPlace);
}

ENGINE_COMPONENT(TQ_BossBase);
