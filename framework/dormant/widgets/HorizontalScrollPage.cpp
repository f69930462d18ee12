/*
 * Turns pages by choosing a target position and letting Update move the view to it. OnCreate
 * spreads the page positions evenly over 0..1; the turning methods and the end of a drag pick one
 * as targetPos, and Update eases towards it or, with IsUseAni off, jumps. A rate or jump flag is
 * set before TurnTo, and Update puts it back on arrival. EndEvent follows a jump or a drag.
 */
#include "framework/dormant/widgets/HorizontalScrollPage.h"

#include <algorithm>
#include <cmath>

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/image.h"
#include "engine/ui/scroll_rect.h"

ENGINE_COMPONENT(Lumo::HorizontalScrollPage);

namespace Lumo {

void HorizontalScrollPage::OnCreate() {
    smooting = NormalSmooting;
    IsUseAni = true;
    Srect = GetNode().Get<engine::ScrollRect>();
    if (!Srect || !Srect->content) return;
    Content = Srect->content;
    const std::size_t children = Content->ChildCount();
    if (children == 0) return;
    for (engine::Node* child : Content->Children()) ItemList.emplace_back(child->Get<engine::Image>());
    // Whole pages only: 7 children at 2 a page give 3 pages, PageIndex 2 and positions 0, 0.5 and
    // 1. Fewer children than one page leave the list empty, which the other methods check for.
    PageIndex = double(int(children) / std::max(PageCount, 1) - 1);
    for (int i = 0; i <= int(PageIndex); ++i)
        pageValueList.push_back(PageIndex > 0 ? i / PageIndex : 0);  // a single page sits at 0
}

double HorizontalScrollPage::Position() const {
    return Srect ? Srect->HorizontalNormalizedPosition() : 0;
}

void HorizontalScrollPage::SetPosition(double position) {
    if (Srect) Srect->SetHorizontalNormalizedPosition(position);
}

void HorizontalScrollPage::Update() {
    if (pageValueList.empty()) return;
    // Tested before IsDrag, so a jump goes through even during a drag.
    if (!IsUseAni) {
        SetPosition(targetPos);
        IsUseAni = true;
        smooting = NormalSmooting;
        EndEvent.Invoke();
        return;
    }
    if (IsDrag) return;
    const double position = Position();
    // At 15 a second, a frame of 1/60 s covers a quarter of what is left; at 1000 the product is
    // about 16.7, and the clamp makes that the whole way without overshoot.
    const double step = std::clamp(GetWorld().GetTime().Delta() * smooting, 0.0, 1.0);
    double moved = position + (targetPos - position) * step;
    if (std::abs(targetPos - moved) < kArrived) {
        moved = targetPos;
        smooting = NormalSmooting;
    }
    SetPosition(moved);
    if (EventFinish) {
        EndEvent.Invoke();
        EventFinish = false;
    }
}

void HorizontalScrollPage::OnBeginDrag(engine::PointerEvent&) {
    StartEvent.Invoke();
    IsDrag = true;
    beginDragPos = Position();
}

// The view settles on the page nearest to where the drag left it.
void HorizontalScrollPage::OnEndDrag(engine::PointerEvent&) {
    IsDrag = false;
    EventFinish = true;
    if (pageValueList.empty()) return;
    const double position = Position();
    std::size_t nearest = 0;
    // The strict comparison gives a tie to the lower page: at 0.25, between 0 and 0.5, it settles
    // on 0.
    for (std::size_t i = 1; i < pageValueList.size(); ++i)
        if (std::abs(pageValueList[i] - position) < std::abs(pageValueList[nearest] - position)) nearest = i;
    nowIndex = double(nearest);
    targetPos = pageValueList[nearest];
}

void HorizontalScrollPage::TurnTo(double page) {
    StartEvent.Invoke();
    if (pageValueList.empty()) return;
    // Clamped, so turning left from the first page or right from the last stays there.
    nowIndex = std::clamp(page, 0.0, PageIndex);
    targetPos = pageValueList[std::size_t(nowIndex)];
}

bool HorizontalScrollPage::OnAction(std::string_view action) {
    if (action == "BtnLeftGo") {
        BtnLeftGo();
    } else if (action == "BtnRightGo") {
        BtnRightGo();
    } else {
        return false;
    }
    return true;
}

void HorizontalScrollPage::BtnLeftGo() {
    TurnTo(nowIndex - 1);
}

void HorizontalScrollPage::BtnRightGo() {
    TurnTo(nowIndex + 1);
}

void HorizontalScrollPage::NormalSmootingTurningTo(int page) {
    smooting = NormalSmooting;
    TurnTo(page);
}

void HorizontalScrollPage::SetSmootingTurningTo(int page, double speed) {
    smooting = speed;
    TurnTo(page);
}

void HorizontalScrollPage::MaxSmootingTurningTo(int page) {
    smooting = MaxSmooting;
    TurnTo(page);
}

void HorizontalScrollPage::TurningToNoAnima(int page) {
    IsUseAni = false;
    TurnTo(page);
}

}  // namespace Lumo
