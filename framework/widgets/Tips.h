#pragma once
// One toast: its text fades in on a plum pill that rises from (0, 300) to (0, 400) in its page, then
// fades out and goes back to the pool, two seconds in all, in real time. Toasts started together
// overlap; they are not stacked.
#include <boost/describe.hpp>

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace Lumo {

class Tips : public PoolBase {
public:
    static constexpr engine::Vec2 kStartPos{0, 300};
    static constexpr engine::Vec2 kEndPos{0, 400};
    static constexpr float kImageAlpha = 0.7f;
    static constexpr double kFadeInSeconds = 1;
    static constexpr double kRiseSeconds = 2;
    static constexpr double kFadeOutAfter = 1.5;
    static constexpr double kFadeOutSeconds = 0.5;

    void SetTipsText(std::string tips);

    // The background image on the toast's own node, and the first label among its children.
    void PoolAwake() override;
    // Starts the animation.
    void Initialize() override;

    BOOST_DESCRIBE_CLASS(Tips, (PoolBase), (), (), ())

private:
    void StopAnimation();

    engine::Ref<engine::Image> _tipsUI;
    engine::Ref<engine::Text> _tipsText;
};

}  // namespace Lumo
