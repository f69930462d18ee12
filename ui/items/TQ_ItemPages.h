#pragma once

// The pages around the items that summoning, level-ups and the item pages redraw after a change:
// the combat-power toast, the enhance-all list, the upgrade panel, the handbook, the summon page,
// the main screen's Summon tab and the red dots of the main tabs. Written once so that every
// caller says the same thing the same way.

#include <string_view>

#include "game/save/TQ_ConstInfo.h"

namespace engine {
class Button;
}
struct TQ_EquipmentInfo;
struct TQ_SkillInfo;
struct TQ_PetInfo;

namespace item_pages {

// Lets the summon page follow what the rules and the fight report: the features that a claimed
// task or a first boss win opens, and the day's refill of advertisement summons. Once per world,
// before the boot.
void FollowGameEvents();

// The combat power before a change, and the toast of the change after it.
void RememberCombatPower();
void ShowCombatPowerChange();

// The enhance-all list: opened, then each item listed before its first level and set after its last.
void ShowEnhanceAll();
void ListEnhanced(const TQ_EquipmentInfo& record);
void ListEnhanced(const TQ_SkillInfo& record);
void ListEnhanced(const TQ_PetInfo& record);
void SetEnhanced(const TQ_EquipmentInfo& record);
void SetEnhanced(const TQ_SkillInfo& record);
void SetEnhanced(const TQ_PetInfo& record);

// The upgrade panel's rows and combat power, and the handbook's sets and dots.
void RefreshUpgradePanel();
void RefreshHandbook();
// The summon page's levels and progress, when it has been made.
void RefreshSummonPage();
// The red dots of a summon kind on the main tabs.
void RefreshSummonRedDots(SummonType kind);
// The main screen on its Summon tab.
void OpenSummonTab();

// A button that can or cannot be used now: grey while it cannot, its own colour otherwise.
void SetUsable(engine::Button& button, bool usable, std::string_view liveSprite);

}  // namespace item_pages
