#pragma once
// The services layer's toasts and loading overlay. A toast rises from below the centre, fades in and
// out, and goes after 2 s; several can be on screen at once. The overlay shows a text and a turning
// spinner until it is closed.
#include <boost/describe.hpp>

#include <string>

#include "engine/core/math.h"
#include "engine/core/node.h"
#include "engine/render/image.h"
#include "engine/render/text.h"
#include "services/ui/Singletons.h"

namespace Ruvo::UI {

class PointOutView : public Singleton<PointOutView> {
public:
    static constexpr double kFadeInSeconds = 1;
    static constexpr double kRiseSeconds = 2;
    static constexpr double kHoldSeconds = 1.5;
    static constexpr double kFadeOutSeconds = 0.5;
    static constexpr float kToastBackAlpha = 0.5f;
    static constexpr double kSpinnerDegreesPerSecond = 100;

    // The view in the scene, or nullptr when there is none.
    static PointOutView* Instance();

    void OpenTipsView(const std::string& tips);
    void OpenLoadUI() { OpenLoadUI("Show Ad"); }
    void OpenLoadUI(const std::string& tips);
    void CloseLoadUI();
    void CloseLoadUI(bool flag);
    void TestShowAD() {}
    bool LoadingShown() const;

    // The toast template (kept hidden) and its text; the overlay, its text and spinner.
    engine::Ref<engine::Image> _poUI;
    engine::Ref<engine::Text> _poTxt;
    engine::Ref<engine::Node> _loadUI;
    engine::Ref<engine::Text> _loadTxt;
    engine::Ref<engine::Node> _loading;
    engine::Vec3 _startPos{0, -50, 0};
    engine::Vec3 _endPos{0, 50, 0};

    BOOST_DESCRIBE_CLASS(PointOutView, (Singleton<PointOutView>),
                         (_poUI, _poTxt, _loadUI, _loadTxt, _loading), (), ())

protected:
    void OnCreate() override;
    void Update() override;

private:
    engine::Node* LoadUI();
    double _loadingZ = 0;
    bool _loadingAnim = false;
};

}  // namespace Ruvo::UI
