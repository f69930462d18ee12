#pragma once
// One attribute row of the upgrade panel: icon, name, value, level and the Enhance button, which
// buys a level for gold on a press and, while held, again after 1 s and then every 0.05 s.
#include <boost/describe.hpp>

#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Button;
class Image;
class Node;
class Text;
}  // namespace engine
namespace Lumo {
class ContinuousClick;
}
struct TQ_UpgradeInfo;

class TQ_UpgradeItem : public Lumo::PoolBase {
public:
    // The rows with locks: double shots open by attack-speed level, triple shots by double-shot level.
    static constexpr int kAttackSpeedRow = 5;
    static constexpr int kDoubleShotRow = 6;
    static constexpr int kTripleShotRow = 7;
    // Where the light sweep starts and ends, in the row's own space.
    static constexpr double kSweepFrom = -800, kSweepTo = 800;
    static constexpr double kSweepSeconds = 0.5;
    static constexpr double kPopScale = 1.2, kPopSeconds = 0.05;
    // A held button sinks to this scale over a second, then shows its held effect.
    static constexpr double kHeldScale = 0.8, kHeldSeconds = 1;
    static constexpr double kReleaseSeconds = 0.5;

    engine::Ref<engine::Node> Mask;
    engine::Ref<engine::Node> Anim;
    engine::Ref<engine::Image> Icon;
    engine::Ref<engine::Text> Level, Prop, Num;
    engine::Ref<engine::Node> Effect;
    engine::Ref<engine::Button> UpgradeBtn;
    engine::Ref<engine::Text> UpgradeText;
    engine::Ref<engine::Image> CostIcon;
    engine::Ref<engine::Text> CostText, MaxText;
    engine::Ref<engine::Node> Lock;
    engine::Ref<engine::Text> LockText;

    void Init(int index);
    // Redraws the level, the value and the cost.
    void SetChangeUI();
    // Rows 6 and 7 show their lock while their key is closed.
    void SetLock();
    // The gold the next level costs.
    std::string GetCost() const;
    int Index() const { return _index; }

    BOOST_DESCRIBE_CLASS(TQ_UpgradeItem, (Lumo::PoolBase),
                         (Mask, Anim, Icon, Level, Prop, Num, Effect, UpgradeBtn, UpgradeText, CostIcon,
                          CostText, MaxText, Lock, LockText),
                         (), ())

private:
    TQ_UpgradeInfo& Info() const;
    std::string ValueText() const;
    void ShowMaxLook();
    void UpgradeListener();
    void OnRelease();
    void PopValue();
    void SweepLight();
    void SinkButton();
    void RestoreButton();

    int _index = 0;
    engine::Vec3 _ligitPos{kSweepFrom, 0, 0};
    engine::Ref<Lumo::ContinuousClick> _continuousClick;
};
