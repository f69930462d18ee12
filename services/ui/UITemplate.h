#pragma once
// A popup's opening and closing: its body grows from half size when it opens, and shrinks back
// before it goes when its close button is pressed.
#include <boost/describe.hpp>

#include "engine/core/component.h"
#include "engine/core/node.h"
#include "engine/ui/button.h"

namespace Ruvo::UI {

class UITemplate : public engine::Component {
public:
    static constexpr double kScaleSeconds = 0.3;
    static constexpr double kClosedScale = 0.5;
    static constexpr const char* kCloseSound = "DL_Btn";

    engine::Ref<engine::Node> _all;
    engine::Ref<engine::Button> _colseBtn;

    BOOST_DESCRIBE_CLASS(UITemplate, (engine::Component), (_all, _colseBtn), (), ())

protected:
    void OnEnable() override;
    void Start() override;
};

}  // namespace Ruvo::UI
