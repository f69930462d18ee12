#pragma once
// A scroll view inside another that scrolls the other way: the first movement of each drag decides
// which of the two takes it, by its angle to straight up, and the other keeps still until the drag
// ends. Used for an inner vertical list inside outer sideways pages (HorizontalScrollPage).
//
//     <Lumo::NestedScrollRect name="List" content="Content" horizontalScrollPage="Pages"/>
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "engine/ui/scroll_rect.h"

namespace Lumo {

class HorizontalScrollPage;

class NestedScrollRect : public engine::ScrollRect {
public:
    // Between these angles from straight up, a drag is sideways.
    static constexpr double kSidewaysFrom = 45, kSidewaysTo = 135;

    // The outer view; the nearest scroll view above when not set.
    engine::Ref<engine::ScrollRect> anotherScrollRect;
    engine::Ref<HorizontalScrollPage> horizontalScrollPage;
    bool thisIsUpAndDown = true;

    void OnBeginDrag(engine::PointerEvent& event) override;
    void OnDrag(engine::PointerEvent& event) override;
    void OnEndDrag(engine::PointerEvent& event) override;

    bool ThisScrolls() const { return thisScrolls_; }

    BOOST_DESCRIBE_CLASS(NestedScrollRect, (engine::ScrollRect),
                         (anotherScrollRect, horizontalScrollPage, thisIsUpAndDown), (), ())

protected:
    void OnCreate() override;

private:
    void Decide(engine::Vec3 movement);

    bool isScrollRect = false;
    bool thisScrolls_ = true;
};

}  // namespace Lumo
