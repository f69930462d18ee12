/*
 * Keeps one sub-page in step with each of the five toggles: a toggle's listener shows the page
 * when switched on and hides it when switched off. The last one switched on is remembered in
 * _index, which Show uses to reopen it after Hide has closed all five. Relics and pacts are opened
 * directly through the view manager, the other three through the calls in later.
 */
#include "ui/main/TQ_HeroUI.h"

#include <array>
#include <string_view>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/text.h"
#include "engine/ui/event_trigger.h"
#include "engine/ui/toggle.h"
#include "framework/view/ViewMgr.h"
#include "ui/links/LaterWork.h"
#include "ui/links/UiCalls.h"
#include "ui/main/TQ_ContractUI.h"
#include "ui/main/TQ_RemainsUI.h"

ENGINE_COMPONENT(TQ_HeroUI);

namespace {

// Matched to Locks by position. The pact sub-tab shares its key with the main screen's territory
// tab, so both open together.
constexpr std::array<std::string_view, 2> kLockKeys{"SkillTab", "TerritoryIcon"};
constexpr std::array kAllSubTabs{HeroMenuType::Info, HeroMenuType::Skill, HeroMenuType::Talent,
                                 HeroMenuType::Remains, HeroMenuType::Contract};

}  // namespace

engine::Toggle* TQ_HeroUI::SubTab(HeroMenuType type) const {
    switch (type) {
        case HeroMenuType::Info: return Info.Get();
        case HeroMenuType::Skill: return Skill.Get();
        case HeroMenuType::Talent: return Talent.Get();
        case HeroMenuType::Remains: return Remains.Get();
        case HeroMenuType::Contract: return Contract.Get();
    }
    return nullptr;
}

void TQ_HeroUI::PoolAwake() {
    ViewPage::PoolAwake();
    // A page that wakes again starts from the devil sub-tab, whatever was used before.
    _index = 0;
    ui::BindText(*SkillText, "SKILL");
    ui::BindText(*InfoText, "DEVIL");
    ui::BindText(*TalentText, "Talent");
    ui::BindText(*RemainsText, "Remains");
    ui::BindText(*ContractText, "Contract");
    for (HeroMenuType type : kAllSubTabs) {
        SubTab(type)->onValueChanged.AddListener([this, type](bool on) {
            // Only switching on moves the index; the event of the tab being left must not
            // overwrite it.
            if (on) _index = static_cast<int>(type);
            ShowSubPage(type, on);
        });
    }
    // The shorter of the two lists ends the loop, so extra overlays get neither a hint nor a
    // refresh.
    for (std::size_t i = 0; i < Locks.size() && i < kLockKeys.size(); ++i) {
        if (!Locks[i]) continue;
        const std::string key(kLockKeys[i]);
        // The lambda owns its copy of the key. The hint is looked up at the touch, not when the
        // page wakes.
        Locks[i]->Add<engine::EventTrigger>().onPointerDown.AddListener(
            [key](engine::PointerEvent&) { ui::ShowTip(ui::UnlockDesc(key, 0)); });
    }
    SetLock();
}

void TQ_HeroUI::SetLock() {
    for (std::size_t i = 0; i < Locks.size() && i < kLockKeys.size(); ++i) {
        // The overlay is the lock itself: active while the feature is closed, hidden once it is
        // open.
        if (Locks[i]) Locks[i]->SetActive(!ui::IsUnlocked(kLockKeys[i]));
    }
}

void TQ_HeroUI::SelectMenu(HeroMenuType type) {
    engine::Toggle* tab = SubTab(type);
    if (!tab) return;
    // Switching off first makes the second call a real change even for an open tab, so the
    // listener runs and the sub-page is shown anew.
    tab->SetIsOn(false);
    tab->SetIsOn(true);
}

void TQ_HeroUI::Show() {
    ViewPage::Show();
    ShowSubPage(static_cast<HeroMenuType>(_index), true);
}

void TQ_HeroUI::Hide() {
    ViewPage::Hide();
    // Calls the pages directly and leaves the toggles and _index alone; that is how Show can find
    // the last sub-tab again.
    for (HeroMenuType type : kAllSubTabs) ShowSubPage(type, false);
}

void TQ_HeroUI::ShowSubPage(HeroMenuType type, bool shown) {
    switch (type) {
        case HeroMenuType::Remains:
            if (shown) {
                Lumo::ViewMgr::ShowViewPage<TQ_RemainsUI>();
            } else {
                Lumo::ViewMgr::HideViewPage<TQ_RemainsUI>();
            }
            return;
        case HeroMenuType::Contract:
            if (shown) {
                Lumo::ViewMgr::ShowViewPage<TQ_ContractUI>();
            } else {
                Lumo::ViewMgr::HideViewPage<TQ_ContractUI>();
            }
            return;
        default: break;
    }
    // Relics and pacts have returned above, so the final branch stands for talents. A new sub-tab
    // type would land there too unless it gets its own case.
    const LaterPage page = type == HeroMenuType::Info    ? LaterPage::InfoUI
                           : type == HeroMenuType::Skill ? LaterPage::SkillUI
                                                         : LaterPage::TalentUI;
    if (shown) {
        later::ShowPage(page);
    } else {
        later::HidePage(page);
    }
}
