#pragma once
// A rig that follows a target: the rig stands where the target stands and turns toward its heading
// at `rotationtime` a second, while its child camera, behind and above the target, keeps looking at
// the target (raised by lookAtPlayerOffset). Idle until SetPlayer.
#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Node;
}

namespace Lumo {

class CameraFollow : public PoolBase {
public:
    static constexpr double kBehind = 1.5;
    static constexpr double kAbove = 0.8;
    static constexpr double kEulerOffset = 90;

    // The rate the rig's turn follows the target's, per second; 0 never turns after SetPlayer.
    double rotationtime = 5;
    engine::Vec3 lookAtPlayerOffset{0, 1, 0};

    void SetPlayer(engine::Node& target);
    // The angle (degrees) in -180..180: 270 gives -90.
    static double CheckAngle(double angle);

    bool IsInit() const { return isInit; }
    double Euler() const { return euler; }
    double Dis() const { return dis; }
    double LocalPosY() const { return localPosY; }

    BOOST_DESCRIBE_CLASS(CameraFollow, (PoolBase), (rotationtime, lookAtPlayerOffset), (), ())

protected:
    void OnCreate() override;
    void LateUpdate() override;

private:
    void LookAtPlayer();

    bool isInit = false;
    engine::Ref<engine::Node> cam;
    engine::Ref<engine::Node> player;
    double eulerOffset = 0;
    double euler = 0;
    double dis = 0;
    double localPosY = 0;
};

}  // namespace Lumo
