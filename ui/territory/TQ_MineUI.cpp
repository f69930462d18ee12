/*
 * Gathers the icon and fog of each dig cell, shows the tool counts and slides the grid for a new
 * row. The chosen tool is kept in the mine controller, not here: a tool button writes it there and
 * SetSelects reads it back to light the matching frame. PoolAwake has to record the grid's resting
 * position before any slide, because MoveUp measures each slide from it and returns to it.
 */
#include "ui/territory/TQ_MineUI.h"

#include <fmt/format.h>

#include "engine/core/node.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/particles/particle_effect.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "engine/tween/tween.h"
#include "engine/ui/button.h"
#include "framework/view/CostType.h"
#include "framework/view/ViewMgr.h"
#include "game/calc/TQ_CalculateInfo.h"
#include "game/mgr/TQ_Mgr.h"
#include "game/mine/TQ_MineCtr.h"
#include "game/save/TQ_SaveInfo.h"

ENGINE_COMPONENT(TQ_MineUI);

namespace {

TQ_SaveInfo& Save() {
    return *TQ_Mgr::Instance().Info;
}

void SetNumber(const engine::Ref<engine::Text>& label, int value) {
    if (label) label->SetText(fmt::format("{}", value));
}

}  // namespace

void TQ_MineUI::PoolAwake() {
    ViewPage::PoolAwake();
    if (!GridMine.empty() && GridMine.front()) _grid = GridMine.front()->GetNode().Parent();
    if (_grid && _grid->Rect()) _pos = _grid->Rect()->AnchoredPosition();
    BuildCells();
    RefreshHoeText();
    RefreshDrillText();
    RefreshBombText();
    if (oreCount) Lumo::ViewMgr::AddText(Lumo::CostType::Ore, *oreCount);
    if (hoeText) Lumo::ViewMgr::AddText(Lumo::CostType::Hoe, *hoeText);
    BindTools();
    SetSelects();
}

void TQ_MineUI::BuildCells() {
    MineIcon.clear();
    MineMask.clear();
    for (const auto& cell : GridMine) {
        engine::Node* node = cell ? &cell->GetNode() : nullptr;
        // A cell without two children still gets an empty entry in both lists, so one index means
        // the same cell in GridMine, MineIcon and MineMask.
        const bool whole = node && node->ChildCount() >= 2;
        MineIcon.emplace_back(whole ? node->Child(0).Get<engine::Image>() : nullptr);
        MineMask.emplace_back(whole ? &node->Child(1) : nullptr);
    }
}

void TQ_MineUI::BindTools() {
    auto choose = [this](MineType tool) {
        return [this, tool] {
            TQ_MineCtr::Instance().mineType = tool;
            SetSelects();
        };
    };
    drillBtn->onClick.AddListener(choose(MineType::Drill));
    hoeBtn->onClick.AddListener(choose(MineType::Hoe));
    bombBtn->onClick.AddListener(choose(MineType::Bomb));
}

void TQ_MineUI::RefreshHoeText() {
    if (hoeCount)
        hoeCount->SetText(fmt::format("{}/{}", Save().HoeCount, TQ_CalculateInfo::CalculatePickaxeLimit()));
}

void TQ_MineUI::RefreshDrillText() {
    SetNumber(drillText, Save().DrillCount);
}

void TQ_MineUI::RefreshBombText() {
    SetNumber(bombText, Save().BombCount);
}

void TQ_MineUI::SetSelects() {
    const int chosen = static_cast<int>(TQ_MineCtr::Instance().mineType);
    for (int i = 0; i < static_cast<int>(Selects.size()); ++i) {
        if (Selects[i]) Selects[i]->SetActive(i == chosen);
    }
}

void TQ_MineUI::MoveUp(std::function<void()> action) {
    if (Gears.size() >= 2) {
        if (Gears[0]) engine::tween::LocalRotateZ(*Gears[0], -kGearTurn, kRowSeconds).SetRelative();
        if (Gears[1]) engine::tween::LocalRotateZ(*Gears[1], kGearTurn, kRowSeconds).SetRelative();
    }
    if (!_grid) {
        // Without a grid there is no slide to wait for, so the action runs at once instead of
        // being lost.
        if (action) action();
        return;
    }
    engine::tween::KillTweensOf(*_grid);
    engine::Ref<TQ_MineUI> self = this;
    // The target comes from the resting position, not the current one, so an interrupted slide
    // adds no drift: with a rest at 40 the slide ends at 167.
    engine::tween::AnchorPosY(*_grid, _pos.y + kRowRise, kRowSeconds)
        .SetEase(engine::Ease::Linear)
        .OnComplete([self, action = std::move(action)] {
            if (action) action();
            // The reference is read after the action, because that call might remove the page; the
            // grid then drops back the 127 pixels in one step.
            TQ_MineUI* page = self.Get();
            if (page && page->_grid && page->_grid->Rect())
                page->_grid->Rect()->SetAnchoredPosition(page->_pos);
        });
}
