/*
 * Moves two nodes apart from each other: the controller copies the hero's position plus a fixed
 * offset, while its first child slides on its own local x, so a slide never disturbs the
 * following.
 */
#include "battle/camera/TQ_CameraCtr.h"

#include "battle/fighters/TQ_PlayerBase.h"
#include "battle/level/BattleLinks.h"
#include "battle/level/TQ_LevelCtr.h"
#include "engine/core/node.h"
#include "engine/core/registry.h"
#include "engine/render/camera.h"
#include "engine/tween/tween.h"

void TQ_CameraCtr::Init() {
    _isMove = true;
    _camera = GetNode().ChildCount() > 0 ? &GetNode().Child(0) : nullptr;
    TQ_PlayerBase* hero = battle::Level().Player();
    _player = hero ? &hero->GetNode() : nullptr;
    // Measured once, so the hero must already stand in place: controller at x 3, hero at 1, and
    // the lead stays 2.
    if (_player) _offset = GetNode().Position() - _player->Position();
}

void TQ_CameraCtr::LateUpdate() {
    if (!_isMove || !_player) return;
    GetNode().SetPosition(_player->Position() + _offset);
}

void TQ_CameraCtr::MoveCamera(float value, float time) {
    if (!_camera) return;
    engine::tween::KillTweensOf(*_camera);
    engine::tween::LocalMoveX(*_camera, value, time).SetEase(engine::Ease::OutQuad);
}

ENGINE_COMPONENT(TQ_CameraCtr);
