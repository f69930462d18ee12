#pragma once
// Pages across a sideways scroll view: buttons and code turn to a page, and the view eases there
// at `Smooting` a second (or jumps). After a drag it settles on the nearest page. Beside the view's
// ScrollRect, on the same node, with the view's content holding PageCount children a page. Buttons
// inside the view turn the pages with action="BtnLeftGo" and action="BtnRightGo".
#include <boost/describe.hpp>

#include <string_view>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/ui/action.h"
#include "engine/ui/event.h"
#include "engine/ui/pointer.h"

namespace engine {
class Image;
class Node;
class ScrollRect;
}  // namespace engine

namespace Lumo {

class HorizontalScrollPage : public engine::Component,
                             public engine::DragHandler,
                             public engine::ActionHandler {
public:
    // Within this of its page (0..1) the view has arrived.
    static constexpr double kArrived = 1e-4;

    double NormalSmooting = 15;
    double MaxSmooting = 1000;
    int PageCount = 1;
    double Sensitivity = 0.1;

    engine::Event<> StartEvent, EndEvent;

    void BtnLeftGo();
    void BtnRightGo();
    void NormalSmootingTurningTo(int page);
    // The rate lasts until the view arrives.
    void SetSmootingTurningTo(int page, double speed);
    void MaxSmootingTurningTo(int page);
    // The next frame jumps to the page.
    void TurningToNoAnima(int page);

    int NowIndex() const { return int(nowIndex); }
    double TargetPos() const { return targetPos; }
    double Smooting() const { return smooting; }
    const std::vector<double>& PageValueList() const { return pageValueList; }
    double BeginDragPos() const { return beginDragPos; }

    // Buttons inside the view wire the paging in the template: action="BtnLeftGo" or "BtnRightGo".
    bool OnAction(std::string_view action) override;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent&) override {}
    void OnEndDrag(engine::PointerEvent& event) override;

    BOOST_DESCRIBE_CLASS(HorizontalScrollPage, (), (NormalSmooting, MaxSmooting, PageCount, Sensitivity), (),
                         ())

protected:
    void OnCreate() override;
    void Update() override;

private:
    void TurnTo(double page);
    double Position() const;
    void SetPosition(double position);

    double smooting = 15;
    double beginDragPos = 0;
    engine::Ref<engine::ScrollRect> Srect;
    engine::Ref<engine::Node> Content;
    std::vector<engine::Ref<engine::Image>> ItemList;
    double PageIndex = -1;
    std::vector<double> pageValueList;
    double targetPos = 0;
    double nowIndex = 0;
    bool IsUseAni = true;
    bool IsDrag = false;
    bool EventFinish = false;
};

}  // namespace Lumo
