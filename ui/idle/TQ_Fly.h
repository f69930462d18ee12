#pragma once
// The bonus box: a chest on the upgrade panel that, 80 s after start and 80 s after each reset, drifts
// down over the screen, rocking and changing course, in one of two looks. A tap catches it and opens
// its offer; falling out of sight resets it. It keeps the speed it had at a reset until it speeds up
// again on its next drift.
#include <boost/describe.hpp>

#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/core/object.h"

namespace engine {
class Button;
class Node;
}  // namespace engine

class TQ_Fly : public engine::Component {
public:
    static constexpr double kWaitSeconds = 80;
    static constexpr double kLowest = -1500;        // canvas px below its anchor where it resets
    static constexpr double kSpeedChange = 50;      // px/s gained or lost each second
    static constexpr double kSlowest = 50;          // px/s
    static constexpr double kTurnSeconds = 15;      // between sideways turns
    static constexpr double kFirstDropSeconds = 5;  // before the first change of height
    static constexpr double kMostTilt = 10;         // degrees

    // The two looks: gems and gold.
    std::vector<engine::Ref<engine::Node>> Types;

    // Whether it is drifting now, and which look it shows.
    bool IsMoving() const { return _isMove; }
    int Type() const { return _type; }
    // Back to its place, waiting 80 s for the next drift.
    void OnFlyCashBtn();

    BOOST_DESCRIBE_CLASS(TQ_Fly, (), (Types), (), ())

protected:
    void Start() override;
    void Update() override;

private:
    void StartDrift();
    void Catch();

    engine::Vec2 _dir{1, -2};
    double _speed = 100;
    double _rotateSpeed = 0.5;
    int _type = 0;
    engine::Vec2 _startPos{0, 0};
    double _yTime = kFirstDropSeconds;
    double _XTime = kTurnSeconds;
    double _startSpeed = 100;
    double _rotateZ = 0;
    engine::Ref<engine::Button> _flyCashBtn;
    bool _isMove = false;
    double _time = kWaitSeconds;
    // Counts the drifts started, so that a wait from before a reset cannot start a second one.
    int _drift = 0;
};
