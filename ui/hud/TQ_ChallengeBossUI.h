#pragma once
// The banner shown when a boss wave starts; it closes itself after 2.333 s.
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Text;
}

class TQ_ChallengeBossUI : public Lumo::ViewPage {
public:
    static constexpr double kShownSeconds = 2.333;
    static constexpr std::string_view kCloseCall = "Close";

    engine::Ref<engine::Text> Title;

    using ViewPage::Show;
    void Show() override;
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(TQ_ChallengeBossUI, (Lumo::ViewPage), (Title), (), ())
};
