#pragma once
// Keeps the picture with the hero: the controller follows it at the offset it had at start-up, and
// its child camera slides sideways when the hero starts or stops walking.
#include <boost/describe.hpp>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "framework/pool/PoolBase.h"

namespace engine {
class Camera;
class Node;
}  // namespace engine

class TQ_CameraCtr : public Lumo::PoolBase {
public:
    // The camera that maps the pointer onto the dig grid.
    engine::Ref<engine::Camera> UICamera;
    // Set on the template; nothing reads it.
    float Speed = 0;

    // Starts following the hero.
    void Init();
    // Slides the child camera to local x `value` over `time` seconds, replacing a slide under way.
    void MoveCamera(float value, float time);

    engine::Vec3 Offset() const { return _offset; }
    engine::Node* SlidingCamera() const { return _camera.Get(); }

    BOOST_DESCRIBE_CLASS(TQ_CameraCtr, (Lumo::PoolBase), (UICamera, Speed), (), ())

protected:
    // After the hero has moved this frame.
    void LateUpdate() override;

private:
    engine::Vec3 _offset{0, 0, 0};
    engine::Ref<engine::Node> _player;
    bool _isMove = false;
    engine::Ref<engine::Node> _camera;
};
