/*
 * Keeps a rig on its target and the main camera turned toward it. OnCreate finds the camera,
 * SetPlayer places both at once and opens the isInit gate, and LateUpdate then moves and turns the
 * rig before aiming the camera.
 */
#include "framework/dormant/input/CameraFollow.h"

#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/render/camera.h"
#include "engine/space/orientation.h"

ENGINE_COMPONENT(Lumo::CameraFollow);

namespace Lumo {

void CameraFollow::OnCreate() {
    PoolBase::OnCreate();
    if (engine::Camera* main = engine::Camera::Main()) cam = &main->GetNode();
}

void CameraFollow::SetPlayer(engine::Node& target) {
    player = &target;
    engine::Node& rig = GetNode();
    rig.SetPosition(target.Position());
    rig.SetRotation(target.Rotation());
    eulerOffset = kEulerOffset;
    euler = engine::Yaw(target.Rotation()) + eulerOffset;
    // The rig is already in place by now, since moving it afterwards would carry its child camera
    // along. For a level target the distance comes to sqrt(1.5 * 1.5 + 0.8 * 0.8) = 1.7.
    if (engine::Node* camera = cam.Get()) {
        const engine::Vec3 behind =
            target.Position() - engine::Forward(target.Rotation()) * kBehind + engine::Vec3(0, kAbove, 0);
        camera->SetPosition(behind);
        dis = glm::length(camera->Position() - rig.Position());
        localPosY = camera->LocalPosition().y;
    }
    LookAtPlayer();
    isInit = true;
}

void CameraFollow::LateUpdate() {
    engine::Node* target = player.Get();
    if (!isInit || !target) return;
    engine::Node& rig = GetNode();
    rig.SetPosition(target->Position());
    // At a rate of 5 and a frame of 0.02 s the rig covers a tenth of the remaining turn, so it
    // slows as it closes in.
    rig.SetRotation(
        engine::Slerp(rig.Rotation(), target->Rotation(), rotationtime * GetWorld().GetTime().Delta()));
    LookAtPlayer();
}

void CameraFollow::LookAtPlayer() {
    engine::Node* camera = cam.Get();
    engine::Node* target = player.Get();
    if (!camera || !target) return;
    camera->SetRotation(engine::LookRotation(target->Position() + lookAtPlayerOffset - camera->Position()));
}

// Meant for angles from 0 to 360: 190 becomes 10 and then -170, while 180 becomes 0 and comes back
// as 180.
double CameraFollow::CheckAngle(double angle) {
    const double turned = angle - 180;
    return turned > 0 ? turned - 180 : turned + 180;
}

}  // namespace Lumo
