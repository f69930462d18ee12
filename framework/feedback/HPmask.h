#pragma once
// A fighter's hit-point bar: the bar (HpBar, whose x scale is the fill) moves to a new ratio in
// 0.3 s, the instant bar behind it (AddHPBar) jumps there at once, and a hit flashes HarmSpr. While a
// move runs, further moves are ignored, so hits in quick succession move the bar at most once per
// 0.3 s; SetMaxHp, SetEmptyHp and Init always act. All in game time.
#include <boost/describe.hpp>

#include <functional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Graphic;
class Node;
}  // namespace engine

namespace Lumo {

class HPmask : public PoolBase {
public:
    static constexpr double kBarSeconds = 0.3;
    static constexpr float kFlashAlpha = 0.5f;
    static constexpr double kFlashInSeconds = 0.2;
    static constexpr double kFlashOutSeconds = 0.1;

    engine::Ref<engine::Node> HpBar;
    engine::Ref<engine::Node> AddHPBar;
    engine::Ref<engine::Graphic> HarmSpr;
    // The last hit-point ratio shown, 0 to 1.
    float Progress = 1;

    // Restores the full bar at once.
    void Init();
    // Moves the bar to hp / maxHp (big numbers; maxHp above zero); a heal (isAdd) does not flash.
    // Ignored, del included, while a move runs.
    virtual void SetHpBarAnim(const std::string& hp, const std::string& maxHp, bool isAdd,
                              std::function<void()> del);
    virtual void SetMaxHp(std::function<void()> del);
    virtual void SetEmptyHp(std::function<void()> del);

    bool IsAnimating() const { return _isSetHpBarAnim; }
    void PoolAwake() override;

    BOOST_DESCRIBE_CLASS(HPmask, (PoolBase), (HpBar, AddHPBar, HarmSpr), (), ())

private:
    void MoveBar(std::function<void()> del, bool freeWhenDone);
    void Flash();
    void SetInstantBar();

    engine::Vec3 _hpBar{1, 1, 1};
    engine::Vec3 _hpBarValue{1, 1, 1};
    bool _isSetHpBarAnim = false;
};

}  // namespace Lumo
