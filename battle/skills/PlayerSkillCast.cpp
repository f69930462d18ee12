/*
 * Turns a hero's saved record into a running skill. CreatePlayerSkill takes the object from its
 * pool and sets it at the hero's feet; StartPlayerSkill then stores the record before calling
 * Init, because Init finds the skill row by that record's Index.
 */
#include "battle/skills/PlayerSkillCast.h"

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/skills/TQ_PlayerSkillBase.h"
#include "engine/core/node.h"
#include "framework/pool/PoolMgr.h"
#include "game/save/TQ_SaveInfo.h"

namespace battle {

void StartPlayerSkill(Lumo::PoolBase& skill, const TQ_HeroInfo& hero) {
    auto* heroSkill = dynamic_cast<TQ_PlayerSkillBase*>(&skill);
    if (!heroSkill) {
        skill.EnqueueSelf();
        return;
    }
    heroSkill->Info = hero;
    heroSkill->Init();
}

TQ_PlayerSkillBase* CreatePlayerSkill() {
    TQ_PlayerBase* player = Level().Player();
    const TQ_SaveInfo& save = Save();
    const int index = save.HeroIndex;
    if (!player || index < 0 || index >= static_cast<int>(save.HeroInfos.size())) return nullptr;
    Lumo::PoolBase* taken =
        Lumo::PoolMgr::GetPoolPre(TQ_PlayerSkillBase::PoolKey(index), &player->GetNode(), true);
    if (!taken) return nullptr;
    taken->GetNode().SetLocalPosition({0, 0, 0});
    StartPlayerSkill(*taken, save.HeroInfos[static_cast<std::size_t>(index)]);
    // An object of another type has already been given back by StartPlayerSkill; the cast then
    // yields nullptr.
    return dynamic_cast<TQ_PlayerSkillBase*>(taken);
}

}  // namespace battle
