#include "battle/level/BattleLinks.h"

#include "battle/camera/TQ_BgCtr.h"
#include "battle/camera/TQ_CameraCtr.h"
#include "battle/level/TQ_LevelCtr.h"
#include "battle/level/TQ_LevelPages.h"
#include "engine/core/world.h"
#include "framework/feedback/HarmCtr.h"
#include "framework/pool/PoolMgr.h"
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
    return *Lumo::PoolMgr::GetPoolPre<TQ_LevelCtr>(nullptr, false);
}

TQ_BgCtr& Background() {
    return *Lumo::PoolMgr::GetPoolPre<TQ_BgCtr>(nullptr, false);
}

TQ_CameraCtr& Camera() {
    return *Lumo::PoolMgr::GetPoolPre<TQ_CameraCtr>(nullptr, false);
}

Lumo::HarmCtr& DamageNumbers() {
    return *Lumo::PoolMgr::GetPoolPre<Lumo::HarmCtr>(nullptr, false);
}

TQ_LevelPages& Pages() {
    return engine::Single<TQ_LevelPages>();
}

void StartBattle() {
    Background().Init();
    Level().Init();
    Camera().Init();
}

bool MainWindowClear() {
    return TQ_Mgr::OccludedMainWindowCount() == 0;
}

void PlaySound(std::string_view name) {
    Lumo::MusicUtil::Instance()->PlayEffectMusic(name, false, false);
}

void PlayBattleSound(std::string_view name) {
    if (MainWindowClear()) PlaySound(name);
}

}  // namespace battle
