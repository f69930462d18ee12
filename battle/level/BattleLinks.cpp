/*
 * Looks up the fight's shared objects afresh on each call: the save record and controllers through
 * the game manager, the tables and pages as engine singletons. Nothing is cached here.
 */
#include "battle/level/BattleLinks.h"

#include "battle/level/TQ_LevelPages.h"
#include "engine/core/world.h"
#include "framework/sound/MusicUtil.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/tables/TQ_ReadJsonMgr.h"

namespace battle {

TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

const TQ_ReadJsonMgr& Tables() {
    return engine::Single<TQ_ReadJsonMgr>();
}

TQ_LevelCtr& Level() {
    return TQ_Mgr::Instance().LevelCtr();
}

TQ_BgCtr& Background() {
    return TQ_Mgr::Instance().BgCtr();
}

TQ_CameraCtr& Camera() {
    return TQ_Mgr::Instance().CameraCtr();
}

Lumo::HarmCtr& DamageNumbers() {
    return TQ_Mgr::Instance().HarmCtr();
}

TQ_LevelPages& Pages() {
    return engine::Single<TQ_LevelPages>();
}

bool MainWindowClear() {
    return TQ_Mgr::OccludedMainWindowCount() == 0;
}

void PlaySound(std::string_view name) {
    Lumo::MusicUtil::Instance()->PlayEffectMusic(name, false, false);
}

// The covering count is read at the call; a sound refused then is dropped, not queued for later.
void PlayBattleSound(std::string_view name) {
    if (MainWindowClear()) PlaySound(name);
}

}  // namespace battle
