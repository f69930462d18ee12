/*
 * Fills the tutorial's links with functions that look up their page at the moment of the call, and
 * gives the rest of the game guarded calls into the tutorial. ConnectSeams is the entry point: it
 * sets two hooks that lead into the tutorial, then has one Connect function per area assign its
 * links. No page is held between calls, so a link can be connected before its page exists, and a
 * link asked for a control it cannot find returns nullptr or an empty list. Some links also act on
 * their page: they switch a sub-tab, refresh it, scroll a list or wrap a cell's action.
 */
#include "ui/guide/GuideLinks.h"

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "engine/ui/scroll_rect.h"
#include "framework/view/ViewMgr.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/mgr/TQ_Seams.h"
#include "game/reddot/TQ_RedDotCtr.h"
#include "game/save/TQ_SaveInfo.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/equip/TQ_EquipUI.h"
#include "ui/hero/TQ_InfoUI.h"
#include "ui/links/UiCalls.h"
#include "ui/main/TQ_HeroUI.h"
#include "ui/pet/TQ_PetInfoUI.h"
#include "ui/pet/TQ_PetUI.h"
#include "ui/skill/TQ_SkillInfoUI.h"
#include "ui/skill/TQ_SkillUI.h"
#include "ui/slots/TQ_ItemSlots.h"
#include "ui/summon/TQ_SummonResultUI.h"
#include "ui/summon/TQ_SummonUI.h"
#include "ui/territory/TQ_MineItem.h"
#include "ui/territory/TQ_MineUI.h"
#include "ui/territory/TQ_StudyUI.h"
#include "ui/territory/TQ_TerritoryUI.h"

