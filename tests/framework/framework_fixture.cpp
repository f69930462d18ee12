#include "framework_fixture.h"

#include "engine/render/canvas.h"
#include "framework/view/ViewLayout.h"
#include "framework/view/ViewMgr.h"

namespace frameworktest {

engine::Node& FrameworkTest::PageManager() {
    engine::Node& manager = world().CreateNode("ViewMgr");
    // The layers first, so that the manager finds them when it is made.
    manager.SetActive(false);
    for (int i = 0; i < Lumo::kViewLayoutCount; ++i) {
        world().CreateNode("Layout" + std::to_string(i + 1), &manager).Add<engine::Canvas>();
    }
    manager.Add<Lumo::ViewMgr>();
    manager.SetActive(true);
    return manager;
}

}  // namespace frameworktest
