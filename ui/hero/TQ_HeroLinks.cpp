#include "ui/hero/TQ_HeroLinks.h"

#include <vector>

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "framework/view/ViewMgr.h"
#include "game/hero/TQ_HeroCtr.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "game/summon/TQ_CollectSeams.h"
#include "ui/guide/GuideLinks.h"
#include "ui/hero/TQ_InfoUI.h"
#include "ui/links/UiCalls.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/main/TQ_MainUI.h"
#include "ui/pet/TQ_PetInfoUI.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/skill/TQ_SkillInfoUI.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/slots/PageCalls.h"
#include "ui/territory/TQ_TerritoryUI.h"

namespace {

using Dots = std::vector<engine::Ref<engine::Node>>;

void ShowDot(const Dots& dots, std::size_t index, bool on) {
    if (index < dots.size()) page::SetShown(dots[index].Get(), on);
}

// Each group has its own dot on a tab; the dots of one tab sit on each other, so the tab shows one
// while any of its groups is on.
void ShowRedDot(TQ_MainUI& main, TQ_HeroUI& heroBar, TQ_RedDot dot, bool on) {
    switch (dot) {
        case TQ_RedDot::HeroEquip:
            ShowDot(main.HeroRedDots, 0, on);
            page::SetShown(heroBar.InfoRedDots.Get(), on);
            break;
        case TQ_RedDot::HeroSkill:
            ShowDot(main.HeroRedDots, 1, on);
            ShowDot(heroBar.SkillRedDots, 0, on);
            break;
        case TQ_RedDot::HeroTalent:
            ShowDot(main.HeroRedDots, 2, on);
            page::SetShown(heroBar.TalentRedDots.Get(), on);
            break;
        case TQ_RedDot::SkillSlot:
            ShowDot(main.HeroRedDots, 3, on);
            ShowDot(heroBar.SkillRedDots, 1, on);
            break;
        case TQ_RedDot::Pet: ShowDot(main.PetRedDots, 0, on); break;
        case TQ_RedDot::PetSlot: ShowDot(main.PetRedDots, 1, on); break;
        case TQ_RedDot::Territory:
            page::SetShown(main.TerritoryRedDots.Get(), on);
            if (auto* territory = page::IfMade<TQ_TerritoryUI>()) page::SetShown(territory->RedDot.Get(), on);
            break;
    }
}

// Every dot from the states the rules last gave, so that a page made after a refresh shows them too.
// Nothing before the battle screen is up; its hero bar is made with it.
void ShowRedDots() {
    TQ_MainUI* main = page::IfMade<TQ_MainUI>();
    TQ_HeroUI* heroBar = main ? Lumo::ViewMgr::GetViewPage<TQ_HeroUI>() : nullptr;
    if (!heroBar) return;
    const TQ_RedDots& dots = engine::Single<TQ_RedDots>();
    for (int dot = 0; dot < kRedDotCount; ++dot)
        ShowRedDot(*main, *heroBar, static_cast<TQ_RedDot>(dot), dots.on[dot]);
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    return index < list.size() ? list[index].Get() : nullptr;
}

template <class Cell>
engine::Button* CellButton(const engine::Ref<Cell>& cell) {
    return cell ? cell->Btn.Get() : nullptr;
}

// What the tutorial's equipment, skill and partner lessons point at on these pages. The tutorial
// keeps a lifted cell's room in its grid with a stand-in, so the grids stay laid out meanwhile.
void ConnectLessons() {
    GuideLinks& links = guide::Links();
    links.equipSlot = [](bool weapon) -> engine::Button* {
        TQ_InfoUI* info = Lumo::ViewMgr::GetViewPage<TQ_InfoUI>();
        return info ? At(info->Items, weapon ? 0 : 1) : nullptr;
    };
    links.skillCell = []() -> engine::Button* {
        TQ_SkillUI* skills = Lumo::ViewMgr::GetViewPage<TQ_SkillUI>();
        return skills ? CellButton(skills->SkillItem) : nullptr;
    };
    links.showSkillInfo = [] {
        TQ_SkillUI* skills = Lumo::ViewMgr::GetViewPage<TQ_SkillUI>();
        if (!skills || !skills->SkillItem) return false;
        skills->OnClick(*skills->SkillItem);
        return true;
    };
    links.skillEquipButton = []() -> engine::Button* {
        TQ_SkillInfoUI* detail = Lumo::ViewMgr::GetViewPage<TQ_SkillInfoUI>();
        return detail && detail->IsShown() ? detail->EquipBtn.Get() : nullptr;
    };
    links.petCell = []() -> engine::Button* {
        TQ_PetUI* pets = Lumo::ViewMgr::GetViewPage<TQ_PetUI>();
        if (!pets) return nullptr;
        pets->SetGuidePetItem();
        return CellButton(pets->PetItem);
    };
    links.showPetInfo = [] {
        TQ_PetUI* pets = Lumo::ViewMgr::GetViewPage<TQ_PetUI>();
        if (!pets) return false;
        pets->SetGuidePetItem();
        if (!pets->PetItem) return false;
        pets->OnClick(*pets->PetItem);
        return true;
    };
    links.petEquipButton = []() -> engine::Button* {
        TQ_PetInfoUI* detail = Lumo::ViewMgr::GetViewPage<TQ_PetInfoUI>();
        return detail && detail->IsShown() ? detail->EquipBtn.Get() : nullptr;
    };
}

}  // namespace

namespace TQ_HeroLinks {

void Connect() {
    TQ_RedDots& dots = engine::Single<TQ_RedDots>();
    dots.show = [](TQ_RedDot, bool) { ShowRedDots(); };
    // The research tutorial waits for the first research the player can pay for.
    dots.studyGuide = [] { guide::SetStudyGuide(); };
    ConnectLessons();

    TQ_CollectSeams& items = CollectSeams();
    items.showSkillInfo = [](int index) {
        auto& skills = ui::Save().SkillInfos;
        if (index >= 0 && index < static_cast<int>(skills.size()))
            Lumo::ViewMgr::ShowViewPage<TQ_SkillInfoUI>(&skills[index]);
    };
    items.showPetInfo = [](int index) {
        auto& pets = ui::Save().PetInfos;
        if (index >= 0 && index < static_cast<int>(pets.size()))
            Lumo::ViewMgr::ShowViewPage<TQ_PetInfoUI>(&pets[index]);
    };
    items.refreshHeroInfo = [] {
        if (auto* info = page::IfMade<TQ_InfoUI>()) info->RefreshUI(true);
    };
}

}  // namespace TQ_HeroLinks
