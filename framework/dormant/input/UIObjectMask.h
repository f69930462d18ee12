#pragma once
// Marks a page subtree whose graphics count as "the interface": a touch that begins over one of
// them is for the interface, not for steering. CheckClickUIObj asks whether the pointer is over any.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Node;
}

namespace Lumo {

class UIObjectMask : public engine::Component {
public:
    // The subtrees of the live masks, in the order they woke.
    static std::vector<engine::Ref<engine::Node>>& GraphicRaycasters();

    BOOST_DESCRIBE_CLASS(UIObjectMask, (), (), (), ())

protected:
    void OnCreate() override;
    void OnDestroy() override;
};

class CheckClickUIObj {
public:
    // Whether a graphic that takes presses lies under the pointer inside a masked subtree; every
    // such graphic is written to the console.
    static bool CheckGuiRaycastObjects();
    // The same at a screen point (pixels, y down).
    static bool CheckGuiRaycastObjects(engine::Vec2 screen);
};

// An empty component, kept so that scenes naming it still load.
class CleanMissingScript : public engine::Component {
public:
    BOOST_DESCRIBE_CLASS(CleanMissingScript, (), (), (), ())
};

}  // namespace Lumo
