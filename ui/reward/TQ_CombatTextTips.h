#pragma once
// The combat-power toast: after a change it shows the old power, an up or down mark and the
// difference, rising for 2.5 s.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

class TQ_CombatTextTips : public Lumo::ViewPage {
public:
    static constexpr double kStartY = 80, kEndY = 180;
    static constexpr double kRiseSeconds = 2.5;

    engine::Ref<engine::Node> All;
    // The old power; the difference on the increase row (0) and the decrease row (1).
    std::vector<engine::Ref<engine::Text>> Num1, Num2;
    engine::Ref<engine::Node> Add, Subtract;

    // Remembers the combat power before a change.
    void SetNum();

    using ViewPage::Show;
    // Shows the change since SetNum; a change of nothing hides the page at once.
    void Show() override;

    BOOST_DESCRIBE_CLASS(TQ_CombatTextTips, (Lumo::ViewPage), (All, Num1, Num2, Add, Subtract), (), ())

private:
    std::string _old = "0";
};
