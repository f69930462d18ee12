#include "ui/links/LaterWork.h"

#include <set>
#include <string>

#include <fmt/format.h>

#include "engine/core/console.h"
#include "engine/core/world.h"
#include "framework/view/ViewMgr.h"
#include "ui/daily/DailyPages.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/guide/GuideLinks.h"
#include "ui/handbook/TQ_CollectionUI.h"
#include "ui/summon/TQ_SummonUI.h"
#include "ui/territory/TQ_TerritoryUI.h"

namespace {

// What has been reported in this world, so that each missing piece is named once.
struct Reported {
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

// Each page's feature replaces its line here with Lumo::ViewMgr::ShowViewPage<TQ_...>().
void ShowPage(LaterPage page) {
    if (daily::ShowPage(page)) return;
    switch (page) {
        case LaterPage::SummonUI: Lumo::ViewMgr::ShowViewPage<TQ_SummonUI>(); return;
        case LaterPage::OtherUI: Lumo::ViewMgr::ShowViewPage<TQ_OtherUI>(); return;
        case LaterPage::TerritoryUI: Lumo::ViewMgr::ShowViewPage<TQ_TerritoryUI>(); return;
        case LaterPage::CollectionUI: Lumo::ViewMgr::ShowViewPage<TQ_CollectionUI>(); return;
        default: break;
    }
    SayMissing(PageName(page));
}

void ShowPage(LaterPage page, std::any argument) {
    if (daily::ShowPage(page, std::move(argument))) return;
    SayMissing(PageName(page));
}

void HidePage(LaterPage page) {
    if (daily::HidePage(page)) return;
    switch (page) {
        case LaterPage::SummonUI: Lumo::ViewMgr::HideViewPage<TQ_SummonUI>(); return;
        case LaterPage::OtherUI: Lumo::ViewMgr::HideViewPage<TQ_OtherUI>(); return;
        case LaterPage::TerritoryUI: Lumo::ViewMgr::HideViewPage<TQ_TerritoryUI>(); return;
        case LaterPage::CollectionUI: Lumo::ViewMgr::HideViewPage<TQ_CollectionUI>(); return;
        default: break;
    }
    SayMissing(PageName(page));
}

// Each page's feature replaces its line here with its SetLock.
void SetLock(LaterPage page) {
    if (daily::SetLock(page)) return;
    SayMissing(PageName(page));
}

// Each page's feature replaces its line here with its refresh.
void RefreshAtStart(LaterPage page) {
    if (daily::RefreshAtStart(page)) return;
    SayMissing(PageName(page));
}

void OpenLampChests() {
    SayMissing(PageName(LaterPage::OtherUI));
}

void ReopenDungeonDetail() {
    SayMissing(PageName(LaterPage::OtherUI));
}

void RefreshCurrencyRedDots(int) {
    SayMissing("TQ_RedDotCtr");
}

void RefreshSummonRedDots(int) {
    SayMissing("TQ_RedDotCtr");
}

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
