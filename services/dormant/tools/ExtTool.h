#pragma once
// The services layer's effect helpers, as static operations of two scene component classes: ExtTool
// plays the reward sound with its coin burst, QPTool is the same without it. Both share one
// implementation with Tool (the wait, screen to world, deep copy) and RewardEffects (the bursts).
//
//     Ruvo::UI::ExtTool::CreatorGoldEffect(*page, coinSprite, [] { Credit(); }, counter);
#include <boost/describe.hpp>

#include <functional>
#include <span>
#include <string_view>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "services/dormant/tools/RewardEffects.h"
#include "services/dormant/tools/Tool.h"

namespace engine {
class Image;
class Node;
class SkeletonPlayer;
struct Sprite;
}  // namespace engine

namespace Ruvo::UI {

template <bool kWithSound>
class RewardEffectTool : public engine::Component {
public:
    static void CreatorGoldEffect(engine::Node& parent, const engine::Sprite* sprite,
                                  std::function<void()> done, engine::Node* target) {
        RewardEffects::Coins(parent, sprite, std::move(done), target, kWithSound);
    }
    static void CreateRibbonEffect(engine::Node& parent, std::span<const engine::Sprite* const> sprites,
                                   std::function<void()> done, engine::Node* target) {
        RewardEffects::Ribbons(parent, sprites, std::move(done), target);
    }
    static void ChangeFade(engine::Image& image, float from, float to, double duration) {
        RewardEffects::ChangeFade(image, from, to, duration);
    }
    static void YieldAniFinish(engine::Component& owner, engine::SkeletonPlayer& animator, int layer,
                               std::string_view stateName, std::function<void()> action) {
        Tool::YieldAniFinish(owner, animator, layer, stateName, std::move(action));
    }
    static engine::Vec3 PointVec2ToVec3(double x, double y, double z) {
        return Tool::PointVec2ToVec3(x, y, z);
    }
    template <class T>
    static T DeepCopy(const T& source) {
        return Tool::DeepCopy(source);
    }

    BOOST_DESCRIBE_CLASS(RewardEffectTool, (), (), (), ())
};

class ExtTool : public RewardEffectTool<true> {
public:
    BOOST_DESCRIBE_CLASS(ExtTool, (RewardEffectTool<true>), (), (), ())
};

class QPTool : public RewardEffectTool<false> {
public:
    BOOST_DESCRIBE_CLASS(QPTool, (RewardEffectTool<false>), (), (), ())
};

}  // namespace Ruvo::UI
