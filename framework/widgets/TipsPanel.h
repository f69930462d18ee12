#pragma once
// The always-present page that hosts the toasts. Showing it with a localisation key spawns one toast
// with the key's text; its other forms of Show, and Hide, do nothing, so it is never faded, hidden or
// counted as covering.
//
//     Lumo::ViewMgr::ShowViewPage<Lumo::TipsPanel>(std::string("NotProp"));
#include <boost/describe.hpp>

#include <string_view>

#include "framework/view/ViewPage.h"

namespace Lumo {

class TipsPanel : public ViewPage {
public:
    void Show() override {}
    void Show(std::any obj) override;
    void Show(std::vector<std::any>) override {}
    void Hide() override {}
    void SetCanvasGroup() override {}

    // One toast with the key's text.
    void OpenTips(std::string_view tips);

    BOOST_DESCRIBE_CLASS(TipsPanel, (ViewPage), (), (), ())
};

}  // namespace Lumo
