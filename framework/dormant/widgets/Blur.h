#pragma once
// Blurs the whole picture, on the main camera's node: the picture is shrunk to a quarter each way
// with a four-tap average, then blurred `iterations` times with four taps that spread `blurSpread`
// further each pass, and stretched back over the screen. `blurShader` names the sampling program;
// without one the device can run, the component switches itself off when it starts.
#include <boost/describe.hpp>

#include <string>
#include <string_view>

#include "engine/core/component.h"
#include "engine/render/render_target.h"

namespace Lumo {

class Blur : public engine::Component, public engine::ImageEffect {
public:
    // The one sampling program there is: an equal average of offset copies.
    static constexpr std::string_view kFourTapShader = "FourTapAverage";
    static constexpr int kDownsample = 4;

    int iterations = 3;
    double blurSpread = 0.6;
    std::string blurShader;

    void OnRenderImage(engine::ImageTargets& targets, engine::RenderImage source,
                       engine::RenderImage destination) override;
    // The four offsets of pass `iteration` from 0: o = 0.5 + iteration x blurSpread each way.
    static std::array<engine::Vec2, 4> ConeOffsets(int iteration, double spread);

    BOOST_DESCRIBE_CLASS(Blur, (), (iterations, blurSpread, blurShader), (), ())

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace Lumo
