#include "battle/skills/PlayerSkillCast.h"

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/skills/TQ_PlayerSkillBase.h"
#include "engine/core/node.h"
#include "framework/pool/PoolMgr.h"
#include "game/save/TQ_SaveInfo.h"

namespace battle {

TQ_PlayerSkillBase* CreatePlayerSkill() {
    TQ_PlayerBase* hero = Level().Player();
    const TQ_SaveInfo& save = Save();
    const int index = save.HeroIndex;
    if (!hero || index < 0 || index >= static_cast<int>(save.HeroInfos.size())) return nullptr;
    Lumo::PoolBase* taken =
        Lumo::PoolMgr::GetPoolPre(TQ_PlayerSkillBase::PoolKey(index), &hero->GetNode(), true);
    auto* skill = dynamic_cast<TQ_PlayerSkillBase*>(taken);
    if (!skill) {
        if (taken) taken->EnqueueSelf();
        return nullptr;
    }
    skill->GetNode().SetLocalPosition({0, 0, 0});
    skill->Info = save.HeroInfos[static_cast<std::size_t>(index)];
    skill->Init();
    return skill;
}

}  // namespace battle
