/*
 * Routes requests for a LaterPage value to the code that owns the page, so that callers need not
 * know the page classes. A routed call first asks the daily module, and a true answer ends it;
 * then a switch, where the function has one, handles the other pages. What neither takes goes to
 * SayMissing. The cases differ between functions, so a page that can be shown may have no lock
 * case. The red dot, guide and sign-in functions simply forward to their own modules.
 */
#include "ui/links/LaterWork.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "framework/view/ViewMgr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "ui/daily/DailyPages.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/guide/GuideLinks.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/hero/TQ_InfoUI.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/summon/TQ_SummonUI.h"
#include "ui/talent/TQ_TalentUI.h"
#include "ui/territory/TQ_TerritoryUI.h"

namespace {

// What has been reported in this world, so that each missing piece is named once.
struct Reported {
    // std::less<> lets contains compare a string_view directly, without building a string for each
    // check.
    std::set<std::string, std::less<>> names;
};

void SayMissing(std::string_view what) {
    auto& reported = engine::Single<Reported>().names;
    if (reported.contains(what)) return;
    reported.emplace(what);
    engine::LogWarning(fmt::format("{} is not in the game yet", what));
}

}  // namespace

namespace later {

// The name is also the key under which SayMissing remembers a page, so values with the same name
// share one warning.
std::string_view PageName(LaterPage page) {
    switch (page) {
        case LaterPage::PetUI: return "TQ_PetUI";
        case LaterPage::SummonUI: return "TQ_SummonUI";
        case LaterPage::OtherUI: return "TQ_OtherUI";
        case LaterPage::TerritoryUI: return "TQ_TerritoryUI";
        case LaterPage::InfoUI: return "TQ_InfoUI";
        case LaterPage::SkillUI: return "TQ_SkillUI";
        case LaterPage::TalentUI: return "TQ_TalentUI";
        case LaterPage::DailyUI: return "TQ_DailyUI";
        case LaterPage::DailyTaskUI: return "TQ_DailyTaskUI";
        case LaterPage::DailyTask_7: return "TQ_DailyTask_7";
        case LaterPage::BlessingsUI: return "TQ_BlessingsUI";
        case LaterPage::ShopUI: return "TQ_ShopUI";
        case LaterPage::PlacementUI: return "TQ_PlacementUI";
        case LaterPage::CollectionUI: return "TQ_CollectionUI";
    }
    return "an unknown page";
}

void ShowPage(LaterPage page) {
    if (daily::ShowPage(page)) return;
    switch (page) {
        case LaterPage::PetUI: Lumo::ViewMgr::ShowViewPage<TQ_PetUI>(); return;
        case LaterPage::InfoUI: Lumo::ViewMgr::ShowViewPage<TQ_InfoUI>(); return;
        case LaterPage::SkillUI: Lumo::ViewMgr::ShowViewPage<TQ_SkillUI>(); return;
        case LaterPage::TalentUI: Lumo::ViewMgr::ShowViewPage<TQ_TalentUI>(); return;
        case LaterPage::SummonUI: Lumo::ViewMgr::ShowViewPage<TQ_SummonUI>(); return;
        case LaterPage::OtherUI: Lumo::ViewMgr::ShowViewPage<TQ_OtherUI>(); return;
        case LaterPage::TerritoryUI: Lumo::ViewMgr::ShowViewPage<TQ_TerritoryUI>(); return;
        case LaterPage::CollectionUI: Lumo::ViewMgr::ShowViewPage<TQ_CollectionUI>(); return;
        // DailyUI, ShopUI and the others without a case get here only when the daily module has
        // declined them.
        default: break;
    }
    SayMissing(PageName(page));
}

void ShowPage(LaterPage page, std::any argument) {
    // Only the daily module receives the argument. If it declines, the plain ShowPage asks it
    // again without the argument and then tries the switch, so a page opened there, such as PetUI,
    // does not get it.
    if (daily::ShowPage(page, std::move(argument))) return;
    ShowPage(page);
}

void HidePage(LaterPage page) {
    if (daily::HidePage(page)) return;
    // Holds the same eight pages as the switch in ShowPage. A page added only there would open,
    // then be reported instead of hidden.
    switch (page) {
        case LaterPage::PetUI: Lumo::ViewMgr::HideViewPage<TQ_PetUI>(); return;
        case LaterPage::InfoUI: Lumo::ViewMgr::HideViewPage<TQ_InfoUI>(); return;
        case LaterPage::SkillUI: Lumo::ViewMgr::HideViewPage<TQ_SkillUI>(); return;
        case LaterPage::TalentUI: Lumo::ViewMgr::HideViewPage<TQ_TalentUI>(); return;
        case LaterPage::SummonUI: Lumo::ViewMgr::HideViewPage<TQ_SummonUI>(); return;
        case LaterPage::OtherUI: Lumo::ViewMgr::HideViewPage<TQ_OtherUI>(); return;
        case LaterPage::TerritoryUI: Lumo::ViewMgr::HideViewPage<TQ_TerritoryUI>(); return;
        case LaterPage::CollectionUI: Lumo::ViewMgr::HideViewPage<TQ_CollectionUI>(); return;
        default: break;
    }
    SayMissing(PageName(page));
}

// The skill and pet pages are made for it, since their slots open whether or not the player has looked
// at them yet.
void SetLock(LaterPage page) {
    if (daily::SetLock(page)) return;
    switch (page) {
        case LaterPage::InfoUI:
            if (auto* info = Lumo::ViewMgr::GetViewPage<TQ_InfoUI>()) info->SetLock();
            // Returning even when there is no page keeps a known page from being reported as
            // missing.
            return;
        case LaterPage::SkillUI:
            if (auto* skills = Lumo::ViewMgr::GetViewPage<TQ_SkillUI>()) skills->SetLock();
            return;
        case LaterPage::PetUI:
            if (auto* pets = Lumo::ViewMgr::GetViewPage<TQ_PetUI>()) pets->SetLock();
            return;
        default: break;
    }
    SayMissing(PageName(page));
}

void RefreshAtStart(LaterPage page) {
    // There is no switch here, so any page that the daily module declines is reported.
    if (daily::RefreshAtStart(page)) return;
    SayMissing(PageName(page));
}

void RefreshCurrencyRedDots(int costType) {
    // RefreshRedDot gets a CostType here and a SummonType below, so the cast decides which dots
    // are meant: 1 as a cost is not 1 as a summon kind. Callers must pass a valid number, as the
    // cast does not check it.
    TQ_RedDotCtr::Instance().RefreshRedDot(static_cast<Lumo::CostType>(costType));
}

void RefreshSummonRedDots(int summonType) {
    TQ_RedDotCtr::Instance().RefreshRedDot(static_cast<SummonType>(summonType));
}

// The argument is ignored, so any number has the same effect; ChargeGuide does likewise.
void SetTerritoryGuide(int) {
    guide::SetTerritoryGuide();
}

void ChargeGuide(int) {
    guide::ChargeGuide();
}

bool SignInHasDaysLeft() {
    return daily::SignInHasDaysLeft();
}

bool SignInCanSign() {
    return daily::SignInCanSign();
}

}  // namespace later
