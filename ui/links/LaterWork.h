#pragma once
// Where the battle screen reaches pages and controllers that other features build: the tab pages,
// the shortcut pages, the red dots, the sign-in page and the tutorial. Each call stands where the
// screen makes it and is answered by its feature's page; a call that names a page without such an
// answer (a lock refresh of a page that has no locks) says so on the console, once per world.
#include <any>
#include <string_view>

// Pages opened from the tabs, the hero sub-tabs and the upgrade panel's shortcuts.
enum class LaterPage {
    PetUI,
    SummonUI,
    OtherUI,
    TerritoryUI,
    InfoUI,
    SkillUI,
    TalentUI,
    DailyUI,
    DailyTaskUI,
    DailyTask_7,
    BlessingsUI,
    ShopUI,
    PlacementUI,
    CollectionUI,
};

namespace later {

// The page's registered name ("TQ_PetUI").
std::string_view PageName(LaterPage page);
void ShowPage(LaterPage page);
void ShowPage(LaterPage page, std::any argument);
void HidePage(LaterPage page);
// Re-evaluates the page's locks after a boss win or a claimed task (the seven-day event redraws
// itself, its ChangeUI).
void SetLock(LaterPage page);
// The boot's refresh of a page that it makes hidden: the shop's RefreshUI, the handbook's Init, the
// daily tasks' ChangeUI, the blessings' CheckBlessings.
void RefreshAtStart(LaterPage page);

// The red-dot controller: the dots of the hero-point and ore currencies (Lumo::CostType order), and
// of the summon kinds (equip 0, skill 1, partner 2).
void RefreshCurrencyRedDots(int costType);
void RefreshSummonRedDots(int summonType);

// The tutorial: the territory chain re-checks whether it may start.
void SetTerritoryGuide(int step);
// The main chain re-checks its current step.
void ChargeGuide(int step);

// The seven-day sign-in page: whether days are left to sign, and whether one can be signed now.
bool SignInHasDaysLeft();
bool SignInCanSign();

}  // namespace later
