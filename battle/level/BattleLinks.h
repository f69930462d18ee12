#pragma once
// Where the fight reaches the rest of the game: the save record, the rule tables, the controllers,
// the covering count, sounds and the pages. Kept in one place so that the fight's files read as the
// fight.
#include <string_view>

class TQ_SaveInfo;
class TQ_ReadJsonMgr;
class TQ_LevelCtr;
class TQ_BgCtr;
class TQ_CameraCtr;
struct TQ_LevelPages;
namespace Lumo {
class HarmCtr;
}

namespace battle {

TQ_SaveInfo& Save();
const TQ_ReadJsonMgr& Tables();
// The fight's controllers, the game manager's, each made from its template on first use.
TQ_LevelCtr& Level();
TQ_BgCtr& Background();
TQ_CameraCtr& Camera();
Lumo::HarmCtr& DamageNumbers();
TQ_LevelPages& Pages();

// No page covers the main screen: the fight's coin sounds and interstitials wait for that.
bool MainWindowClear();
void PlaySound(std::string_view name);
// A battle sound, heard only while no page covers the main screen.
void PlayBattleSound(std::string_view name);

}  // namespace battle
