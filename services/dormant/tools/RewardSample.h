#pragma once
// The reward bursts as their sample scene shows them: one button rains coins into a counter, the
// other throws ribbons at a chest; each landing burst adds one to the count shown.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/object.h"
#include "engine/render/sprite.h"

namespace engine {
class Button;
class Node;
class Text;
}  // namespace engine

namespace Ruvo {

class RewardSample : public engine::Component {
public:
    engine::Ref<engine::Button> CoinsBtn;
    engine::Ref<engine::Button> RibbonsBtn;
    engine::Ref<engine::Node> Counter;
    engine::Ref<engine::Node> Chest;
    engine::Ref<engine::Text> CountText;
    const engine::Sprite* coinSprite = nullptr;
    std::vector<const engine::Sprite*> ribbonSprites;

    int Collected() const { return collected_; }

    BOOST_DESCRIBE_CLASS(RewardSample, (),
                         (CoinsBtn, RibbonsBtn, Counter, Chest, CountText, coinSprite, ribbonSprites), (), ())

protected:
    void Start() override;

private:
    void Collect();
    void ShowCount();

    int collected_ = 0;
};

}  // namespace Ruvo
