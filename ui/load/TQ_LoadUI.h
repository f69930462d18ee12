#pragma once
// The loading page of the boot. It stands in the scene from the start, before any template is
// registered or any text is loaded, so it has no words and is visible from its creation: showing it does
// nothing, and it fades out like any page when the boot ends.
#include <boost/describe.hpp>

#include <any>
#include <vector>

#include "engine/core/object.h"
#include "framework/view/ViewPage.h"

namespace engine {
class Image;
class Slider;
}  // namespace engine

class TQ_LoadUI : public Lumo::ViewPage {
public:
    static constexpr double kFillSeconds = 0.2;

    // The progress bar, 0 to 1.
    engine::Ref<engine::Slider> Fill;
    // The picture behind it, shown only while the game starts.
    engine::Ref<engine::Image> Bg;

    // Moves the bar to a fraction of the boot in 0.2 s.
    void SetFill(float value);

    void Show() override {}
    void Show(std::any) override {}
    void Show(std::vector<std::any>) override {}
    void PoolAwake() override;

protected:
    // Once the page is gone its picture gives its memory back.
    void OnDisable() override;

    BOOST_DESCRIBE_CLASS(TQ_LoadUI, (Lumo::ViewPage), (Fill, Bg), (), ())
};
