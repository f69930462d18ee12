#pragma once
// One floating damage number over a target. It pops from half size, holds, fades and goes back to the
// pool: 1.5 s of game time. A newer number on the same target lifts it 0.7 and carries it, so a
// stream of hits builds a column, oldest on top.
//
// HarmTexts are its labels: element 0 is the number, further ones copies such as a shadow, all under
// one scaling node.
#include <boost/describe.hpp>

#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/tween/tween.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Node;
class Text;
}  // namespace engine

namespace Lumo {

class HarmCtr;

class HarmText : public PoolBase {
public:
    static constexpr double kLift = 0.7;
    static constexpr double kLiftSeconds = 0.2;
    static constexpr double kPopScale = 0.5;
    static constexpr double kPopSeconds = 0.5;
    static constexpr double kHoldSeconds = 0.5;
    static constexpr double kFadeSeconds = 0.5;

    std::vector<engine::Ref<engine::Text>> HarmTexts;

    // Places the number at a world position.
    void SetPos(engine::Vec3 pos);
    // Lifts this number 0.7 under a newer one, keeping where it stands in the world.
    void SetHarmParent(HarmText& newer);
    // Colours the number and starts its life: pop, hold, fade, back to the pool.
    void SetColor(engine::Color target);
    void SetText(const std::string& value);
    // Ends the number's life at once.
    void Kill();
    // Back to the pool and off the controller's list; the numbers it carries stay where they are.
    void EnqueueSelf() override;

    void PoolAwake() override;
    HarmCtr* GetHarmCtr();

    // Showing for that target now: taken, not given back, and active in the scene.
    bool IsShownFor(const engine::Node& target) const;
    void SetTarget(engine::Node& target);

    BOOST_DESCRIBE_CLASS(HarmText, (PoolBase), (HarmTexts), (), ())

protected:
    // The labels empty; a number whose target went away goes back to the pool.
    void OnDisable() override;

private:
    engine::Node* ScaleNode() const;
    void StopTweens();
    void ReleaseCarried();

    engine::Ref<HarmCtr> _harmCtr;
    engine::Tween _seq;
    engine::Tween _tween;
    engine::Vec3 _pos{0, 0, 0};
    engine::Vec3 _restScale{1, 1, 1};
    std::vector<engine::Color> _colors;
    engine::Ref<engine::Node> _target;
};

}  // namespace Lumo
