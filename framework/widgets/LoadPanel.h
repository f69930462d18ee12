#pragma once
// The loading overlay: an icon that turns once every 7 s for the whole run, hidden or not, and a
// localised text.
//
//     Lumo::ViewMgr::ShowViewPage<Lumo::LoadPanel>(std::string("Show Ad..."));
//     Lumo::ViewMgr::HideViewPage<Lumo::LoadPanel>();
#include <boost/describe.hpp>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace Lumo {

class LoadPanel : public ViewPage {
public:
    static constexpr double kTurnSeconds = 7;

    engine::Ref<engine::Text> LoadText;
    engine::Ref<engine::Node> Loading;

    // Shows the overlay with an empty text.
    void Show() override;
    // Shows the overlay with the localised text of the key given.
    void Show(std::any obj) override;
    using ViewPage::Show;

    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(LoadPanel, (ViewPage), (LoadText, Loading), (), ())
};

}  // namespace Lumo