namespace {

constexpr std::size_t kLargeSummon = TQ_SummonUI::kLargeBtn;
constexpr int kMineGuideCell = 31;
constexpr std::string_view kCloseAction = "Hide";

template <class Page>
Page* PageOf() {
    return Lumo::ViewMgr::GetViewPage<Page>();
}

template <class T>
T* At(const std::vector<engine::Ref<T>>& list, std::size_t index) {
    // A negative int converted to size_t becomes huge, so it also falls outside the list and gives
    // nullptr.
    return index < list.size() ? list[index].Get() : nullptr;
}

// Every button of a page that closes it.
std::vector<engine::Button*> CloseButtons(engine::Node& page) {
    std::vector<engine::Button*> closes;
    for (engine::Button* button : page.GetAllInChildren<engine::Button>(true)) {
        // A close button is known by its action name, not by its field, so one added to a page is
        // found without a change here.
        if (button->action == kCloseAction) closes.push_back(button);
    }
    return closes;
}

void ConnectSummons(GuideLinks& links) {
    links.summonButton = [](int kind) -> engine::Button* {
        TQ_SummonUI* page = PageOf<TQ_SummonUI>();
        if (!page) return nullptr;
        switch (kind) {
            case 0: return At(page->SummonEquipBtn, kLargeSummon);
            case 1: return At(page->SummonSkillBtn, kLargeSummon);
            case 2: return At(page->SummonPetBtn, kLargeSummon);
            default: return nullptr;
        }
    };
    // The popup shows only for a summon that happened: a summon short of gems opens nothing.
    links.summonResultShown = [] {
        TQ_SummonResultUI* result = PageOf<TQ_SummonResultUI>();
        return result && result->IsShown();
    };
    links.summonResultCloseButtons = [] {
        std::vector<engine::Button*> closes;
        if (TQ_SummonResultUI* result = PageOf<TQ_SummonResultUI>()) {
            if (result->CloseBtn) closes.push_back(result->CloseBtn.Get());
            if (result->Close) {
                // CloseBtn is a button itself, while Close is an object that may carry a button,
                // so it has to be asked for one.
                if (auto* close = result->Close->Get<engine::Button>()) closes.push_back(close);
            }
        }
        return closes;
    };
}

// Scrolls the list that holds a cell so that the whole cell shows in its window: a lifted cell leaves
// the list's clipping behind, and one outside the window would be pointed at over other controls.
void ScrollIntoView(engine::Node& cell) {
    auto* list = cell.GetInParent<engine::ScrollRect>();
    if (!list || !list->content || !cell.Rect()) return;
    engine::Node& window = list->viewport ? *list->viewport : list->GetNode();
    if (!window.Rect()) return;
    engine::Vec3 cellCorners[4], windowCorners[4];
    cell.Rect()->WorldCorners(cellCorners);
    window.Rect()->WorldCorners(windowCorners);
    double shift = 0;
    // Corner 1 is an upper corner and corner 0 a lower one. With a window from 0 to 10, a cell
    // from 12 to 15 gives a shift of -5 and lands at 10 to 15 less 5, which is 7 to 10 in full
    // view.
    if (cellCorners[1].y > windowCorners[1].y) shift = windowCorners[1].y - cellCorners[1].y;
    // A cell from -3 to 2 in that window gives +3 and moves to 0 to 5. If a cell is taller than
    // the window and sticks out at both ends, this second test wins and the lower edges meet.
    if (cellCorners[0].y < windowCorners[0].y) shift = windowCorners[0].y - cellCorners[0].y;
    if (shift == 0) return;
    engine::Node& content = *list->content;
    content.SetPosition(content.Position() + engine::Vec3{0, shift, 0});
    // Ends any scrolling still under way, which could carry the cell out of the window again.
    list->StopMovement();
}

void ConnectEquipment(GuideLinks& links) {
    // The slots are on the hero tab's Info page, which the hero bar may not show when another of its
    // pages was used last.
    links.equipSlot = [](bool weapon) -> engine::Button* {
        auto* hero = PageOf<TQ_HeroUI>();
        // Switches only while the hero page is open on another sub-page; the slot is then looked
        // for on the Info page, which must itself be shown.
        if (hero && hero->IsShown() && hero->Index() != static_cast<int>(HeroMenuType::Info))
            hero->SelectMenu(HeroMenuType::Info);
        TQ_InfoUI* page = PageOf<TQ_InfoUI>();
        return page && page->IsShown() ? At(page->Items, weapon ? 0u : 1u) : nullptr;
    };
    // The argument must stay a bool: the page reads nothing else from it and would keep the last
    // kind if given an int.
    links.showEquipPage = [](bool weapon) { Lumo::ViewMgr::ShowViewPage<TQ_EquipUI>(weapon); };
    links.equipButton = []() -> engine::Button* {
        TQ_EquipUI* page = PageOf<TQ_EquipUI>();
        // A page that exists but is hidden counts as having no button, so the tutorial does not
        // point at something the player cannot see.
        return page && page->IsShown() ? page->EquipBtn.Get() : nullptr;
    };
    links.equipCloseButtons = [] {
        TQ_EquipUI* page = PageOf<TQ_EquipUI>();
        return page ? CloseButtons(page->GetNode()) : std::vector<engine::Button*>{};
    };
}

// The skill the skill page marks: its last owned cell.
TQ_SkillItem* MarkedSkill() {
    TQ_SkillUI* page = PageOf<TQ_SkillUI>();
    if (!page) return nullptr;
    // Refreshed first so that the mark read next follows the save as it is now, including a skill
    // just won.
    page->RefreshUI();
    TQ_SkillItem* cell = page->SkillItem.Get();
    // The page may mark a cell that is not owned, so ownership is checked here, and so is the
    // record that the detail card needs.
    return cell && cell->IsOwned() && cell->Info ? cell : nullptr;
}

// The partner the partner page picks for the tutorial: its last owned one among the first.
TQ_PetItem* MarkedPet() {
    TQ_PetUI* page = PageOf<TQ_PetUI>();
    if (!page) return nullptr;
    // PetItem is read only after this call, which makes the choice.
    page->SetGuidePetItem();
    TQ_PetItem* cell = page->PetItem.Get();
    return cell && cell->IsOwned() ? cell : nullptr;
}

// The skill and partner lessons take the same four steps on their own pages: the marked cell, its
// detail card, the card's equip button, and whether the item on the card is in a slot.
template <class ListPage, class InfoPage, class Cell>
void ConnectItemLesson(Cell* (*marked)(), std::vector<int> TQ_SaveInfo::*slots,
                       std::function<engine::Button*()>& cellButton, std::function<bool()>& showInfo,
                       std::function<engine::Button*()>& equipButton, std::function<bool()>& equipped) {
    // The std::function parameters are the fields of GuideLinks to fill. The lambdas capture just
    // the function pointer and the member pointer, by value, so nothing in them refers to this
    // call once it has returned.
    cellButton = [marked]() -> engine::Button* {
        Cell* cell = marked();
        if (!cell || !cell->Btn) return nullptr;
        ScrollIntoView(cell->GetNode());
        return cell->Btn.Get();
    };
    showInfo = [marked] {
        Cell* cell = marked();
        if (!cell) return false;
        // The page needs no null check: marked() hands back a cell only after finding that same
        // page.
        PageOf<ListPage>()->OnClick(*cell);
        return true;
    };
    equipButton = []() -> engine::Button* {
        InfoPage* page = PageOf<InfoPage>();
        return page && page->IsShown() && page->Info ? page->EquipBtn.Get() : nullptr;
    };
    equipped = [slots] {
        InfoPage* page = PageOf<InfoPage>();
        // SlotOf gives the slot's position, so 0 already means equipped and a negative result
        // means in no slot. Without a record on the card the answer is false.
        return page && page->Info && TQ_ItemSlots::SlotOf(ui::Save().*slots, page->Info->Index) >= 0;
    };
}

void ConnectSkills(GuideLinks& links) {
    ConnectItemLesson<TQ_SkillUI, TQ_SkillInfoUI>(MarkedSkill, &TQ_SaveInfo::SkillIndex, links.skillCell,
                                                  links.showSkillInfo, links.skillEquipButton,
                                                  links.skillEquipped);
}

void ConnectPets(GuideLinks& links) {
    ConnectItemLesson<TQ_PetUI, TQ_PetInfoUI>(MarkedPet, &TQ_SaveInfo::PetIndex, links.petCell,
                                              links.showPetInfo, links.petEquipButton, links.petEquipped);
}

void ConnectDungeons(GuideLinks& links) {
    links.dungeonEntrance = [](int dungeon) -> engine::Button* {
        TQ_OtherUI* page = PageOf<TQ_OtherUI>();
        return page ? At(page->EntrancesBtns, static_cast<std::size_t>(dungeon)) : nullptr;
    };
    links.openDungeon = [](int dungeon) {
        if (TQ_OtherUI* page = PageOf<TQ_OtherUI>()) page->OpenDungeonUI(dungeon);
    };
    links.dungeonEnterButton = []() -> engine::Button* {
        TQ_OtherUI* page = PageOf<TQ_OtherUI>();
        return page ? page->EntrancesBtn.Get() : nullptr;
    };
}

// A handler run once after a dig of the cell, combined into the cell's own action.
std::function<void()> AfterDig(engine::Node& cell, std::function<void()> handler) {
    auto* item = cell.Get<TQ_MineItem>();
    if (!item) return {};
    // Keeps the cell's action as it was before the wrap. The wrapper runs the handler after each
    // dig until the returned function is called, so a handler meant for one dig has to call it
    // itself.
    std::function<void()> own = item->OnClick;
    engine::Ref<TQ_MineItem> ref(item);
    item->OnClick = [own, handler = std::move(handler)] {
        // The handler may put the cell's own action back, which ends this very closure: run copies.
        const std::function<void()> first = own, then = handler;
        if (first) first();
        // The handler must not be empty, since calling an empty std::function throws; the cell's
        // own action may be.
        then();
    };
    // Puts back the action saved at the time of the wrap, so two wraps on one cell must be undone
    // in reverse order. The Ref makes this do nothing once the cell is gone.
    return [ref, own] {
        if (ref) ref->OnClick = own;
    };
}

void ConnectTerritory(GuideLinks& links) {
    links.mineButton = []() -> engine::Button* {
        TQ_TerritoryUI* page = PageOf<TQ_TerritoryUI>();
        return page ? page->mineBtn.Get() : nullptr;
    };
    links.studyButton = []() -> engine::Button* {
        TQ_TerritoryUI* page = PageOf<TQ_TerritoryUI>();
        return page ? page->studyBtn.Get() : nullptr;
    };
    links.territoryRedDotShown = [] {
        TQ_TerritoryUI* page = PageOf<TQ_TerritoryUI>();
        // Asks for the state in the hierarchy, so a dot switched on under a hidden parent does not
        // count as shown.
        return page && page->RedDot && page->RedDot->ActiveInHierarchy();
    };
    links.showMinePage = [](bool shown) {
        if (shown) {
            Lumo::ViewMgr::ShowViewPage<TQ_MineUI>();
        } else {
            Lumo::ViewMgr::HideViewPage<TQ_MineUI>();
        }
    };
    links.mineCell = []() -> engine::Node* {
        TQ_MineUI* page = PageOf<TQ_MineUI>();
        engine::Image* cell = page ? At(page->GridMine, kMineGuideCell) : nullptr;
        return cell ? &cell->GetNode() : nullptr;
    };
    links.mineClickCatcher = []() -> engine::Node* {
        TQ_MineUI* page = PageOf<TQ_MineUI>();
        return page && page->OnClick ? &page->OnClick->GetNode() : nullptr;
    };
    links.onMineCellDug = [](std::function<void()> handler) -> std::function<void()> {
        TQ_MineUI* page = PageOf<TQ_MineUI>();
        engine::Image* cell = page ? At(page->GridMine, kMineGuideCell) : nullptr;
        // Gives an empty function when nothing was wrapped, so callers must test the result before
        // calling it.
        return cell ? AfterDig(cell->GetNode(), std::move(handler)) : std::function<void()>{};
    };
    links.showStudyPage = [] { Lumo::ViewMgr::ShowViewPage<TQ_StudyUI>(); };
    links.studyEnhanceButton = []() -> engine::Button* {
        TQ_StudyUI* page = PageOf<TQ_StudyUI>();
        return page ? page->IntensifyBtn.Get() : nullptr;
    };
}

}  // namespace

