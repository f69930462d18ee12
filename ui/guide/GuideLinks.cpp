#include "ui/guide/GuideLinks.h"

#include "engine/core/node.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/button.h"
#include "framework/view/ViewMgr.h"
#include "game/guide/TQ_GuideCtr.h"
#include "game/mgr/TQ_Seams.h"
#include "ui/dungeon/TQ_OtherUI.h"
#include "ui/equip/TQ_EquipUI.h"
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
    return index < list.size() ? list[index].Get() : nullptr;
}

// Every button of a page that closes it.
std::vector<engine::Button*> CloseButtons(engine::Node& page) {
    std::vector<engine::Button*> closes;
    for (engine::Button* button : page.GetAllInChildren<engine::Button>(true)) {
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
                if (auto* close = result->Close->Get<engine::Button>()) closes.push_back(close);
            }
        }
        return closes;
    };
}

void ConnectEquipment(GuideLinks& links) {
    links.showEquipPage = [](bool weapon) { Lumo::ViewMgr::ShowViewPage<TQ_EquipUI>(weapon); };
    links.equipButton = []() -> engine::Button* {
        TQ_EquipUI* page = PageOf<TQ_EquipUI>();
        return page && page->IsShown() ? page->EquipBtn.Get() : nullptr;
    };
    links.equipCloseButtons = [] {
        TQ_EquipUI* page = PageOf<TQ_EquipUI>();
        return page ? CloseButtons(page->GetNode()) : std::vector<engine::Button*>{};
    };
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
    std::function<void()> own = item->OnClick;
    engine::Ref<TQ_MineItem> ref(item);
    item->OnClick = [own, handler = std::move(handler)] {
        // The handler may put the cell's own action back, which ends this very closure: run copies.
        const std::function<void()> first = own, then = handler;
        if (first) first();
        then();
    };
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

// The pages in the game answer their links here; the hero's equipment slots and the skill and partner
// pages answer theirs when they come.
void ConnectSeams() {
    TQ_Seams& seams = engine::Single<TQ_Seams>();
    seams.chargeGuide = [](int) { ChargeGuide(); };
    GuideLinks& links = Links();
    ConnectSummons(links);
    ConnectEquipment(links);
    ConnectDungeons(links);
    ConnectTerritory(links);
}

}  // namespace guide
