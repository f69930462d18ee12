#pragma once
// A pooled flying coin or chip: it scatters a little from where it was placed, then flies to a point
// with a sideways swing, in game time. With a flight time t the scatter takes 0.4 t' for a t' drawn
// from t/2 to t, and the arrival comes between t and 1.6 t after the start. Move works in world
// space, LocalMove in the parent's space (chips inside the page layer).
#include <boost/describe.hpp>

#include <functional>

#include "engine/core/math.h"
#include "framework/pool/PoolBase.h"

namespace Lumo {

class CoinChipAnim : public PoolBase {
public:
    // Scatter and swing distance: world units, and canvas pixels for LocalMove.
    float _randomRange = 1;
    float _randomRangeLocal = 100;

    void Move(engine::Vec3 pos, std::function<void()> del, float time);
    void LocalMove(engine::Vec3 pos, std::function<void()> del, float time);
    void SetRandomRange(float randomRange) { _randomRange = randomRange; }
    // Whether `to` lies counter-clockwise of `from` (the z of their cross product is positive).
    static bool Angle_360(engine::Vec3 from, engine::Vec3 to);

    void Initialize() override;
    // After a flight; nothing by default.
    virtual void Finish() {}

    BOOST_DESCRIBE_CLASS(CoinChipAnim, (PoolBase), (_randomRange, _randomRangeLocal), (), ())

private:
    void Fly(engine::Vec3 pos, std::function<void()> del, float time, bool local);

    engine::Vec3 _origin{0, 0, 0};
};

}  // namespace Lumo
