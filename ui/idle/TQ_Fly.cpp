/*
 * Moves a tappable box through a cycle of waiting, drifting and resetting. Start records the home
 * position and speed, then calls OnFlyCashBtn, which puts the box home and books StartDrift after
 * the wait. Update moves it only while _isMove is set; a tap or a fall below the limit leads back
 * to OnFlyCashBtn.
 */
#include "ui/idle/TQ_Fly.h"

#include <algorithm>

#include "engine/core/node.h"
#include "engine/core/random.h"
#include "engine/core/rect_transform.h"
#include "engine/core/registry.h"
#include "engine/core/world.h"
#include "engine/ui/button.h"
#include "framework/manager/WaitToDoSomething.h"
#include "framework/view/ViewMgr.h"
#include "ui/idle/TQ_FlyBoxUI.h"

ENGINE_COMPONENT(TQ_Fly);

void TQ_Fly::Start() {
    _time = kWaitSeconds;
    if (auto* rect = GetNode().Rect()) _startPos = rect->AnchoredPosition();
    _startSpeed = _speed;
    _flyCashBtn = GetNode().Get<engine::Button>();
    if (_flyCashBtn) _flyCashBtn->onClick.AddListener([this] { Catch(); });
    OnFlyCashBtn();
}

void TQ_Fly::StartDrift() {
    _isMove = true;
    _type = engine::RandomInt(0, 2);  // either look
    for (std::size_t i = 0; i < Types.size(); ++i) {
        if (Types[i]) Types[i]->SetActive(static_cast<int>(i) == _type);
    }
}

void TQ_Fly::Update() {
    if (!_isMove) return;
    auto* rect = GetNode().Rect();
    if (!rect) return;
    const double dt = engine::DeltaTime();
    // With _dir (1, -2) the tilt changes by 0.5 * -20 = -10 degrees a second, so from level it
    // reaches the limit in one second; a sideways turn reverses it.
    _rotateZ = std::clamp(_rotateZ + dt * _rotateSpeed * (_dir.y * _dir.x * 10), -kMostTilt, kMostTilt);
    GetNode().SetLocalAngle(_rotateZ);
    rect->SetAnchoredPosition(rect->AnchoredPosition() + _dir * (_speed * dt));
    _yTime -= dt;
    _XTime -= dt;
    if (_yTime < 0) {
        // Speed is shed before the change of height: going from 100 to 50 takes about 1 s, while
        // _yTime stays below zero.
        if (_speed > kSlowest) {
            _speed -= kSpeedChange * dt;
        } else {
            _yTime = engine::RandomInt(3, 5);  // 3 or 4 s
            // Turns -2 into 1 and 1 back into -2, so the box sinks twice as steeply as it climbs.
            _dir.y *= _dir.y < 0 ? -0.5 : -2;
        }
    } else if (_speed < _startSpeed) {
        _speed += kSpeedChange * dt;
    }
    if (_XTime < 0) {
        _XTime = kTurnSeconds;
        _dir.x = -_dir.x;
    }
    if (rect->AnchoredPosition().y < kLowest) OnFlyCashBtn();
}

void TQ_Fly::OnFlyCashBtn() {
    _isMove = false;
    _yTime = kFirstDropSeconds;
    _XTime = kTurnSeconds;
    _dir = {1, -2};
    if (auto* rect = GetNode().Rect()) rect->SetAnchoredPosition(_startPos);
    // A wait booked as number 1 does nothing once a reset has made _drift 2; the Ref check covers
    // a box destroyed meanwhile.
    const int drift = ++_drift;
    engine::Ref<TQ_Fly> self(this);
    Lumo::WaitToDoSomething::Instance()->WaitForTimeToDo(static_cast<float>(_time), [self, drift] {
        if (self && self->_drift == drift) self->StartDrift();
    });
}

void TQ_Fly::Catch() {
    const int type = _type;
    OnFlyCashBtn();
    Lumo::ViewMgr::ShowViewPage<TQ_FlyBoxUI>(type);
}