namespace guide {

GuideLinks& Links() {
    return engine::Single<GuideLinks>();
}

void ChargeGuide() {
    TQ_GuideCtr& ctr = TQ_GuideCtr::Instance();
    // Before the tutorial has started this does nothing, which lets game code call it at any time.
    if (ctr.IsStarted()) ctr.ChargeGuide(false);
}

void SetTerritoryGuide() {
    TQ_GuideCtr& ctr = TQ_GuideCtr::Instance();
    if (ctr.IsStarted()) ctr.SetTerritoryGuide(false);
}

void SetStudyGuide() {
    TQ_GuideCtr& ctr = TQ_GuideCtr::Instance();
    if (ctr.IsStarted()) ctr.SetStudyGuide(false);
}

// The pages in the game answer their links here.
void ConnectSeams() {
    TQ_Seams& seams = engine::Single<TQ_Seams>();
    // The hook's int is ignored; the controller works out the step from its own state.
    seams.chargeGuide = [](int) { ChargeGuide(); };
    // The research chain follows the research red dot.
    engine::Single<TQ_RedDots>().studyGuide = [] { SetStudyGuide(); };
    // The links are assigned, not added to, so connecting again replaces them and leaves no
    // duplicates.
    GuideLinks& links = Links();
    ConnectSummons(links);
    ConnectEquipment(links);
    ConnectSkills(links);
    ConnectPets(links);
    ConnectDungeons(links);
    ConnectTerritory(links);
}

}  // namespace guide
