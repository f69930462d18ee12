#pragma once
// Base of every screen, popup and overlay: a sole pooled object that the page manager (ViewMgr)
// creates on first use under the layer its template names, keeps for the whole run, and shows and
// hides with a half-second fade in real time.
//
// A page whose OpenOccludedMainWindow is on covers the main screen: it counts in the game's covering
// count from the moment it goes from hidden to shown until it goes from shown to hidden. A page that
// is fading out takes no presses, so a second tap on its claim button cannot pay twice.
//
// A subclass that overrides one form of Show brings the others back with `using ViewPage::Show;`.
// A button with action="Hide" in the page's template closes the page.
#include <boost/describe.hpp>

#include <any>
#include <string_view>
#include <vector>

#include "engine/core/object.h"
#include "engine/ui/action.h"
#include "framework/pool/PoolBase.h"
#include "framework/view/ViewLayout.h"

namespace engine {
class CanvasGroup;
}

namespace Lumo {

class ViewPage : public PoolBase, public engine::ActionHandler {
public:
    static constexpr double kFadeSeconds = 0.5;

    bool OpenOccludedMainWindow = false;
    ViewLayout Layout = ViewLayout::Layout1;

    // All three forms show the page the same way; subclasses read the argument before or after.
    virtual void Show();
    virtual void Show(std::any obj);
    virtual void Show(std::vector<std::any> obj);
    // Activates the page in front of its layer and fades it in from transparent; nothing when shown.
    virtual void SetShow();
    virtual void SetAsLastSibling();
    // Fades the page out and then deactivates it; nothing when already hidden.
    virtual void Hide();
    // Finds or adds the page's group transparency; once, from PoolAwake.
    virtual void SetCanvasGroup();

    void PoolAwake() override;
    bool OnAction(std::string_view action) override;

    bool IsShown() const { return isShow; }
    bool IsHidden() const { return isHide; }

    BOOST_DESCRIBE_CLASS(ViewPage, (PoolBase), (OpenOccludedMainWindow, Layout), (), ())

protected:
    engine::Ref<engine::CanvasGroup> _canvasGroup;

private:
    void ShowCounted();
    void SetTakesPresses(bool takes);

    bool isShow = false;
    bool isHide = false;
};

}  // namespace Lumo
