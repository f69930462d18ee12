/*
 * Runs the bottom bar: each tab is a toggle paired with a close button, and both end in
 * ShowTabPage, which opens or closes the tab's page. PoolAwake does the wiring: balances, tabs,
 * captions, red dots and finally the locks. Overlays from 1 on follow the feature keys and are
 * refreshed through SetLock, while overlay 0 depends on the first level and the tutorial and is
 * set only when the page wakes.
 */
#include "ui/main/TQ_MainUI.h"

#include <array>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/button.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/toggle.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/links/LaterWork.h"
#include "ui/links/UiCalls.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/settings/TQ_SettingUI.h"

ENGINE_COMPONENT(TQ_MainUI);

namespace {

// Overlay i from 1 on belongs to feature key i; overlay 0 is the first level's and has none.
constexpr std::array<std::string_view, 5> kLockKeys{"", "PartnerIcon", "DungeonIcon", "TerritoryIcon",
                                                    "ShopIcon"};
// In MenuType order, since TabTexts is matched to it by position.
constexpr std::array<std::string_view, kMenuCount> kTabCaptions{"TabHero", "Pet", "TabSummon", "TabOther",
                                                                "TabTerritory"};
constexpr std::array kAllMenus{MenuType::Hero, MenuType::Pet, MenuType::Summon, MenuType::Other,
                               MenuType::Territory};
constexpr int kSummonKinds = 3;

// An overlay past the table gets an empty key instead of a read beyond the array: with five keys,
// overlay 5 is the first such case.
std::string_view LockKey(std::size_t overlay) {
    return overlay < kLockKeys.size() ? kLockKeys[overlay] : std::string_view{};
}

}  // namespace

engine::Toggle* TQ_MainUI::Tab(MenuType type) const {
    switch (type) {
        case MenuType::Hero: return Hero.Get();
        case MenuType::Pet: return Pet.Get();
        case MenuType::Summon: return Summon.Get();
        case MenuType::Other: return Other.Get();
        case MenuType::Territory: return Territory.Get();
    }
    return nullptr;
}

engine::Button* TQ_MainUI::CloseButton(MenuType type) const {
    switch (type) {
        case MenuType::Hero: return HeroClose.Get();
        case MenuType::Pet: return PetClose.Get();
        case MenuType::Summon: return SummonClose.Get();
        case MenuType::Other: return OtherClose.Get();
        case MenuType::Territory: return TerritoryClose.Get();
    }
    return nullptr;
}

void TQ_MainUI::PoolAwake() {
    ViewPage::PoolAwake();
    // Hands the two labels to the view manager under their currencies; this page does not write
    // the amounts itself.
    Lumo::ViewMgr::AddText(Lumo::CostType::Gold, *Gold);
    Lumo::ViewMgr::AddText(Lumo::CostType::Gem, *Gem);
    for (MenuType type : kAllMenus) BindTab(type);
    for (std::size_t i = 0; i < TabTexts.size() && i < kTabCaptions.size(); ++i) {
        if (TabTexts[i]) ui::BindText(*TabTexts[i], kTabCaptions[i]);
    }
    SettingBtn->onClick.AddListener([] { Lumo::ViewMgr::ShowViewPage<TQ_SettingUI>(); });

    // Sets the dots to their starting state: hero points, ore, then summon kinds 0, 1 and 2.
    later::RefreshCurrencyRedDots(static_cast<int>(Lumo::CostType::HeroSp));
    later::RefreshCurrencyRedDots(static_cast<int>(Lumo::CostType::Ore));
    for (int kind = 0; kind < kSummonKinds; ++kind) later::RefreshSummonRedDots(kind);
    BindLocks();
}

// The tab and its close button must both exist, as they are used here without a check. The
// listeners hold checked references to them instead.
void TQ_MainUI::BindTab(MenuType type) {
    engine::Toggle* tab = Tab(type);
    engine::Button* close = CloseButton(type);
    engine::Ref<engine::Button> closeRef(close);
    tab->onValueChanged.AddListener([this, type, closeRef](bool on) {
        // The close button is visible just while its tab is on, so tapping another place on the
        // bar and closing stay in step.
        if (closeRef) closeRef->GetNode().SetActive(on);
        ShowTabPage(type, on);
    });
    // The tab is switched off too, so that the next tap on it opens the page again.
    engine::Ref<engine::Toggle> tabRef(tab);
    close->onClick.AddListener([this, type, closeRef, tabRef] {
        // Does by hand what the tab's listener does on switching off, because the toggle is then
        // changed without notifying. With a notifying change the page would be hidden twice.
        if (closeRef) closeRef->GetNode().SetActive(false);
        ShowTabPage(type, false);
        if (tabRef) tabRef->SetIsOnWithoutNotify(false);
    });
    // Adding a listener does not run it, so the button's first state is copied from the toggle.
    close->GetNode().SetActive(tab->IsOn());
}

void TQ_MainUI::ShowTabPage(MenuType type, bool shown) {
    if (type == MenuType::Hero) {
        if (shown) {
            Lumo::ViewMgr::ShowViewPage<TQ_HeroUI>();
        } else {
            Lumo::ViewMgr::HideViewPage<TQ_HeroUI>();
        }
        return;
    }
    // The hero tab has returned above; any type other than pet, summon and other falls to the
    // territory page.
    const LaterPage page = type == MenuType::Pet      ? LaterPage::PetUI
                           : type == MenuType::Summon ? LaterPage::SummonUI
                           : type == MenuType::Other  ? LaterPage::OtherUI
                                                      : LaterPage::TerritoryUI;
    if (shown) {
        later::ShowPage(page);
    } else {
        later::HidePage(page);
    }
}

void TQ_MainUI::BindLocks() {
    // Shown only at level 0 and only until the tutorial has lifted it. The empty check must come
    // first, before the list is indexed.
    if (!Locks.empty() && Locks[kFirstLevelLock]) {
        Locks[kFirstLevelLock]->SetActive(ui::Save().Level == 0 &&
                                          !TQ_GuideCtr::LiftedFirstStageLock(ui::Save()));
    }
    for (std::size_t i = 1; i < Locks.size(); ++i) {
        if (!Locks[i]) continue;
        // Copied into a string that the listener owns; a touch on the overlay shows the hint of
        // the feature's step 0.
        const std::string key(LockKey(i));
        auto& trigger = Locks[i]->Add<engine::EventTrigger>();
        trigger.onPointerDown.AddListener(
            [key](engine::PointerEvent&) { ui::ShowTip(ui::UnlockDesc(key, 0)); });
    }
    // The hints are attached whether or not a feature is open; this call then hides the overlays
    // of the open ones.
    RefreshLocks();
}

void TQ_MainUI::RefreshLocks() {
    // Starts at 1 so that the first level's overlay, which has no feature key, is left as it was.
    for (std::size_t i = 1; i < Locks.size(); ++i) {
        if (Locks[i]) Locks[i]->SetActive(!ui::IsUnlocked(LockKey(i)));
    }
}

void TQ_MainUI::SetLock() {
    // Locks first, then the tutorial's check. Waking uses RefreshLocks alone, so building the page
    // does not touch the territory guide.
    RefreshLocks();
    later::SetTerritoryGuide(0);
}

void TQ_MainUI::SelectMenu(MenuType type) {
    engine::Toggle* tab = Tab(type);
    if (!tab) return;
    // For a tab already on, the first call closes its page and the second opens it again; for a
    // tab that is off, only the second changes anything.
    tab->SetIsOn(false);
    tab->SetIsOn(true);
}
